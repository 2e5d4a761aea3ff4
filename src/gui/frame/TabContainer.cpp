#include "gui/frame/TabContainer.h"

#include "core/app/CommandBars.h"

#include <QCoreApplication>
#include <QIcon>
#include <QTabBar>
#include <QVBoxLayout>

CTabContainer::CTabContainer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabContainer"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_tabRow = new QTabBar(this);
    m_tabRow->setObjectName(QStringLiteral("tabRow"));
    m_tabRow->setShape(QTabBar::RoundedSouth);
    m_tabRow->setDrawBase(true);
    m_tabRow->setExpanding(false);
    m_tabRow->setUsesScrollButtons(false);
    m_tabRow->setIconSize(QSize(20, 20));
    m_tabRow->setFocusPolicy(Qt::TabFocus);
    m_layout->addStretch(1); // the view's place until there is one
    m_layout->addWidget(m_tabRow);

    connect(m_tabRow, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_quiet && index >= 0)
            Q_EMIT TabSelected(index);
    });
}

void CTabContainer::SetTabs(const std::vector<TabEntry>& tabs) {
    m_quiet = true;
    while (m_tabRow->count() > 0)
        m_tabRow->removeTab(m_tabRow->count() - 1);
    for (const TabEntry& tab : tabs) {
        const int index = m_tabRow->addTab(QIcon(QString::fromLatin1(tab.icon)),
                                           QCoreApplication::translate("CommandBars", tab.text));
        if (const CommandBarLayout* bar = CommandBarFor(tab.command))
            m_tabRow->setTabToolTip(index,
                                    QCoreApplication::translate("CommandBars", bar->tabToolTip));
    }
    m_tabRow->setCurrentIndex(tabs.empty() ? -1 : 0);
    m_quiet = false;
}

void CTabContainer::SelectTab(int index) {
    m_quiet = true;
    m_tabRow->setCurrentIndex(index);
    m_quiet = false;
}

int CTabContainer::CurrentTab() const {
    return m_tabRow->currentIndex();
}

QWidget* CTabContainer::SetView(QWidget* view) {
    QWidget* previous = m_view;
    if (previous) {
        m_layout->removeWidget(previous);
        previous->hide();
    } else {
        // The placeholder stretch.
        delete m_layout->takeAt(0);
    }
    m_view = view;
    if (view) {
        view->setParent(this);
        m_layout->insertWidget(0, view, 1);
        view->show();
        view->raise();
    } else {
        m_layout->insertStretch(0, 1);
    }
    return previous;
}
