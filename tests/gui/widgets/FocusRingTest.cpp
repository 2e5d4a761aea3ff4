// The focus ring: around the control that has the keyboard (the whole box of an edit part),
// none on a cell editor inside a list, and the ring follows the keyboard and the control.

#include "gui/widgets/FocusRing.h"
#include "gui/widgets/PocketDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class FocusRingTest : public ::testing::Test {
protected:
    void SetUp() override {
        CFocusRing::Install();
        auto* layout = new QVBoxLayout(&m_window);
        m_line = new QLineEdit(&m_window);
        m_combo = new QComboBox(&m_window);
        m_combo->setEditable(true);
        m_spin = new QSpinBox(&m_window);
        m_table = new QTableWidget(2, 2, &m_window);
        m_table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("cell")));
        for (QWidget* w : {static_cast<QWidget*>(m_line), static_cast<QWidget*>(m_combo),
                           static_cast<QWidget*>(m_spin), static_cast<QWidget*>(m_table)})
            layout->addWidget(w);
        m_window.resize(300, 300);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    QWidget m_window;
    QLineEdit* m_line = nullptr;
    QComboBox* m_combo = nullptr;
    QSpinBox* m_spin = nullptr;
    QTableWidget* m_table = nullptr;
};

TEST_F(FocusRingTest, GoesAroundTheWholeControlThatHasTheKeyboard) {
    const struct {
        const char* label;
        QWidget* focus;
        QWidget* ringed;
    } cases[] = {
        {"line", m_line, m_line},
        {"edit part of a combo box", m_combo->lineEdit(), m_combo},
        {"number field", m_spin, m_spin},
        {"list", m_table, m_table},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.focus->setFocus(Qt::TabFocusReason);
        Settle();
        CFocusRing* ring = CFocusRing::Current();
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->Target(), c.ringed);
        EXPECT_TRUE(ring->isVisible());
        EXPECT_TRUE(ring->geometry().contains(c.ringed->geometry()));
        EXPECT_FALSE(ring->mask().contains(c.ringed->geometry().center() - ring->pos()))
            << "the ring covers the control";
    }
}

TEST_F(FocusRingTest, ACellEditorHasNoneAndTheRingFollowsItsControl) {
    m_table->setFocus();
    m_table->setCurrentCell(0, 0);
    m_table->editItem(m_table->item(0, 0));
    Settle();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, m_table);
    EXPECT_EQ(CFocusRing::RingTarget(editor), nullptr);

    m_line->setFocus();
    Settle();
    ASSERT_NE(CFocusRing::Current(), nullptr);
    m_line->setFixedWidth(120);
    Settle();
    EXPECT_TRUE(CFocusRing::Current()->geometry().contains(m_line->geometry()));
    EXPECT_EQ(CFocusRing::Current()->width(), 120 + 2 * CFocusRing::Width);
}

// In a dialog of the program Tab leaves a table for the next control, Shift+Tab for the one
// before: the cells stay on the arrow keys.
TEST(PocketDialogLists, TabAndShiftTabLeaveATable) {
    CPocketDialog dialog;
    auto* layout = new QVBoxLayout(dialog.Content());
    auto* before = new QLineEdit(dialog.Content());
    auto* table = new QTableWidget(3, 3, dialog.Content()); // Qt's tables move by cell on Tab
    auto* after = new QLineEdit(dialog.Content());
    layout->addWidget(before);
    layout->addWidget(table);
    layout->addWidget(after);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    table->setFocus();
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Right);
    EXPECT_TRUE(table->hasFocus());
    EXPECT_EQ(table->currentColumn(), 1);
}

} // namespace
