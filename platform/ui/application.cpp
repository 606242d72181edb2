#include "platform/ui/application.h"

#include "platform/runtime/exceptions.h"

#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

#include <typeinfo>

TApplication* Application = nullptr;

QString TitleFromExecutable(const QString& path)
{
    const QString name = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

namespace {

QString MessageOf(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error)) {
        const std::string& message = own->Message();
        return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    }
    return QString::fromUtf8(error.what());
}

QString WithFullStop(QString message)
{
    if (!message.endsWith(QLatin1Char('.'))) {
        message += QLatin1Char('.');
    }
    return message;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    Application = this;
    title_ = TitleFromExecutable(applicationFilePath());
    // The descriptions name a font that Linux lacks; this free one has its metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    // Closing the main form ends the program through Terminate, like every other way out.
    setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication()
{
    forms_.clear();  // before the QApplication they live in
    Application = nullptr;
}

void TApplication::Run()
{
    terminating_ = false;
    if (mainForm_) {
        mainForm_->show();
    }
    exec();
}

// Qt closes every window when it takes the request, and closing the main form
// asks to terminate again; a second request would outlive the loop.
void TApplication::Terminate()
{
    if (!terminating_) {
        terminating_ = true;
        postEvent(this, new QEvent(QEvent::Quit));
    }
}

void TApplication::Dispatch(const TNotifyEvent& handler, QObject* sender)
{
    try {
        handler.method.invoke(handler.receiver, Qt::DirectConnection, Q_ARG(QObject*, sender));
    } catch (const std::exception& error) {
        HandleException(error);
    }
}

void TApplication::HandleException(const std::exception& error)
{
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    ShowException(error);
}

void TApplication::ShowException(const std::exception& error)
{
    const QString message = WithFullStop(MessageOf(error));
    QMessageBox box(QMessageBox::Critical, title_, message, QMessageBox::Ok, activeWindow());
    box.setTextFormat(Qt::PlainText);  // the message quotes what the user typed
    box.setAccessibleDescription(message);  // what a screen reader announces with the alert
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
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

int RunGuarded(const std::function<void()>& program)
{
    try {
        program();
        return 0;
    } catch (const std::exception& error) {
        const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                        StartupFailureText(error, module), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return 1;
    }
}
