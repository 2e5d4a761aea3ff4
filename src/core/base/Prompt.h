#pragma once
// The prompt layer: every message box, Yes/No question, file chooser and wait cursor of
// the program goes through one process-wide object. The program installs one built on
// Qt's dialogs (WidgetPrompt); tests install one that records every text and answers from
// a script.

#include <QString>
#include <QStringList>

enum class PromptIcon { None, Stop, Question, Warning, Information };

class IPrompt {
public:
    virtual ~IPrompt() = default;
    // A message box with an OK button. `caption` empty means the program's name.
    virtual void Message(const QString& text, PromptIcon icon = PromptIcon::None,
                         const QString& caption = QString()) = 0;
    // The message that a file was written, with a button that opens the folder `folder` in
    // the desktop's file manager. A layer without such a button shows a plain message.
    virtual void MessageWithFolder(const QString& text, const QString& folder) {
        (void)folder;
        Message(text, PromptIcon::Information);
    }
    // A Yes/No question; true for Yes.
    virtual bool AskYesNo(const QString& text, PromptIcon icon = PromptIcon::Question,
                          const QString& caption = QString()) = 0;
    // File choosers: the chosen path, or an empty text when the user cancelled.
    virtual QString ChooseOpenFile(const QString& title, const QString& filter,
                                   const QString& folder = QString()) = 0;
    virtual QString ChooseSaveFile(const QString& title, const QString& filter,
                                   const QString& suggested = QString()) = 0;
    // The wait cursor; calls nest.
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
};

// The installed prompt layer. Without one, a silent layer that answers No and Cancel.
IPrompt& Prompt();
// Installs `prompt` (not owned) and returns the previous one; nullptr restores the silent one.
IPrompt* SetPrompt(IPrompt* prompt);

// Wait cursor for the lifetime of the object.
class CWaitCursor {
public:
    CWaitCursor() { Prompt().BeginWait(); }
    ~CWaitCursor() { Prompt().EndWait(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

// Formats a message with printf-style %d, %ld, %s and %% (the program's message texts are
// given in that form). Arguments are taken in order.
QString FormatMessage(const char* format, std::initializer_list<QString> args);
// The same for a translated format.
QString FormatMessage(const QString& format, std::initializer_list<QString> args);
