// One running copy: a second start of the installed program in the same home hands over to
// the first, which brings its window to the front, and ends with status 0 without touching
// the volume; a first copy that does not answer is said to hold the data.

#include "gui/frame/RunningCopy.h"
#include "InstalledProgram.h"

#include <QDateTime>
#include <QDirIterator>
#include <QLocalServer>
#include <QLocalSocket>
#include <csignal>

namespace {

// Every file of the data folder with its size and time of last change: what a start that
// touched the volume (opened, locked, wrote, moved it) would change.
QStringList FolderState(const QString& folder) {
    QStringList state;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        state << QStringLiteral("%1 %2 %3")
                     .arg(file.filePath())
                     .arg(file.size())
                     .arg(file.lastModified().toMSecsSinceEpoch());
    }
    state.sort();
    return state;
}

class RunningCopy : public InstalledProgram {
protected:
    // The first copy, once its window is up: from then on it touches nothing by itself.
    void StartFirst() {
        MakeProfile();
        ASSERT_FALSE(HasFatalFailure());
        Start({QStringLiteral("KELVRA_SAY_WHEN_SHOWN=1")});
        QByteArray said;
        ASSERT_TRUE(QTest::qWaitFor(
            [this, &said] {
                said += m_program.readAllStandardOutput();
                return said.contains('\n') || m_program.state() == QProcess::NotRunning;
            },
            120000));
        ASSERT_EQ(said, QByteArray("shown\n"));
    }
    int RunSecond() {
        StartProgram(m_second);
        if (!m_second.waitForFinished(120000) || m_second.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_second.exitCode();
    }

    QProcess m_second;
    QByteArray m_seen;
};

// A running copy played by the test, on the socket the program looks for: it keeps the
// request lines it is sent and answers as this version does, or as a copy from before
// activation tokens did (closing on any line but "raise").
class StandInFirstCopy {
public:
    StandInFirstCopy(const QString& socketPath, bool knowsTokens) : m_knowsTokens(knowsTokens) {
        QObject::connect(&m_server, &QLocalServer::newConnection, [this] { Answer(); });
        m_listening = m_server.listen(socketPath);
    }
    bool Listening() const { return m_listening; }
    QList<QByteArray> Requests() const { return m_requests; }

private:
    void Answer() {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine())
                    return;
                const QByteArray line = socket->readLine();
                m_requests << line;
                const bool understood = m_knowsTokens
                                            ? CRunningCopy::RequestedActivation(line).has_value()
                                            : line == "raise\n";
                if (understood)
                    socket->write("activated\n");
                socket->disconnectFromServer();
            });
        }
    }

    bool m_knowsTokens;
    QLocalServer m_server;
    bool m_listening = false;
    QList<QByteArray> m_requests;
};

struct TokenCase {
    const char* name;
    bool firstKnowsTokens;
    QList<QByteArray> requests;
};

// Named by its case in the test list (its fields hold addresses that change every run).
void PrintTo(const TokenCase& c, std::ostream* out) {
    *out << c.name;
}

class ActivationToken : public RunningCopy, public ::testing::WithParamInterface<TokenCase> {};

} // namespace

TEST_F(RunningCopy, ASecondStartRaisesTheFirstAndEndsWithoutTouchingTheVolume) {
    StartFirst();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList before = FolderState(DataFolder());
    ASSERT_FALSE(before.isEmpty());

    EXPECT_EQ(RunSecond(), 0);

    EXPECT_EQ(m_second.readAllStandardError(),
              QByteArray("kelvradiet: already running; its window was brought to the front.\n"));
    EXPECT_EQ(FolderState(DataFolder()), before);
    EXPECT_EQ(m_program.state(), QProcess::Running) << "the first copy goes on";
    EXPECT_EQ(EndWith(SIGTERM), 0);
    ExpectVolumeClosed();
}

TEST_F(RunningCopy, AFirstCopyThatDoesNotAnswerIsSaidToHoldTheData) {
    StartFirst();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList before = FolderState(DataFolder());
    // Stopped, as a hung program would be: it takes the connection but never answers.
    ::kill(pid_t(m_program.processId()), SIGSTOP);
    StartProgram(m_second);
    const QByteArray said =
        "kelvradiet: Another copy of KelvraDiet is running and holds your data, but it does not "
        "answer. Close that copy (or end it), then start KelvraDiet again.\n";
    const bool told = QTest::qWaitFor(
        [this, &said] {
            m_seen += m_second.readAllStandardError();
            return m_seen.contains('\n') || m_second.state() == QProcess::NotRunning;
        },
        120000);
    // The message box waits for the user; the session's end closes it.
    ::kill(pid_t(m_second.processId()), SIGTERM);
    const bool secondEnded = m_second.waitForFinished(120000);
    ::kill(pid_t(m_program.processId()), SIGCONT);

    EXPECT_TRUE(told);
    // The offscreen platform may add its own notes after it.
    EXPECT_TRUE(m_seen.startsWith(said)) << m_seen.toStdString();
    EXPECT_TRUE(secondEnded);
    EXPECT_EQ(m_second.exitCode(), 1);
    EXPECT_EQ(FolderState(DataFolder()), before);
    EXPECT_EQ(EndWith(SIGTERM), 0);
}

TEST_F(RunningCopy, TheFirstCopyListensWhereALaterStartLooks) {
    StartFirst();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QFileInfo::exists(Home() + QStringLiteral("/runtime/") +
                                  CRunningCopy::SocketFileName(VolumeFile())));
    EXPECT_EQ(EndWith(SIGTERM), 0);
}

TEST_P(ActivationToken, ASecondStartHandsTheDesktopsTokenToTheFirst) {
    const TokenCase& c = GetParam();
    StandInFirstCopy first(Home() + QStringLiteral("/runtime/") +
                               CRunningCopy::SocketFileName(VolumeFile()),
                           c.firstKnowsTokens);
    ASSERT_TRUE(first.Listening());

    StartProgram(m_second, {QStringLiteral("XDG_ACTIVATION_TOKEN=kwin-42_ab.c")});
    const QByteArray handedOver =
        "kelvradiet: already running; its window was brought to the front.\n";
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            m_seen += m_second.readAllStandardError();
            return m_seen.contains('\n') || m_second.state() == QProcess::NotRunning;
        },
        120000));
    // Any other word is the message box of a start that found no answer, which waits.
    if (m_seen != handedOver)
        ::kill(pid_t(m_second.processId()), SIGTERM);
    ASSERT_TRUE(m_second.state() == QProcess::NotRunning || m_second.waitForFinished(120000));

    EXPECT_EQ(m_seen + m_second.readAllStandardError(), handedOver);
    EXPECT_EQ(m_second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_second.exitCode(), 0);
    EXPECT_EQ(first.Requests(), c.requests);
    EXPECT_FALSE(QFileInfo::exists(DataFolder())) << "the second start touched no data";
}

INSTANTIATE_TEST_SUITE_P(
    FirstCopies, ActivationToken,
    ::testing::Values(TokenCase{"ThisVersion", true, {"activate kwin-42_ab.c\n"}},
                      TokenCase{"FromBeforeTokens", false, {"activate kwin-42_ab.c\n", "raise\n"}}),
    [](const ::testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.name); });
