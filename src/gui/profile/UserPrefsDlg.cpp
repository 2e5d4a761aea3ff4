#include "gui/profile/UserPrefsDlg.h"

#include "core/app/KelvraDietDoc.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/foods/NutrientTable.h"
#include "gui/widgets/Translations.h"
#include "gui/widgets/ValuesList.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kNutrientColumnWidth = 230;

// The tab images: a ruler for the display units, a leaf for the nutrients.
QIcon DisplayTabIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(QColor(240, 200, 90));
    painter.drawRect(1, 5, 14, 6);
    for (int x = 3; x < 15; x += 3)
        painter.drawLine(x, 5, x, x % 2 ? 8 : 7);
    return QIcon(pixmap);
}

QIcon NutrientsTabIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 110, 40), 1));
    painter.setBrush(QColor(90, 180, 80));
    QPainterPath leaf;
    leaf.moveTo(2, 14);
    leaf.cubicTo(2, 4, 8, 1, 14, 2);
    leaf.cubicTo(14, 9, 9, 14, 2, 14);
    painter.drawPath(leaf);
    painter.drawLine(QPointF(3, 13), QPointF(10, 6));
    return QIcon(pixmap);
}

QComboBox* AddChoice(QGridLayout* grid, QWidget* parent, int row, const char* label,
                     const char* objectName, const QStringList& choices, int current) {
    grid->addWidget(new QLabel(QCoreApplication::translate("CUserPrefsDlg", label), parent), row,
                    0);
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(objectName));
    combo->addItems(choices);
    combo->setCurrentIndex(qBound(0, current, int(choices.size()) - 1));
    grid->addWidget(combo, row, 1);
    return combo;
}

} // namespace

CUserPrefsDlg::CUserPrefsDlg(QWidget* parent, CKelvraDietDoc* doc, CUserProfile& profile,
                             DietViewSettings* dietSettings, int firstPage)
    : CPocketDialog(parent), m_doc(doc), m_profile(profile), m_dietSettings(dietSettings) {
    setWindowTitle(tr("User preferences"));
    setObjectName(QStringLiteral("CUserPrefsDlg"));

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(6, 6, 6, 6);
    m_tabs = new QTabWidget(Content());
    m_tabs->setObjectName(QStringLiteral("prefsTabs"));
    m_tabs->setIconSize(QSize(16, 16));
    layout->addWidget(m_tabs);

    m_tabs->addTab(MakeDisplayPage(), DisplayTabIcon(), tr("Display"));
    if (m_dietSettings)
        m_tabs->addTab(MakeNutrientsPage(), NutrientsTabIcon(), tr("Nutrients"));
    m_tabs->setCurrentIndex(qBound(0, firstPage, m_tabs->count() - 1));
    // A name being typed goes into its row before the other page is shown.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { EndCellEdit(); });

    resize(360, 440);
}

QWidget* CUserPrefsDlg::MakeDisplayPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("displayPage"));
    auto* layout = new QVBoxLayout(page);
    auto* prompt = new QLabel(tr("Display preferences:"), page);
    layout->addWidget(prompt);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    m_heightUnit = AddChoice(grid, page, 0, QT_TRANSLATE_NOOP("CUserPrefsDlg", "Height units:"),
                             "heightUnitCombo", {tr("Feet/inches"), tr("Centimeters")},
                             m_profile.GetHeightUnit());
    m_weightUnit = AddChoice(grid, page, 1, QT_TRANSLATE_NOOP("CUserPrefsDlg", "Weight units:"),
                             "weightUnitCombo", {tr("Pounds"), tr("Kilograms"), tr("St.&Pounds")},
                             m_profile.GetWeightUnit());
    m_energyUnit = AddChoice(grid, page, 2, QT_TRANSLATE_NOOP("CUserPrefsDlg", "Energy units:"),
                             "energyUnitCombo", {QStringLiteral("kcal"), QStringLiteral("kJ")},
                             m_profile.GetEnergyUnit());
    QStringList places;
    for (int d = MinDecimalPlaces; d <= MaxDecimalPlaces; ++d)
        places << QString::number(d);
    m_decimals = AddChoice(grid, page, 3, QT_TRANSLATE_NOOP("CUserPrefsDlg", "Decimal places:"),
                           "decimalsCombo", places, m_profile.GetDecimalPlaces());
    // The stored codes of the language choices, in the order shown.
    const QStringList languages = LanguageChoices();
    m_language =
        AddChoice(grid, page, 4, QT_TRANSLATE_NOOP("CUserPrefsDlg", "Language:"), "languageCombo",
                  {tr("System default"), QStringLiteral("English"), QStringLiteral("Deutsch")},
                  int(std::max<qsizetype>(0, languages.indexOf(StoredLanguageChoice()))));
    auto* restart = new QLabel(tr("The language changes at the next start."), page);
    restart->setObjectName(QStringLiteral("languageNote"));
    restart->setWordWrap(true);
    grid->addWidget(restart, 5, 0, 1, 2);
    layout->addStretch(1);
    return page;
}

QWidget* CUserPrefsDlg::MakeNutrientsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("nutrientsPage"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Select nutrients to display:"), page));

    m_nutrients = new CValuesList(page);
    m_nutrients->setObjectName(QStringLiteral("nutrientsList"));
    m_nutrients->AddColumn(tr("Nutrient (unit)"), kNutrientColumnWidth);
    m_nutrients->SetCheckBoxes(true);
    m_nutrients->SetNameEditRows(NutrientIndex::UserDefined1, NutrientIndex::UserDefined20);

    CNutrientNamesStore* names = m_doc && m_doc->Db() ? &m_doc->Db()->NutrientNames() : nullptr;
    for (int i = 0; i < NutrientCount; ++i) {
        QString name;
        // Energy is named with the unit chosen on the Display page (a volume whose profile
        // never set its unit stores the name without one).
        if (i == NutrientIndex::Energy)
            name = EnergyDisplayName(EnergyUnitWord(m_profile.GetEnergyUnit()));
        else if (names)
            name = names->DisplayName(i);
        else
            name = DefaultNutrientName(i);
        m_shownNames << name;
        const int row = m_nutrients->AddRow({name});
        m_nutrients->SetChecked(row, m_dietSettings->m_nutrientDisplayed[i] == 1);
    }
    layout->addWidget(m_nutrients, 1);
    connect(m_energyUnit, &QComboBox::currentIndexChanged, m_nutrients, [this](int unit) {
        m_nutrients->SetCellText(NutrientIndex::Energy, 0, EnergyDisplayName(EnergyUnitWord(unit)));
    });
    return page;
}

void CUserPrefsDlg::EndCellEdit() {
    if (m_nutrients)
        m_nutrients->CloseEditor();
}

void CUserPrefsDlg::resizeEvent(QResizeEvent* event) {
    CPocketDialog::resizeEvent(event);
    if (m_nutrients && m_nutrients->currentIndex().isValid())
        m_nutrients->scrollTo(m_nutrients->currentIndex());
}

void CUserPrefsDlg::OnOK() {
    EndCellEdit();
    if (m_dietSettings && m_nutrients) {
        CNutrientNamesStore* names = m_doc && m_doc->Db() ? &m_doc->Db()->NutrientNames() : nullptr;
        for (int i = 0; i < NutrientCount; ++i) {
            m_dietSettings->m_nutrientDisplayed[i] = m_nutrients->IsChecked(i) ? 1 : 0;
            if (!names || !IsUserDefinedNutrient(i))
                continue;
            // Only renamed rows are written: a long stored name is shown shortened, and
            // writing the shortened form back would cut the stored one.
            const QString name = m_nutrients->CellText(i, 0);
            if (name != m_shownNames.value(i))
                names->SetName(i, i, name);
        }
    }
    m_profile.SetHeightUnit(m_heightUnit->currentIndex());
    m_profile.SetWeightUnit(m_weightUnit->currentIndex());
    m_profile.SetEnergyUnit(m_energyUnit->currentIndex());
    m_profile.SetDecimalPlaces(m_decimals->currentIndex() + MinDecimalPlaces);
    if (m_language)
        StoreLanguageChoice(LanguageChoices().value(m_language->currentIndex()));
    if (m_doc && m_doc->Db())
        m_doc->Db()->NutrientNames().EnergyNameUpdate(EnergyUnitName(m_profile.GetEnergyUnit()));
    accept();
}

void CUserPrefsDlg::OnCancel() {
    EndCellEdit();
    CPocketDialog::OnCancel();
}
