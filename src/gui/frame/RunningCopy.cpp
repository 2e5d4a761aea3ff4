#include "gui/frame/RunningCopy.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

namespace {
const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray kActivatePrefix = QByteArrayLiteral("activate ");
const QByteArray kActivatedAnswer = QByteArrayLiteral("activated\n");
const QByteArray kRaisedAnswer = QByteArrayLiteral("raised\n");
const char* const kActivationTokenVariable = "XDG_ACTIVATION_TOKEN";
// Compositors hand out short opaque tokens; a longer one is no token of theirs.
constexpr qsizetype kMaxTokenLength = 1024;

bool IsActivationToken(const QByteArray& token) {
    if (token.isEmpty() || token.size() > kMaxTokenLength)
        return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// The later start's token in the environment, where Qt's Wayland plugin looks for it, for
// as long as the window is brought forward; then gone, as a token is good for one use.
class ActivationTokenInEnvironment {
public:
    explicit ActivationTokenInEnvironment(const QString& token) : m_set(!token.isEmpty()) {
        if (m_set)
            qputenv(kActivationTokenVariable, token.toLatin1());
    }
    ~ActivationTokenInEnvironment() {
        if (m_set)
            qunsetenv(kActivationTokenVariable);
    }
    ActivationTokenInEnvironment(const ActivationTokenInEnvironment&) = delete;
    ActivationTokenInEnvironment& operator=(const ActivationTokenInEnvironment&) = delete;

private:
    bool m_set;
};
} // namespace

CRunningCopy::CRunningCopy(std::function<bool()> bringToFront, QObject* parent)
    : QObject(parent), m_bringToFront(std::move(bringToFront)) {
    connect(&m_server, &QLocalServer::newConnection, this, &CRunningCopy::Answer);
}

QString CRunningCopy::SocketPath(const QString& volumePath) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(SocketFileName(volumePath));
}

QString CRunningCopy::SocketFileName(const QString& volumePath) {
    // One socket per volume, so that a portable copy and the installed one can both run;
    // the name is a digest because a socket path has room for about a hundred bytes only.
    const QByteArray digest =
        QCryptographicHash::hash(QFileInfo(volumePath).absoluteFilePath().toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return QStringLiteral("kelvradiet-%1.socket").arg(QString::fromLatin1(digest));
}

QByteArray CRunningCopy::HandOverRequest(const QString& activationToken) {
    const QByteArray token = activationToken.toLatin1();
    if (!IsActivationToken(token) || QString::fromLatin1(token) != activationToken)
        return kRaiseRequest;
    return kActivatePrefix + token + '\n';
}

std::optional<QString> CRunningCopy::RequestedActivation(const QByteArray& line) {
    if (line == kRaiseRequest)
        return QString();
    if (!line.startsWith(kActivatePrefix) || !line.endsWith('\n'))
        return std::nullopt;
    const QByteArray token = line.mid(kActivatePrefix.size()).chopped(1);
    if (!IsActivationToken(token))
        return std::nullopt;
    return QString::fromLatin1(token);
}

CRunningCopy::Claim CRunningCopy::ClaimOrHandOver(const QString& volumePath) {
    const QString socketPath = SocketPath(volumePath);
    // Two copies started at once must not both find no server and both listen: whoever
    // holds this lock looks and listens before the other looks.
    QLockFile starting(socketPath + QStringLiteral(".lock"));
    starting.tryLock(AnswerMilliseconds);
    const Claim claim = HandOver(socketPath);
    if (claim == Claim::First)
        Listen(socketPath);
    return claim;
}

CRunningCopy::Claim CRunningCopy::HandOver(const QString& socketPath) {
    const QByteArray request = HandOverRequest(qEnvironmentVariable(kActivationTokenVariable));
    Reply reply = Ask(socketPath, request);
    if (reply == Reply::Closed && request != kRaiseRequest)
        reply = Ask(socketPath, kRaiseRequest);
    switch (reply) {
    case Reply::NoListener:
        return Claim::First;
    case Reply::Activated:
    case Reply::Raised:
        m_activated = reply == Reply::Activated;
        return Claim::HandedOver;
    case Reply::Closed:
    case Reply::NoAnswer:
        break;
    }
    return Claim::NotAnswering;
}

CRunningCopy::Reply CRunningCopy::Ask(const QString& socketPath, const QByteArray& request) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    // Nothing listens (no file, or one left by a copy that ended abnormally): refused at once.
    if (!socket.waitForConnected(AnswerMilliseconds))
        return Reply::NoListener;
    const QDeadlineTimer deadline(AnswerMilliseconds);
    socket.write(request);
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.state() == QLocalSocket::ConnectedState &&
           !deadline.hasExpired()) {
        if (socket.bytesToWrite() > 0)
            socket.waitForBytesWritten(int(deadline.remainingTime()));
        if (socket.waitForReadyRead(int(deadline.remainingTime())))
            answer += socket.readAll();
    }
    answer += socket.readAll();
    if (answer == kActivatedAnswer)
        return Reply::Activated;
    if (answer == kRaisedAnswer)
        return Reply::Raised;
    // Closed without a word: the running copy did not know the request.
    if (answer.isEmpty() && socket.state() != QLocalSocket::ConnectedState)
        return Reply::Closed;
    return Reply::NoAnswer;
}

void CRunningCopy::Listen(const QString& socketPath) {
    // A socket file without a listener is what a copy that was killed leaves behind.
    QLocalServer::removeServer(socketPath);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(socketPath))
        m_listenError = m_server.errorString();
}

void CRunningCopy::Answer() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine())
                return;
            const std::optional<QString> token = RequestedActivation(socket->readLine());
            if (!token) {
                socket->disconnectFromServer();
                return;
            }
            bool activated = false;
            if (m_bringToFront) {
                const ActivationTokenInEnvironment tokenForQt(*token);
                activated = m_bringToFront();
            }
            socket->write(activated ? kActivatedAnswer : kRaisedAnswer);
            socket->disconnectFromServer();
        });
    }
}

bool BringWindowToFront(QWidget* mainWindow) {
    QWidget* target = QApplication::activeModalWidget();
    if (!target)
        target = mainWindow;
    if (!target || !target->isVisible())
        return false;
    if (target->isMinimized())
        target->showNormal();
    target->raise();
    target->activateWindow();
    // The window system tells of the activation through an event of its own.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return QApplication::activeWindow() == target->window();
}
