#include "gui/profile/TargetsDlg.h"

#include "core/app/KelvraDietDoc.h"
#include "core/base/DatePickerFormat.h"
#include "core/base/Prompt.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/foods/NutrientTable.h"
#include "gui/widgets/NumberValidator.h"
#include "gui/widgets/ValuesList.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QDateEdit* MakeDatePicker(QWidget* parent, const char* name) {
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setDisplayFormat(DatePickerDisplayFormat());
    edit->setCalendarPopup(true);
    // A date is taken when it is complete, not at each typed digit of its year.
    edit->setKeyboardTracking(false);
    return edit;
}

// Stones too take a fraction as typed (it is then read as whole stones): dropping the
// point of "11.9" would make it 119.
QLineEdit* MakeNumberEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    MakeNumberField(edit);
    edit->setMinimumWidth(60);
    return edit;
}

} // namespace

CTargetsDlg::CTargetsDlg(QWidget* parent, CKelvraDietDoc* doc, CUserProfile& profile,
                         DietViewSettings& dietSettings)
    : CPocketDialog(parent), m_doc(doc), m_profile(profile), m_dietSettings(dietSettings),
      m_work(profile) {
    setWindowTitle(tr("Targets"));
    setObjectName(QStringLiteral("CTargetsDlg"));

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(6, 6, 6, 6);
    m_tabs = new QTabWidget(Content());
    m_tabs->setObjectName(QStringLiteral("targetsTabs"));
    layout->addWidget(m_tabs);
    m_tabs->addTab(MakeTargetsPage(), tr("Targets"));
    m_tabs->addTab(MakeNutrientsPage(), tr("Nutrients"));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { m_nutrients->CloseEditor(); });

    // The opening state: the energy from the copy's fields, and the targets that follow
    // from it unless the user keeps his own.
    m_updating = true;
    const TargetsTexts texts = RefreshTargets(m_work);
    RecalculateNutrientTargets(m_work);
    ShowDates();
    ShowWeights();
    ShowRate();
    m_dietType->setCurrentIndex(qBound(0, m_work.GetDietType(), DietTypeCount - 1));
    ShowTexts(texts);
    ShowNutrientValues();
    m_updating = false;

    resize(380, 460);
}

CTargetsDlg::~CTargetsDlg() {
    // An edit that has the focus reports the end of its editing while the widgets are
    // destroyed, when this object is no longer a targets dialog.
    for (QObject* sender : std::initializer_list<QObject*>{
             m_startWeight.first, m_startWeight.second, m_goalWeight.first, m_goalWeight.second,
             m_rate->lineEdit(), m_rate, m_startDate, m_goalDate})
        sender->disconnect(this);
}

void CTargetsDlg::AddWeightRow(QGridLayout* grid, int row, const char* label, const char* name,
                               WeightEdits& edits) {
    QWidget* page = grid->parentWidget();
    grid->addWidget(new QLabel(tr(label), page), row, 0);
    const QString base = QString::fromLatin1(name);
    edits.first = MakeNumberEdit(page, base + QStringLiteral("Edit"));
    edits.firstUnit = new QLabel(page);
    edits.firstUnit->setObjectName(base + QStringLiteral("Unit"));
    edits.second = MakeNumberEdit(page, base + QStringLiteral("Edit2"));
    edits.secondUnit = new QLabel(page);
    edits.secondUnit->setObjectName(base + QStringLiteral("Unit2"));
    grid->addWidget(edits.first, row, 1);
    grid->addWidget(edits.firstUnit, row, 2);
    grid->addWidget(edits.second, row, 3);
    grid->addWidget(edits.secondUnit, row, 4);
    // Taken when the edit is left or Enter is pressed: the goal date and the rate must not
    // follow each half-typed number (equal weights on the way would drop the rate).
    connect(edits.first, &QLineEdit::editingFinished, this, [this] { OnGoalChanged(); });
    connect(edits.second, &QLineEdit::editingFinished, this, [this] { OnGoalChanged(); });
}

QWidget* CTargetsDlg::MakeTargetsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("targetsPage"));
    auto* outer = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch(1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    int row = 0;

    grid->addWidget(new QLabel(tr("Start date:"), page), row, 0);
    m_startDate = MakeDatePicker(page, "startDateEdit");
    grid->addWidget(m_startDate, row++, 1, 1, 4);

    AddWeightRow(grid, row++, QT_TRANSLATE_NOOP("CTargetsDlg", "Start weight:"), "startWeight",
                 m_startWeight);
    AddWeightRow(grid, row++, QT_TRANSLATE_NOOP("CTargetsDlg", "Goal weight:"), "goalWeight",
                 m_goalWeight);

    m_rateLabel = new QLabel(RateLabelText(m_work.GetWeightUnit()), page);
    m_rateLabel->setObjectName(QStringLiteral("rateLabel"));
    grid->addWidget(m_rateLabel, row, 0);
    m_rate = new QComboBox(page);
    m_rate->setObjectName(QStringLiteral("rateCombo"));
    m_rate->setEditable(true);
    m_rate->setInsertPolicy(QComboBox::NoInsert);
    MakeNumberField(m_rate->lineEdit());
    for (int i = 0; i < RateChoiceCount; ++i)
        m_rate->addItem(RateChoiceText(i));
    grid->addWidget(m_rate, row++, 1, 1, 2);
    // A choice from the list is in the edit text by the time it is reported.
    connect(m_rate, &QComboBox::activated, this, [this] { OnGoalChanged(); });
    connect(m_rate->lineEdit(), &QLineEdit::editingFinished, this, [this] { OnGoalChanged(); });

    grid->addWidget(new QLabel(tr("Goal date:"), page), row, 0);
    m_goalDate = MakeDatePicker(page, "goalDateEdit");
    grid->addWidget(m_goalDate, row, 1, 1, 2);
    m_weeks = new QLabel(page);
    m_weeks->setObjectName(QStringLiteral("weeksText"));
    grid->addWidget(m_weeks, row++, 3, 1, 2);

    grid->addWidget(new QLabel(tr("Daily energy:"), page), row, 0);
    m_dailyEnergy = MakeNumberEdit(page, QStringLiteral("dailyEnergyEdit"));
    m_dailyEnergy->setReadOnly(true);
    grid->addWidget(m_dailyEnergy, row, 1);
    m_energyUnit = new QLabel(page);
    m_energyUnit->setObjectName(QStringLiteral("energyUnitText"));
    grid->addWidget(m_energyUnit, row++, 2);

    grid->addWidget(new QLabel(tr("Diet type:"), page), row, 0);
    m_dietType = new QComboBox(page);
    m_dietType->setObjectName(QStringLiteral("dietTypeCombo"));
    for (int type = 0; type < DietTypeCount; ++type)
        m_dietType->addItem(DietTypeText(type));
    grid->addWidget(m_dietType, row++, 1, 1, 4);
    connect(m_dietType, &QComboBox::activated, this, [this](int type) { OnDietTypeChosen(type); });

    connect(m_startDate, &QDateEdit::dateChanged, this, [this] { OnStartDateChanged(); });
    connect(m_goalDate, &QDateEdit::dateChanged, this, [this] { OnGoalDateChanged(); });
    return page;
}

QWidget* CTargetsDlg::MakeNutrientsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("nutrientsPage"));
    auto* layout = new QVBoxLayout(page);
    m_nutrients = new CValuesList(page);
    m_nutrients->setObjectName(QStringLiteral("targetsList"));
    int nutrientWidth = 0;
    int valueWidth = 0;
    TargetsListColumnWidths(m_work, nutrientWidth, valueWidth);
    m_nutrients->AddColumn(tr("Nutrient (unit)"), nutrientWidth);
    m_nutrients->AddColumn(tr("Value"), valueWidth, Qt::AlignRight);
    m_nutrients->SetNumberColumn(1);

    CNutrientNamesStore* names = m_doc && m_doc->Db() ? &m_doc->Db()->NutrientNames() : nullptr;
    for (int i = 0; i < NutrientCount; ++i) {
        if (m_dietSettings.m_nutrientDisplayed[i] != 1)
            continue;
        QString name;
        if (names)
            name = names->DisplayName(i);
        else if (i == NutrientIndex::Energy)
            name = EnergyDisplayName(EnergyUnitWord(m_work.GetEnergyUnit()));
        else
            name = DefaultNutrientName(i);
        m_nutrients->AddRow({name, QString()});
        m_rowNutrient.push_back(i);
        m_shownValues.append(QString());
        m_badValues.push_back(false);
    }
    layout->addWidget(m_nutrients, 1);
    return page;
}

void CTargetsDlg::TakeOverFields() {
    m_nutrients->CloseEditor();
    const int unit = m_work.GetWeightUnit();
    // A text once taken counts as shown: typing back the text first shown must be taken
    // too, not mistaken for the untouched value.
    // A text that holds no weight or rate the dialog can take stays as typed, and OK names
    // its field.
    auto takeWeight = [unit](WeightEdits& edits, double current) {
        if (edits.first->text() == edits.shownFirst && edits.second->text() == edits.shownSecond)
            return current;
        edits.shownFirst = edits.first->text();
        edits.shownSecond = edits.second->text();
        const std::optional<double> typed =
            TypedWeight(edits.first->text(), edits.second->text(), unit);
        edits.bad = !typed;
        return typed.value_or(current);
    };
    m_work.SetStartWeight(takeWeight(m_startWeight, m_work.GetStartWeight()));
    m_work.SetGoalWeight(takeWeight(m_goalWeight, m_work.GetGoalWeight()));
    if (m_rate->currentText() != m_shownRate) {
        m_shownRate = m_rate->currentText();
        const std::optional<double> typed = TypedRate(m_shownRate, unit);
        m_rateBad = !typed;
        if (typed)
            m_work.SetWeeklyRate(*typed);
    }
    m_work.SetStartDate(m_startDate->date());
    m_work.SetGoalDate(m_goalDate->date());
    for (size_t row = 0; row < m_rowNutrient.size(); ++row) {
        const QString text = m_nutrients->CellText(int(row), 1);
        if (text != m_shownValues[qsizetype(row)]) {
            m_shownValues[qsizetype(row)] = text;
            m_badValues[row] =
                !ReadNumberInRange(text, MinTypedNutrientValue, MaxTypedNutrientValue);
            if (!m_badValues[row])
                m_work.SetTarget(m_rowNutrient[row],
                                 TargetFromText(text, m_rowNutrient[row], m_work.GetEnergyUnit()));
        }
    }
    // The daily energy shown is not read back: it is computed, and its rounded text would
    // replace the computed value.
}

void CTargetsDlg::ShowWeight(WeightEdits& edits, double kg) {
    const WeightEditTexts texts =
        WeightToEdits(kg, m_work.GetWeightUnit(), m_work.NumberFormatter());
    edits.first->setText(texts.first);
    edits.firstUnit->setText(texts.firstUnit);
    edits.second->setText(texts.second);
    edits.secondUnit->setText(texts.secondUnit);
    edits.second->setVisible(texts.twoEdits);
    edits.secondUnit->setVisible(texts.twoEdits);
    edits.shownFirst = texts.first;
    edits.shownSecond = texts.second;
}

void CTargetsDlg::ShowWeights() {
    ShowWeight(m_startWeight, m_work.GetStartWeight());
    ShowWeight(m_goalWeight, m_work.GetGoalWeight());
}

void CTargetsDlg::ShowRate() {
    if (m_rateBad)
        return; // the typed text stays for OK to name
    m_shownRate =
        RateToEdit(m_work.GetWeeklyRate(), m_work.GetWeightUnit(), m_work.NumberFormatter());
    const bool was = m_updating;
    m_updating = true;
    m_rate->setEditText(m_shownRate);
    m_updating = was;
}

void CTargetsDlg::ShowDates() {
    const bool was = m_updating;
    m_updating = true;
    m_startDate->setDate(m_work.GetStartDate());
    m_goalDate->setDate(m_work.GetGoalDate());
    m_updating = was;
}

void CTargetsDlg::ShowTexts(const TargetsTexts& texts) {
    m_dailyEnergy->setText(texts.dailyEnergy);
    m_energyUnit->setText(texts.energyUnit);
    m_weeks->setText(texts.weeks);
}

void CTargetsDlg::ShowNutrientValues() {
    for (size_t row = 0; row < m_rowNutrient.size(); ++row) {
        if (m_badValues[row])
            continue; // the typed text stays for OK to name
        const QString text = TargetToText(m_work, m_rowNutrient[row]);
        m_nutrients->SetCellText(int(row), 1, text);
        m_shownValues[qsizetype(row)] = text;
    }
}

void CTargetsDlg::OnStartDateChanged() {
    if (m_updating)
        return;
    TakeOverFields();
    const TargetsTexts texts = TargetsStartDateChanged(m_work);
    ShowDates();
    ShowRate();
    ShowTexts(texts);
    ShowNutrientValues();
}

void CTargetsDlg::OnGoalDateChanged() {
    if (m_updating)
        return;
    TakeOverFields();
    const TargetsTexts texts = TargetsGoalDateChanged(m_work);
    ShowDates();
    ShowRate();
    ShowTexts(texts);
    ShowNutrientValues();
}

void CTargetsDlg::OnGoalChanged() {
    if (m_updating)
        return;
    TakeOverFields();
    const TargetsTexts texts = TargetsGoalChanged(m_work);
    ShowDates();
    ShowRate();
    ShowTexts(texts);
    ShowNutrientValues();
}

void CTargetsDlg::OnDietTypeChosen(int type) {
    if (m_updating)
        return;
    m_work.SetDietType(type);
    OnGoalChanged();
}

bool CTargetsDlg::GoalTextsChanged() const {
    auto changed = [](const WeightEdits& edits) {
        return edits.first->text() != edits.shownFirst || edits.second->text() != edits.shownSecond;
    };
    return changed(m_startWeight) || changed(m_goalWeight) || m_rate->currentText() != m_shownRate;
}

void CTargetsDlg::OnOK() {
    // A weight or rate still being typed is taken as leaving its edit takes it, so that
    // the goal date and the energy checked below follow it.
    if (GoalTextsChanged())
        OnGoalChanged();
    const QList<int> widths = m_nutrients->ColumnWidths();
    for (int slot = 0; slot < int(widths.size()); ++slot)
        m_work.SetColumnWidth(slot, widths[slot]);
    TakeOverFields();
    const QString bad = BadFieldMessage();
    if (!bad.isEmpty()) {
        Prompt().Message(bad);
        return;
    }
    const TargetsAcceptResult result = AcceptTargets(m_work);
    if (!result.accepted) {
        // Back to the field the message is about.
        m_tabs->setCurrentIndex(TargetsPage);
        if (result.message == QCoreApplication::translate("Targets", StartWeightMessage))
            m_startWeight.first->setFocus();
        else if (result.message == QCoreApplication::translate("Targets", GoalWeightMessage))
            m_goalWeight.first->setFocus();
        else
            m_goalDate->setFocus();
        Prompt().Message(result.message, result.icon);
        return;
    }
    if (!result.message.isEmpty())
        Prompt().Message(result.message, result.icon);
    m_profile = m_work;
    accept();
}

QString CTargetsDlg::BadFieldMessage() {
    if (m_startWeight.bad || m_goalWeight.bad || m_rateBad) {
        m_tabs->setCurrentIndex(TargetsPage);
        if (m_startWeight.bad) {
            m_startWeight.first->setFocus();
            return QCoreApplication::translate("Targets", StartWeightMessage);
        }
        if (m_goalWeight.bad) {
            m_goalWeight.first->setFocus();
            return QCoreApplication::translate("Targets", GoalWeightMessage);
        }
        m_rate->setFocus();
        return QCoreApplication::translate("Targets", RateMessage);
    }
    for (size_t row = 0; row < m_badValues.size(); ++row) {
        // Also a stored target that no one typed: a damaged record may hold any number.
        const int nutrient = m_rowNutrient[row];
        const double shown =
            DisplayedNutrientValue(nutrient, m_work.GetTarget(nutrient), m_work.GetEnergyUnit());
        if (m_badValues[row] ||
            !(shown >= MinTypedNutrientValue && shown <= MaxTypedNutrientValue)) {
            m_tabs->setCurrentIndex(NutrientsPage);
            m_nutrients->FocusCell(int(row), 1);
            return NutrientValueMessage(m_nutrients->CellText(int(row), 0));
        }
    }
    return QString();
}

void CTargetsDlg::OnCancel() {
    m_nutrients->CloseEditor();
    CPocketDialog::OnCancel();
}
