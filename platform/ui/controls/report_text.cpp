// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/controls/report_text.h"

#include "platform/runtime/exceptions.h"

#include <QStringDecoder>
#include <QList>
#include <QStringView>

#include <typeinfo>

namespace {

constexpr char16_t leftToRightMark = 0x200E;
constexpr char16_t firstStrongIsolate = 0x2068;
constexpr char16_t popDirectionalIsolate = 0x2069;

// Every character as it stands: a text that begins with U+FEFF (the quoted
// part may) keeps it, where QString::fromUtf8 takes it for a byte order mark.
QString FromUtf8(std::string_view text)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

bool IsIsolateInitiator(QChar::Direction direction)
{
    return direction == QChar::DirLRI || direction == QChar::DirRLI || direction == QChar::DirFSI;
}

// A right-to-left letter or mark, or a direction control, may move the words
// around it, or make a whole paragraph right to left.
bool CouldReorder(QStringView text)
{
    for (const char32_t character : text.toUcs4()) {
        switch (QChar::direction(character)) {
        case QChar::DirR: case QChar::DirAL: case QChar::DirLRE: case QChar::DirLRO: case QChar::DirRLE:
        case QChar::DirRLO: case QChar::DirPDF: case QChar::DirLRI: case QChar::DirRLI: case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

// `text` in an isolate of its own direction that it cannot leave: each pop it
// holds without an isolate of its own closes one more opened before it, and
// each isolate it leaves open is closed after it.
QString Isolated(const QString& text)
{
    int open = 0;
    int unmatched = 0;
    for (const QChar character : text) {
        if (IsIsolateInitiator(character.direction())) {
            ++open;
        } else if (character.direction() == QChar::DirPDI) {
            open > 0 ? --open : ++unmatched;
        }
    }
    return QString(1 + unmatched, firstStrongIsolate) + text + QString(1 + open, popDirectionalIsolate);
}

QString MessageOf(const std::exception& error)
{
    const auto* own = dynamic_cast<const Exception*>(&error);
    if (!own) {
        return QString::fromUtf8(error.what());
    }
    const std::string_view message = own->Message();
    const std::optional<Exception::Quote> quoted = own->Quoted();
    if (!quoted || quoted->offset > message.size() || quoted->length > message.size() - quoted->offset) {
        return FromUtf8(message);
    }
    const QString quote = FromUtf8(message.substr(quoted->offset, quoted->length));
    if (!CouldReorder(quote)) {
        return FromUtf8(message);
    }
    // The mark first: Qt takes a paragraph's direction from its first strong
    // character, looking into isolates too.
    return QChar(leftToRightMark) + FromUtf8(message.substr(0, quoted->offset)) + Isolated(quote) +
           FromUtf8(message.substr(quoted->offset + quoted->length));
}

QString WithFullStop(QString message)
{
    if (!message.endsWith(QLatin1Char('.'))) {
        message += QLatin1Char('.');
    }
    return message;
}

}  // namespace

QString ErrorReportText(const std::exception& error)
{
    return WithFullStop(MessageOf(error));
}

QString StartupFailureText(const std::exception& error, const QString& module)
{
    const auto* own = dynamic_cast<const Exception*>(&error);
    const QString className = QString::fromLatin1(own ? own->ClassName() : typeid(error).name());
    const auto address = reinterpret_cast<quintptr>(own ? own->Address() : &error);
    return QStringLiteral("Exception %1 in module %2 at %3.\n%4")
        .arg(className, module,
             QStringLiteral("%1").arg(address, QT_POINTER_SIZE * 2, 16, QLatin1Char('0')).toUpper(),
             WithFullStop(MessageOf(error)));
}
