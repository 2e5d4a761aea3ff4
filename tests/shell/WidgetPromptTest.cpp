// The program's prompt layer on real message boxes.

#include "shell/WidgetPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the message box that opens next with `button` and records what it showed.
struct BoxAnswer {
    QString text;
    QString title;
    QWidget* parent = nullptr;
    bool seen = false;

    void Arm(QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            text = box->text();
            title = box->windowTitle();
            parent = box->parentWidget();
            box->button(button)->click();
        });
    }
};

TEST(WidgetPromptTest, MessagesAndQuestionsShowTheirTextOverTheParent) {
    CWidgetPrompt widgetPrompt;
    IPrompt& prompt = widgetPrompt;
    QWidget frame;
    widgetPrompt.SetParent(&frame);
    const struct {
        QMessageBox::StandardButton press;
        bool yes;
    } cases[] = {{QMessageBox::Yes, true}, {QMessageBox::No, false}};
    for (const auto& c : cases) {
        BoxAnswer answer;
        answer.Arm(c.press);
        EXPECT_EQ(prompt.AskYesNo(QStringLiteral("Delete 'Apple'?")), c.yes);
        EXPECT_TRUE(answer.seen);
        EXPECT_EQ(answer.text, QStringLiteral("Delete 'Apple'?"));
        EXPECT_EQ(answer.title, QStringLiteral("KelvraDiet"));
        EXPECT_EQ(answer.parent, &frame);
    }
}

TEST(WidgetPromptTest, AMessageAfterTheParentIsGoneHasNoParent) {
    // At the end of the program the frame is destroyed before the document saves, and a
    // storage failure while saving still shows its message.
    CWidgetPrompt widgetPrompt;
    IPrompt& prompt = widgetPrompt;
    auto* frame = new QWidget;
    widgetPrompt.SetParent(frame);
    delete frame;
    BoxAnswer answer;
    answer.Arm(QMessageBox::Ok);
    prompt.Message(QStringLiteral("Cannot save settings."), PromptIcon::Stop);
    EXPECT_TRUE(answer.seen);
    EXPECT_EQ(answer.text, QStringLiteral("Cannot save settings."));
    EXPECT_EQ(answer.parent, nullptr);
}

} // namespace
