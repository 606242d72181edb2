// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard's text on X11, asked for as an ordinary X client does
// (ConvertSelection, then the property it is written to, piece by piece for a
// large text), with the answer taken from the event loop. Qt's own clipboard
// waits for the owner instead, 5 s for each of its requests: a hung owner froze
// the window for 15 s. Text in UTF-8, or in Latin-1 from an owner that offers
// no other; an answer of another type or format, or a transfer left
// unfinished, pastes nothing. A text in pieces is read no further than the
// field's limit, which an owner may otherwise keep sending past for ever: one
// that passes it is left unfinished.
#include "platform/ui/native/native.h"
#include "platform/ui/native/xcb/connection.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QByteArrayView>
#include <QClipboard>
#include <QTimer>

#include <functional>
#include <utility>

namespace Native {

namespace {

using Xcb::Atom;
using Xcb::ReplyPointer;

// How long the owner may leave a request, or a piece of a large text, unanswered.
constexpr int answerTimeoutMs = 2000;

// One paste's transfer. A child of the object it reads for, so that it ends with
// it; deletes itself when the transfer ends.
class ClipboardRead : public QObject, public QAbstractNativeEventFilter {
public:
    ClipboardRead(xcb_connection_t* connection, QObject* context, qsizetype maxCharacters,
                  std::function<void(const QString&)> done)
        : QObject(context),
          connection_(connection),
          maxBytes_(4 * maxCharacters),  // UTF-8: at most four bytes a character
          maxCharacters_(maxCharacters),
          done_(std::move(done)),
          window_(xcb_generate_id(connection)),
          property_(Atom(connection, "METALLICHE_PASTE")),
          incremental_(Atom(connection, "INCR")),
          clipboard_(Atom(connection, "CLIPBOARD")),
          utf8_(Atom(connection, "UTF8_STRING"))
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        QCoreApplication::instance()->installNativeEventFilter(this);
        timeout_.setSingleShot(true);
        connect(&timeout_, &QTimer::timeout, this, [this] { Finish(false); });
        Ask(utf8_);
    }

    // The connection lasts as long as the application object.
    ~ClipboardRead() override
    {
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->removeNativeEventFilter(this);
            xcb_destroy_window(connection_, window_);
            xcb_flush(connection_);
        }
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || finished_) {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int type = event->response_type & ~0x80;
        if (type == XCB_SELECTION_NOTIFY) {
            const auto* notify = static_cast<const xcb_selection_notify_event_t*>(message);
            if (notify->requestor != window_) {
                return false;
            }
            if (notify->property == XCB_ATOM_NONE && target_ == utf8_) {
                Ask(XCB_ATOM_STRING);  // an older owner's Latin-1
            } else if (notify->property == XCB_ATOM_NONE) {
                Finish(false);  // no text on the clipboard
            } else {
                ReadProperty(true);
            }
            return true;
        }
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (change->window != window_) {
                return false;
            }
            if (inPieces_ && change->atom == property_ && change->state == XCB_PROPERTY_NEW_VALUE) {
                ReadProperty(false);
            }
            return true;
        }
        return false;
    }

private:
    void Ask(xcb_atom_t target)
    {
        target_ = target;
        xcb_convert_selection(connection_, window_, clipboard_, target, property_, XCB_CURRENT_TIME);
        xcb_flush(connection_);
        timeout_.start(answerTimeoutMs);
    }

    // The property, deleted as it is read, except a piece: its deletion asks a
    // piece-wise sender for the next, which is wanted only once this one is taken.
    void ReadProperty(bool first)
    {
        const ReplyPointer<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, !inPieces_, window_, property_,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
                                   nullptr),
            &std::free);
        xcb_flush(connection_);
        if (!reply) {
            Finish(false);
            return;
        }
        const int length = xcb_get_property_value_length(reply.get());
        if (first && reply->type == incremental_) {
            inPieces_ = true;  // the pieces follow, each announced by a property change
            timeout_.start(answerTimeoutMs);
            return;
        }
        // Text is what was asked for, in bytes; anything else (numbers, an image) is not.
        if (reply->type != target_ || reply->format != 8) {
            Finish(false);
            return;
        }
        const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
        if (!inPieces_) {
            text_.append(bytes, std::min<qsizetype>(length, maxBytes_));  // kept up to the field's limit
            Finish(true);
        } else if (length == 0) {
            Finish(true);  // the empty piece that ends the text
        } else {
            TakePiece(QByteArrayView(bytes, length));
        }
    }

    // Keeps a piece up to the text's end, if it holds it: its first NUL, or
    // its first line break, kept for the field that cuts a paste there. Past
    // the field's limit the transfer ends unfinished. Its characters are
    // counted as QString will count them or fewer, so that no text within the
    // limit is ended (one for a character beyond U+FFFF, none for a stray
    // UTF-8 continuation byte, whose bytes the byte limit bounds); Finish
    // counts exactly.
    void TakePiece(QByteArrayView piece)
    {
        for (qsizetype at = 0; at < piece.size(); ++at) {
            const auto byte = static_cast<unsigned char>(piece[at]);
            if (byte == '\0' || byte == '\n' || byte == '\r') {
                text_.append(piece.first(byte == '\0' ? at : at + 1));
                Finish(true);
                return;
            }
            // A character's UTF-8 bytes after its first are 10xxxxxx; Latin-1 has one byte a character.
            const bool startsCharacter = target_ != utf8_ || (byte & 0xC0) != 0x80;
            if ((startsCharacter && ++characters_ > maxCharacters_) || text_.size() + at >= maxBytes_) {
                Finish(false);
                return;
            }
        }
        text_.append(piece);
        xcb_delete_property(connection_, window_, property_);  // asks for the next piece
        xcb_flush(connection_);
        timeout_.start(answerTimeoutMs);
    }

    // Hands over the text, up to its first NUL as a text clipboard holds it;
    // nothing where the owner did not answer or left its transfer unfinished:
    // a part of a number is a wrong number.
    void Finish(bool complete)
    {
        finished_ = true;
        timeout_.stop();
        QByteArray bytes = complete ? text_ : QByteArray();
        if (const qsizetype end = bytes.indexOf('\0'); end >= 0) {
            bytes.truncate(end);
        }
        QString text = target_ == utf8_ ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
        if (inPieces_ && text.size() > maxCharacters_) {
            text.clear();  // unfinished, as it would be had TakePiece, which counts low, seen it
        }
        done_(text.left(maxCharacters_));
        deleteLater();
    }

    xcb_connection_t* connection_;
    qsizetype maxBytes_;
    qsizetype maxCharacters_;
    std::function<void(const QString&)> done_;
    xcb_window_t window_;
    xcb_atom_t property_;
    xcb_atom_t incremental_;
    xcb_atom_t clipboard_;
    xcb_atom_t utf8_;
    xcb_atom_t target_ = XCB_ATOM_NONE;
    QByteArray text_;
    qsizetype characters_ = 0;
    QTimer timeout_;
    bool inPieces_ = false;
    bool finished_ = false;
};

}  // namespace

void ReadClipboardText(QObject* context, qsizetype maxCharacters, std::function<void(const QString&)> done)
{
    xcb_connection_t* connection = Xcb::Connection();
    if (!connection) {
        done(QGuiApplication::clipboard()->text().section(QChar(0), 0, 0).left(maxCharacters));
        return;
    }
    new ClipboardRead(connection, context, maxCharacters, std::move(done));
}

}  // namespace Native
