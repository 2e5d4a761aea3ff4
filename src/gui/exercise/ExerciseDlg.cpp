#include "gui/exercise/ExerciseDlg.h"

#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/exercise/ExercisesViewSettings.h"
#include "core/exercise/ExlibStore.h"
#include "core/profile/ProfileStore.h"
#include "core/profile/UserProfile.h"
#include "core/weight/WeightLog.h"
#include "gui/foods/FindFoodDlg.h"
#include "gui/widgets/ComboWidth.h"

#include <QComboBox>
#include <QCompleter>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
const char* const kNotFound = QT_TRANSLATE_NOOP("CExerciseDlg", "Exercise not found.");
const char* const kCannotLoad = QT_TRANSLATE_NOOP("CExerciseDlg", "Cannot load exercise.");

// The hours and minutes boxes accept typed numbers of up to 3 characters.
constexpr int kDurationBoxChars = 3;
constexpr int kEnergyBoxChars = 8;

QComboBox* MakePickCombo(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    combo->completer()->setCompletionMode(QCompleter::PopupCompletion);
    combo->lineEdit()->setMaxLength(CExerciseEntry::MaxTextChars * 2);
    KeepComboWidthToItsField(combo);
    return combo;
}

QComboBox* MakeDurationCombo(QWidget* parent, const QString& name, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->lineEdit()->setMaxLength(kDurationBoxChars);
    combo->lineEdit()->setValidator(new QIntValidator(0, 999, combo));
    combo->setMinimumContentsLength(3);
    return combo;
}
} // namespace

FindFoodTerms ExerciseFindTerms(const ExercisesViewSettings& settings) {
    return {settings.m_findName, settings.m_findType1, settings.m_findType2, settings.m_findType3};
}

void StoreExerciseFindTerms(const FindFoodTerms& terms, ExercisesViewSettings& settings) {
    settings.m_findName = terms.name;
    settings.m_findType1 = terms.type1;
    settings.m_findType2 = terms.type2;
    settings.m_findType3 = terms.type3;
}

CExerciseDlg::CExerciseDlg(QWidget* parent, CKelvraDietDoc* doc, ExercisesViewSettings& settings,
                           CExerciseEntry& entry)
    : CPocketDialog(parent), m_doc(doc), m_settings(settings), m_entry(entry),
      m_date(entry.GetDate()), m_rescale(EnergyRescale::ForEntry(entry)) {
    setWindowTitle(tr("Edit exercise"));
    setObjectName(QStringLiteral("CExerciseDlg"));
    if (m_doc)
        m_weight = m_doc->UserProfile().GetStartWeight();

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(new QLabel(tr("Edit exercise:"), Content()));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto addRow = [&](int row, const QString& label, QWidget* buddy, QLayout* fields) {
        auto* caption = new QLabel(label, Content());
        caption->setBuddy(buddy);
        grid->addWidget(caption, row, 0);
        if (fields)
            grid->addLayout(fields, row, 1);
        else
            grid->addWidget(buddy, row, 1);
    };

    m_timeEdit = new QTimeEdit(Content());
    m_timeEdit->setObjectName(QStringLiteral("timeEdit"));
    m_timeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_timeEdit->setTime(m_entry.GetTime());
    addRow(0, tr("T&ime:"), m_timeEdit, nullptr);

    m_categoryCombo = new QComboBox(Content());
    m_categoryCombo->setObjectName(QStringLiteral("categoryCombo"));
    KeepComboWidthToItsField(m_categoryCombo);
    addRow(1, tr("&Category:"), m_categoryCombo, nullptr);
    m_nameCombo = MakePickCombo(Content(), QStringLiteral("nameCombo"));
    addRow(2, tr("&Name:"), m_nameCombo, nullptr);
    m_typeCombo = MakePickCombo(Content(), QStringLiteral("typeCombo"));
    addRow(3, tr("T&ype:"), m_typeCombo, nullptr);

    QStringList hours;
    for (int h = 0; h <= 23; ++h)
        hours << QString::number(h);
    QStringList minutes;
    for (int m = 0; m <= 55; m += 5)
        minutes << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    m_hoursCombo = MakeDurationCombo(Content(), QStringLiteral("hoursCombo"), hours);
    m_minutesCombo = MakeDurationCombo(Content(), QStringLiteral("minutesCombo"), minutes);
    auto* duration = new QHBoxLayout;
    duration->addWidget(m_hoursCombo);
    duration->addWidget(new QLabel(tr("hrs"), Content()));
    duration->addWidget(m_minutesCombo);
    duration->addWidget(new QLabel(tr("mins"), Content()));
    duration->addStretch(1);
    addRow(4, tr("E&x. time:"), m_hoursCombo, duration);

    m_energyEdit = new QLineEdit(Content());
    m_energyEdit->setObjectName(QStringLiteral("energyEdit"));
    m_energyEdit->setMaxLength(kEnergyBoxChars);
    auto* validator = new QDoubleValidator(0.0, 99999999.0, MaxDecimalPlaces, m_energyEdit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    m_energyEdit->setValidator(validator);
    m_unitLabel = new QLabel(EnergyUnitName(EnergyUnit()), Content());
    m_unitLabel->setObjectName(QStringLiteral("unitLabel"));
    auto* energy = new QHBoxLayout;
    energy->addWidget(m_energyEdit, 1);
    energy->addWidget(m_unitLabel);
    addRow(5, tr("Total &energy burned:"), m_energyEdit, energy);
    layout->addStretch(1);

    QPushButton* find =
        AddBarButton(tr("Find..."), tr("Find exercise"), QStringLiteral("findButton"));
    QPushButton* findNext =
        AddBarButton(tr("Find next"), tr("Find next exercise"), QStringLiteral("findNextButton"));
    connect(find, &QPushButton::clicked, this, &CExerciseDlg::FindExercise);
    connect(findNext, &QPushButton::clicked, this, &CExerciseDlg::FindNextExercise);

    // Opening.
    CDietDb* db = m_doc ? m_doc->Db() : nullptr;
    if (db)
        db->Categories().BuildCategoryList(CategoryKind::Exercises, m_categories);
    for (int i = 0; i < m_categories.Count(); ++i)
        m_categoryCombo->addItem(m_categories.NameAt(i), i);
    const int current = m_categories.IndexOfName(m_entry.GetCategoryName());
    m_categoryCombo->setCurrentIndex(current >= 0 ? current : (m_categories.IsEmpty() ? -1 : 0));
    FillNames();
    m_nameCombo->setEditText(m_entry.GetName());
    FillTypes();
    m_typeCombo->setEditText(m_entry.GetType());
    const int whole = TruncateToInt(m_entry.GetDuration());
    m_hoursCombo->setEditText(QString::number(whole / 60));
    m_minutesCombo->setEditText(QString::number(whole % 60));
    m_energyEdit->setText(StoredEnergyText(m_entry.GetEnergy(), EnergyUnit()));
    if (db && m_doc->Db()->Profiles().IsProfileOpen())
        m_weight = db->WeightLog().GetWeightOnDate(m_date, m_weight);

    connect(m_categoryCombo, &QComboBox::activated, this, &CExerciseDlg::OnCategoryChosen);
    connect(m_nameCombo, &QComboBox::activated, this, &CExerciseDlg::OnNameChosen);
    connect(m_typeCombo, &QComboBox::activated, this, &CExerciseDlg::OnTypeChosen);
    // A name typed without choosing it from the list still offers its types.
    connect(m_nameCombo->lineEdit(), &QLineEdit::editingFinished, this, &CExerciseDlg::FillTypes);
    for (QComboBox* box : {m_hoursCombo, m_minutesCombo}) {
        connect(box, &QComboBox::activated, this, &CExerciseDlg::Recompute);
        connect(box->lineEdit(), &QLineEdit::textEdited, this, &CExerciseDlg::Recompute);
    }

    setTabOrder(m_timeEdit, m_categoryCombo);
    setTabOrder(m_categoryCombo, m_nameCombo);
    setTabOrder(m_nameCombo, m_typeCombo);
    setTabOrder(m_typeCombo, m_hoursCombo);
    setTabOrder(m_hoursCombo, m_minutesCombo);
    setTabOrder(m_minutesCombo, m_energyEdit);
    (m_entry.GetName().isEmpty() ? static_cast<QWidget*>(m_categoryCombo) : m_minutesCombo)
        ->setFocus();
    resize(420, 330);
}

int CExerciseDlg::EnergyUnit() const {
    return m_doc ? m_doc->UserProfile().GetEnergyUnit() : EnergyKcal;
}

void CExerciseDlg::FillNames() {
    const QString typed = m_nameCombo->currentText();
    m_nameCombo->clear();
    const int index = m_categoryCombo->currentIndex();
    if (m_doc && m_doc->Db() && index >= 0) {
        QString previous;
        bool first = true;
        for (const ExlibListEntry& entry :
             m_doc->Db()->Exlib().ReadExlibList(m_categories.IdAt(index))) {
            if (!first && entry.name == previous)
                continue;
            m_nameCombo->addItem(entry.name);
            previous = entry.name;
            first = false;
        }
    }
    m_nameCombo->setEditText(typed);
}

void CExerciseDlg::FillTypes() {
    // The types of the chosen category's exercises of the name in the Name box.
    const QString typed = m_typeCombo->currentText();
    m_typeCombo->clear();
    m_typePositions.clear();
    const int index = m_categoryCombo->currentIndex();
    const QString name = m_nameCombo->currentText().trimmed();
    if (m_doc && m_doc->Db() && index >= 0 && !name.isEmpty()) {
        for (const ExlibListEntry& entry :
             m_doc->Db()->Exlib().ReadExlibList(m_categories.IdAt(index), name)) {
            if (entry.type.isEmpty())
                continue;
            m_typeCombo->addItem(entry.type);
            m_typePositions.push_back(entry.position);
        }
    }
    m_typeCombo->setEditText(typed);
}

void CExerciseDlg::ResetDurationAndEnergy() {
    m_hoursCombo->setEditText(QStringLiteral("0"));
    m_minutesCombo->setEditText(QString::number(PickedMinutes));
    m_energyEdit->clear();
}

void CExerciseDlg::OnCategoryChosen(int index) {
    if (index < 0)
        return;
    m_rescale = EnergyRescale();
    // The exercise picked before belongs to another choice now: its energy no longer counts.
    m_picked.Clear();
    m_entry.Clear();
    m_entry.SetCategoryName(m_categories.NameAt(index));
    m_nameCombo->setEditText(QString());
    m_typeCombo->setEditText(QString());
    ResetDurationAndEnergy();
    FillNames();
    FillTypes();
    m_nameCombo->setFocus();
}

void CExerciseDlg::OnNameChosen(int index) {
    if (index < 0)
        return;
    m_rescale = EnergyRescale();
    m_picked.Clear();
    const QString category = m_entry.GetCategoryName();
    m_entry.Clear();
    m_entry.SetCategoryName(category);
    m_entry.SetName(m_nameCombo->itemText(index));
    m_nameCombo->setEditText(m_nameCombo->itemText(index));
    m_typeCombo->setEditText(QString());
    ResetDurationAndEnergy();
    FillTypes();
    m_typeCombo->setFocus();
}

void CExerciseDlg::OnTypeChosen(int index) {
    if (index < 0 || index >= int(m_typePositions.size()))
        return;
    m_rescale = EnergyRescale();
    TakeLibraryExercise(m_typePositions[size_t(index)]);
}

bool CExerciseDlg::TakeLibraryExercise(int pos) {
    if (!m_doc || !m_doc->Db())
        return false;
    CExlibRecord exercise;
    if (!m_doc->Db()->Exlib().ReadExlibRecord(pos, exercise))
        return false;
    m_picked = exercise;
    Recompute();
    m_nameCombo->setEditText(m_picked.GetName());
    FillTypes();
    m_typeCombo->setEditText(m_picked.GetType());
    return true;
}

void CExerciseDlg::Recompute() {
    const int minutes =
        DurationFromBoxes(m_hoursCombo->currentText(), m_minutesCombo->currentText());
    m_energyEdit->setText(ComputedEnergyText(
        ExerciseEnergyFor(m_picked, m_rescale, minutes, m_weight), EnergyUnit()));
}

void CExerciseDlg::FindExercise() {
    CFindFoodDlg dlg(this, ExerciseFindTerms(m_settings), tr(FindPrompt));
    dlg.setWindowTitle(tr("Find exercise"));
    if (dlg.exec() != QDialog::Accepted)
        return;
    StoreExerciseFindTerms(dlg.Terms(), m_settings);
    Search(0);
}

void CExerciseDlg::FindNextExercise() {
    if (m_settings.m_findName.isEmpty()) {
        FindExercise();
        return;
    }
    Search(m_findNext);
}

void CExerciseDlg::Search(int start) {
    if (!m_doc || !m_doc->Db())
        return;
    const FindFoodTerms terms = ExerciseFindTerms(m_settings);
    const int pos = m_doc->Db()->Exlib().FindExlibNext(start, terms.name, terms.type1, terms.type2,
                                                       terms.type3);
    if (pos < 0) {
        Prompt().Message(tr(kNotFound));
        return;
    }
    CExlibRecord exercise;
    if (!m_doc->Db()->Exlib().ReadExlibRecord(pos, exercise)) {
        Prompt().Message(tr(kCannotLoad));
        return;
    }
    m_rescale = EnergyRescale();
    const int category = m_categories.IndexOfId(exercise.GetCategoryId());
    if (category >= 0)
        m_categoryCombo->setCurrentIndex(category);
    FillNames();
    m_findNext = pos + 1;
    TakeLibraryExercise(pos);
}

void CExerciseDlg::OnOK() {
    ExerciseDlgFields fields;
    fields.date = m_date;
    fields.time = m_timeEdit->time();
    const int index = m_categoryCombo->currentIndex();
    if (index >= 0 && index < m_categories.Count())
        fields.categoryName = m_categories.NameAt(index);
    fields.name = m_nameCombo->currentText();
    fields.type = m_typeCombo->currentText();
    fields.hours = m_hoursCombo->currentText();
    fields.minutes = m_minutesCombo->currentText();
    fields.energy = m_energyEdit->text();
    ExerciseField fault = ExerciseField::None;
    const QString problem = ApplyExerciseFields(fields, EnergyUnit(), m_entry, &fault);
    if (!problem.isEmpty()) {
        // Back to the field the message is about.
        (fault == ExerciseField::Type ? m_typeCombo : m_nameCombo)->setFocus();
        Prompt().Message(problem);
        return;
    }
    accept();
}
