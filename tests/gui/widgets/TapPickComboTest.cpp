// The tap-to-pick combo box asks its dialog for a pick list instead of dropping down.

#include "gui/widgets/TapPickCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

struct ComboDlg {
    explicit ComboDlg(bool editable) {
        auto* layout = new QVBoxLayout(&dialog);
        combo = new CTapPickCombo(&dialog, editable);
        combo->addItems({QStringLiteral("Fruit"), QStringLiteral("Vegetables")});
        layout->addWidget(combo);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QDialog dialog;
    CTapPickCombo* combo;
};

TEST(TapPickComboTest, ClicksAndTheDropDownKeysAskForAPickList) {
    enum Input { Click, DoubleClick, AltDown, F4 };
    struct Case {
        const char* name;
        bool editable;
        Input input;
        bool onEditPart;
        bool asks = true;
    };
    const Case cases[] = {
        {"click on a drop-down list", false, Click, false},
        {"double click on a drop-down list", false, DoubleClick, false},
        {"Alt+Down on a drop-down list", false, AltDown, false},
        {"F4 on a drop-down list", false, F4, false},
        {"click on the arrow of a combo box", true, Click, false},
        {"click on the edit part of a combo box", true, Click, true, false},
        {"double click on the edit part", true, DoubleClick, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComboDlg d(c.editable);
        QSignalSpy requests(d.combo, &CTapPickCombo::PickRequested);
        QWidget* target = c.onEditPart ? static_cast<QWidget*>(d.combo->lineEdit()) : d.combo;
        // The arrow is at the right end of the box.
        const QPoint at = c.onEditPart ? target->rect().center()
                                       : QPoint(d.combo->width() - 6, d.combo->height() / 2);
        switch (c.input) {
        case Click:
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
            break;
        case DoubleClick:
            QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at);
            break;
        case AltDown:
            d.combo->setFocus();
            QTest::keyClick(d.combo, Qt::Key_Down, Qt::AltModifier);
            break;
        case F4:
            d.combo->setFocus();
            QTest::keyClick(d.combo, Qt::Key_F4);
            break;
        }
        if (!c.asks) {
            EXPECT_EQ(requests.count(), 0) << "the edit part only takes the caret";
            continue;
        }
        ASSERT_GE(requests.count(), 1);
        for (const auto& request : requests)
            EXPECT_EQ(request[0].value<CTapPickCombo*>(), d.combo);
        EXPECT_FALSE(d.combo->view()->isVisible()) << "its own list stays closed";
    }
}

TEST(TapPickComboTest, EditPartStillTakesTypedText) {
    ComboDlg d(true);
    QSignalSpy requests(d.combo, &CTapPickCombo::PickRequested);
    QTest::mouseClick(d.combo->lineEdit(), Qt::LeftButton);
    d.combo->lineEdit()->selectAll();
    QTest::keyClicks(d.combo, QStringLiteral("Apple"));
    EXPECT_EQ(d.combo->currentText(), QStringLiteral("Apple"));
    EXPECT_EQ(requests.count(), 0) << "clicking and typing ask for nothing";
}

TEST(TapPickComboTest, TypingCompletesFromTheSourceAsItIsWhenTheFieldGetsTheFocus) {
    ComboDlg d(true);
    QStringList names = {QStringLiteral("Banana")};
    d.combo->SetCompletionSource([&names] { return names; });
    QSignalSpy chosen(d.combo, &CTapPickCombo::CompletionChosen);
    // The source changes before the user comes to the field.
    names = {QStringLiteral("Apple"), QStringLiteral("Apricot"), QStringLiteral("Banana")};
    d.combo->lineEdit()->clearFocus();
    QTest::mouseClick(d.combo->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(d.combo->lineEdit()->hasFocus());
    d.combo->lineEdit()->clear();
    QTest::keyClicks(d.combo->lineEdit(), QStringLiteral("ap"));
    QCompleter* completer = d.combo->Completer();
    ASSERT_NE(completer, nullptr);
    EXPECT_TRUE(completer->popup()->isVisible());
    EXPECT_EQ(completer->completionCount(), 2) << "Apple and Apricot, in any case";
    QAbstractItemView* popup = completer->popup();
    const QModelIndex apricot = completer->completionModel()->index(1, 0);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(apricot).center());
    EXPECT_EQ(d.combo->currentText(), QStringLiteral("Apricot"));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][1].toString(), QStringLiteral("Apricot"));
}

} // namespace

namespace {

// Letters typed in a field without an edit part go to the entry they start, and a letter
// typed again to the next entry with it, round at the end, as in any list.
TEST(TapPickComboTest, LettersTypedStepThroughTheEntriesTheyStart) {
    const struct {
        const char* typed;
        const char* shown; // the entry shown after each letter, "|"-separated
    } cases[] = {
        {"f", "Fish"},              // the next F after the current Fats
        {"ff", "Fish|Fruit"},       // again: the next one
        {"fff", "Fish|Fruit|Fats"}, // round at the end
        {"fr", "Fish|Fruit"},       // two letters spell the start of Fruit
        {"g", "Grains"},            // another letter
        {"fg", "Fish|Grains"},      // letters that spell nothing start over
        {"F", "Fish"},              // in any case
        {"x", "Fats"},              // no entry of it: nothing moves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* combo = new CTapPickCombo(&dialog, false);
        combo->addItems({QStringLiteral("Fats"), QStringLiteral("Fish"), QStringLiteral("Fruit"),
                         QStringLiteral("Grains")});
        layout->addWidget(combo);
        dialog.show();
        combo->setFocus();
        QStringList shown;
        for (QChar letter : QString::fromLatin1(c.typed)) {
            QTest::keyClicks(combo, QString(letter));
            shown << combo->currentText();
        }
        EXPECT_EQ(shown.join(QLatin1Char('|')), QString::fromLatin1(c.shown));
    }
}

// Typing into the edit part of an editable one still types.
TEST(TapPickComboTest, LettersInAnEditPartAreText) {
    ComboDlg d(true);
    d.combo->lineEdit()->clear();
    QTest::keyClicks(d.combo->lineEdit(), QStringLiteral("ff"));
    EXPECT_EQ(d.combo->currentText(), QStringLiteral("ff"));
}

} // namespace
