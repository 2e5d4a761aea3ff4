#include "gui/foods/FoodsPrefsDlg.h"

#include "core/app/KelvraDietDoc.h"
#include "core/foods/FoodsSettings.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/foods/NutrientTable.h"
#include "gui/widgets/ValuesList.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

CFoodsPrefsDlg::CFoodsPrefsDlg(QWidget* parent, CKelvraDietDoc* doc, FoodsSettings& settings)
    : CPocketDialog(parent), m_doc(doc), m_settings(settings) {
    setWindowTitle(tr("Foods preferences"));
    setObjectName(QStringLiteral("CFoodsPrefsDlg"));

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(8, 8, 8, 8);
    m_tabs = new QTabWidget(Content());
    m_tabs->setObjectName(QStringLiteral("prefsTabs"));
    layout->addWidget(m_tabs);

    auto* display = new QWidget(m_tabs);
    auto* displayLayout = new QVBoxLayout(display);
    displayLayout->setContentsMargins(10, 10, 10, 10);
    displayLayout->setSpacing(10);
    auto* heading = new QLabel(tr("Foods preferences:"), display);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    displayLayout->addWidget(heading);

    auto* displayGroup = new QGroupBox(tr("Display:"), display);
    auto* displayGroupLayout = new QVBoxLayout(displayGroup);
    m_showNames = new QCheckBox(tr("Show food names in category tree"), displayGroup);
    m_showNames->setObjectName(QStringLiteral("showNamesCheck"));
    m_showNames->setChecked(settings.showFoodNamesInTree == 1);
    displayGroupLayout->addWidget(m_showNames);
    displayLayout->addWidget(displayGroup);

    auto* confirmGroup = new QGroupBox(tr("Confirmations:"), display);
    auto* confirmGroupLayout = new QVBoxLayout(confirmGroup);
    m_confirm = new QCheckBox(tr("Show when change serving method"), confirmGroup);
    m_confirm->setObjectName(QStringLiteral("confirmServingCheck"));
    m_confirm->setChecked(settings.confirmServingChange == 1);
    confirmGroupLayout->addWidget(m_confirm);
    displayLayout->addWidget(confirmGroup);
    displayLayout->addStretch(1);

    auto* nutrients = new QWidget(m_tabs);
    auto* nutrientsLayout = new QVBoxLayout(nutrients);
    nutrientsLayout->setContentsMargins(10, 10, 10, 10);
    nutrientsLayout->setSpacing(6);
    nutrientsLayout->addWidget(
        new QLabel(tr("Select nutrients to use and edit names:"), nutrients));
    m_nutrients = new CValuesList(nutrients);
    m_nutrients->setObjectName(QStringLiteral("nutrientsList"));
    m_nutrients->AddColumn(tr("Nutrient (unit)"), NutrientColumnWidth);
    m_nutrients->SetCheckBoxes(true);
    m_nutrients->SetNameEditRows(StandardNutrientCount, NutrientCount - 1);
    CNutrientNamesStore& names = m_doc->Db()->NutrientNames();
    for (int i = 0; i < NutrientCount; ++i) {
        const QString name = names.DisplayName(i);
        m_nutrients->AddRow({name});
        m_shownNames << name;
        m_nutrients->SetChecked(i, settings.nutrientSelected[size_t(i)] == 1);
    }
    nutrientsLayout->addWidget(m_nutrients, 1);

    m_tabs->addTab(display, tr("Display"));
    m_tabs->addTab(nutrients, tr("Nutrients"));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { m_nutrients->CloseEditor(); });
    resize(400, 520);
}

CFoodsPrefsDlg::~CFoodsPrefsDlg() {
    m_settings.preferencesListWidths[0] = m_nutrients->columnWidth(0);
}

int CFoodsPrefsDlg::CurrentTab() const {
    return m_tabs->currentIndex();
}

void CFoodsPrefsDlg::SetTab(int tab) {
    m_tabs->setCurrentIndex(tab);
}

void CFoodsPrefsDlg::OnOK() {
    m_nutrients->CloseEditor();
    CNutrientNamesStore& names = m_doc->Db()->NutrientNames();
    for (int i = 0; i < NutrientCount; ++i) {
        m_settings.nutrientSelected[size_t(i)] = m_nutrients->IsChecked(i) ? 1 : 0;
        // Only renamed rows are written: a long stored name is shown shortened, and
        // writing every row back would cut it for good.
        const QString name = m_nutrients->CellText(i, 0);
        if (IsUserDefinedNutrient(i) && name != m_shownNames.value(i))
            names.SetName(i, i, name);
    }
    m_settings.showFoodNamesInTree = m_showNames->isChecked() ? 1 : 0;
    m_settings.confirmServingChange = m_confirm->isChecked() ? 1 : 0;
    accept();
}

void CFoodsPrefsDlg::OnCancel() {
    m_nutrients->CloseEditor();
    CPocketDialog::OnCancel();
}
