#include "gui/foods/SelectCategoryDlg.h"

#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/foods/FoodsSettings.h"
#include "gui/widgets/CategoryTree.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
const char* const kNoSelection = QT_TRANSLATE_NOOP("CSelectCategoryDlg", "Please select category.");
} // namespace

CSelectCategoryDlg::CSelectCategoryDlg(QWidget* parent, CKelvraDietDoc* doc, CategoryKind kind,
                                       const QString& prompt)
    : CPocketDialog(parent) {
    setWindowTitle(tr("Select category"));
    setObjectName(QStringLiteral("CSelectCategoryDlg"));

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);
    auto* promptLabel = new QLabel(prompt, Content());
    promptLabel->setObjectName(QStringLiteral("promptLabel"));
    promptLabel->setWordWrap(true);
    layout->addWidget(promptLabel);

    m_tree = new CCategoryTree(Content());
    m_tree->setObjectName(QStringLiteral("categoryTree"));
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_tree, 1);

    if (doc && doc->Db()) {
        const bool names = doc->FoodSettings().showFoodNamesInTree == 1;
        m_tree->Fill(*doc->Db(), kind, names);
    }
    if (m_tree->topLevelItemCount() > 0)
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
    resize(320, 380);
}

void CSelectCategoryDlg::OnOK() {
    const int index = m_tree->CategoryIndexOf(m_tree->SelectedNode());
    if (index < 0) {
        m_tree->setFocus();
        Prompt().Message(tr(kNoSelection));
        return;
    }
    m_categoryId = m_tree->Categories().IdAt(index);
    m_categoryName = m_tree->Categories().NameAt(index);
    accept();
}
