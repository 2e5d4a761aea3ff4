#include "gui/diet/SaveAsMenuDlg.h"

#include "core/db/DietDb.h"
#include "core/diet/DietMenu.h"
#include "gui/menus/ItemRowDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CSaveAsMenuDlg::CSaveAsMenuDlg(QWidget* parent, CDietDb& db, std::vector<CDietEntry> entries)
    : CPocketDialog(parent), m_db(db), m_entries(std::move(entries)) {
    setWindowTitle(tr("Save as menu"));
    setObjectName(QStringLiteral("CSaveAsMenuDlg"));

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    auto* prompt = new QLabel(m_entries.size() == 1
                                  ? tr("Save 1 entry as a new menu:")
                                  : tr("Save %1 entries as a new menu:").arg(m_entries.size()),
                              Content());
    prompt->setObjectName(QStringLiteral("promptLabel"));
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(form);
    m_categoryCombo = new QComboBox(Content());
    m_categoryCombo->setObjectName(QStringLiteral("categoryCombo"));
    // A name typed here that no category has makes that category: a new user has none.
    m_categoryCombo->setEditable(true);
    m_categoryCombo->setInsertPolicy(QComboBox::NoInsert);
    m_db.Categories().BuildCategoryList(CategoryKind::Menus, m_categories);
    for (int i = 0; i < m_categories.Count(); ++i)
        m_categoryCombo->addItem(m_categories.NameAt(i), m_categories.IdAt(i));
    form->addRow(tr("Category:"), m_categoryCombo);
    m_nameEdit = new QLineEdit(Content());
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    // What the menu dialog's name box takes; the row keeps 64 characters.
    m_nameEdit->setMaxLength(CItemRowDlg::MaxNameChars);
    form->addRow(tr("Name:"), m_nameEdit);
    layout->addStretch(1);
    m_nameEdit->setFocus();
    resize(320, 180);
}

void CSaveAsMenuDlg::OnOK() {
    if (SaveEntriesAsMenuIn(m_db, m_entries, m_categoryCombo->currentText(), m_nameEdit->text(),
                            &m_savedPosition) != SaveAsMenuResult::Saved) {
        m_nameEdit->setFocus();
        return;
    }
    accept();
}
