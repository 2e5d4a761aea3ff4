// The running copy's side of the hand-over: the request lines, and the later start's
// activation token put where Qt's Wayland plugin reads it, for the one bring-to-front.
// (The later start's side runs as the installed program: tests/install/RunningCopyTest.)

#include "gui/frame/RunningCopy.h"
#include "support/TestSupport.h"

#include <QLocalSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QByteArray kLongestToken(1024, 'k');

struct RequestCase {
    const char* name;
    QString token;
    QByteArray request;
};

// Named by its case in the test list (its fields hold addresses that change every run).
void PrintTo(const RequestCase& c, std::ostream* out) {
    *out << c.name;
}

class HandOverRequest : public ::testing::TestWithParam<RequestCase> {};

// What a running copy answered and what it saw while it brought its window forward.
struct Exchange {
    QByteArray answer;
    int calls = 0;
    QByteArray tokenSeen;
    bool tokenSetDuring = false;
};

class RunningCopySide : public ::testing::Test {
protected:
    void SetUp() override {
        qunsetenv("XDG_ACTIVATION_TOKEN");
        ASSERT_EQ(m_first.ClaimOrHandOver(m_vol.Path()), CRunningCopy::Claim::First);
        ASSERT_TRUE(m_first.ListenError().isEmpty()) << m_first.ListenError().toStdString();
    }
    void TearDown() override { qunsetenv("XDG_ACTIVATION_TOKEN"); }

    // Sends `request` as a later start does and waits (the event loop serving the running
    // copy) for the answer and the end of the connection.
    QByteArray Ask(const QByteArray& request) {
        QLocalSocket socket;
        socket.connectToServer(CRunningCopy::SocketPath(m_vol.Path()));
        EXPECT_TRUE(socket.waitForConnected(5000));
        socket.write(request);
        QByteArray answer;
        EXPECT_TRUE(QTest::qWaitFor(
            [&socket, &answer] {
                answer += socket.readAll();
                return socket.state() == QLocalSocket::UnconnectedState;
            },
            30000));
        return answer + socket.readAll();
    }

    CTempVolume m_vol;
    Exchange m_seen;
    bool m_activates = true;
    CRunningCopy m_first{[this] {
        ++m_seen.calls;
        m_seen.tokenSetDuring = qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN");
        m_seen.tokenSeen = qgetenv("XDG_ACTIVATION_TOKEN");
        return m_activates;
    }};
};

} // namespace

TEST_P(HandOverRequest, CarriesATokenOnlyWhenItFitsTheLine) {
    const RequestCase& c = GetParam();
    const QByteArray request = CRunningCopy::HandOverRequest(c.token);
    EXPECT_EQ(request, c.request);
    // The running copy reads back the token that was sent, or none.
    const std::optional<QString> read = CRunningCopy::RequestedActivation(request);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, request == "raise\n" ? QString() : c.token);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, HandOverRequest,
    ::testing::Values(
        RequestCase{"none", QString(), "raise\n"},
        RequestCase{"compositor", QStringLiteral("kwin-42_ab.c"), "activate kwin-42_ab.c\n"},
        RequestCase{"withSlashes", QStringLiteral("gnome-shell/KelvraDiet/2345-3_TIME9"),
                    "activate gnome-shell/KelvraDiet/2345-3_TIME9\n"},
        RequestCase{"longest", QString::fromLatin1(kLongestToken),
                    "activate " + kLongestToken + "\n"},
        RequestCase{"tooLong", QString::fromLatin1(kLongestToken + "k"), "raise\n"},
        RequestCase{"space", QStringLiteral("a b"), "raise\n"},
        RequestCase{"newline", QStringLiteral("a\nraise"), "raise\n"},
        RequestCase{"tab", QStringLiteral("a\tb"), "raise\n"},
        RequestCase{"latin1", QStringLiteral("t\u00f6ken"), "raise\n"},
        RequestCase{"beyondLatin1", QStringLiteral("\u0442\u043e\u043a"), "raise\n"}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

TEST(RequestedActivation, RefusesLinesThatAreNoRequest) {
    for (const QByteArray& line :
         {QByteArray("raise"), QByteArray("activate kwin-1"), QByteArray("activate \n"),
          QByteArray("activate a b\n"), QByteArray("activate\tkwin-1\n"), QByteArray("hello\n"),
          QByteArray("RAISE\n"), QByteArray("activate " + kLongestToken + "k\n")})
        EXPECT_FALSE(CRunningCopy::RequestedActivation(line).has_value()) << line.toStdString();
}

TEST_F(RunningCopySide, TheLaterStartsTokenIsInTheEnvironmentWhileTheWindowComesForward) {
    EXPECT_EQ(Ask("activate kwin-42_ab.c\n"), QByteArray("activated\n"));

    EXPECT_EQ(m_seen.calls, 1);
    EXPECT_TRUE(m_seen.tokenSetDuring);
    EXPECT_EQ(m_seen.tokenSeen, QByteArray("kwin-42_ab.c"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")) << "a token is good once";
}

TEST_F(RunningCopySide, ARaiseWithoutATokenLeavesTheEnvironmentAlone) {
    m_activates = false;
    EXPECT_EQ(Ask("raise\n"), QByteArray("raised\n"));

    EXPECT_EQ(m_seen.calls, 1);
    EXPECT_FALSE(m_seen.tokenSetDuring);
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
}

TEST_F(RunningCopySide, ALineItDoesNotKnowIsClosedWithoutAnAnswer) {
    EXPECT_EQ(Ask("activate a b\n"), QByteArray());
    EXPECT_EQ(Ask("show\n"), QByteArray());

    EXPECT_EQ(m_seen.calls, 0);
    // Still listening for the next start.
    EXPECT_EQ(Ask("raise\n"), QByteArray("activated\n"));
    EXPECT_EQ(m_seen.calls, 1);
}
