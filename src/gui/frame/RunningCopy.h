#pragma once
// One running copy of the program per volume. The first start listens on a local socket in
// the user's runtime folder; a later start finds it there, asks it to bring its window to
// the front and ends, without opening the volume.
//
// The later start's request is one line: "raise", or "activate <token>" when the desktop
// launched it with an activation token (XDG_ACTIVATION_TOKEN), which a Wayland compositor
// wants before it lets the running copy take the focus. A running copy from before tokens
// closes on a line it does not know; the later start then asks again with "raise".

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class CRunningCopy : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,        // no other copy runs: this one listens and goes on
        HandedOver,   // the running copy was asked to come to the front and said it did
        NotAnswering, // a copy runs but did not answer in time (hung, or stopped)
    };
    // How long a later start waits for the running copy's answer.
    static constexpr int AnswerMilliseconds = 2000;

    // `bringToFront` is called on the user-interface thread when a later start asks; it
    // returns whether the window it raised became the active one. While it runs, the later
    // start's activation token is in XDG_ACTIVATION_TOKEN, where Qt's Wayland plugin reads it
    // when a window asks to be activated.
    explicit CRunningCopy(std::function<bool()> bringToFront, QObject* parent = nullptr);

    // The socket of the copy that runs on `volumePath`, in the runtime folder.
    static QString SocketPath(const QString& volumePath);
    // Its file name, the same in every runtime folder.
    static QString SocketFileName(const QString& volumePath);

    // The request a later start sends, with the activation token it was given (none when
    // empty, or when it is not one line of visible characters).
    static QByteArray HandOverRequest(const QString& activationToken);
    // The activation token a request carries (empty for "raise"); nullopt when the line is
    // no request of this program.
    static std::optional<QString> RequestedActivation(const QByteArray& line);

    Claim ClaimOrHandOver(const QString& volumePath);
    // Whether the last hand-over found the running copy's window active afterwards.
    bool WindowActivated() const { return m_activated; }
    // Why this start could not listen (the program then runs without the hand-over).
    QString ListenError() const { return m_listenError; }

private:
    enum class Reply { NoListener, Activated, Raised, Closed, NoAnswer };
    static Reply Ask(const QString& socketPath, const QByteArray& request);
    Claim HandOver(const QString& socketPath);
    void Listen(const QString& socketPath);
    void Answer();

    std::function<bool()> m_bringToFront;
    QLocalServer m_server;
    bool m_activated = false;
    QString m_listenError;
};

// Raises and activates the window the user works in: an open modal dialog, else the main
// window. True when it became the active window.
class QWidget;
bool BringWindowToFront(QWidget* mainWindow);
