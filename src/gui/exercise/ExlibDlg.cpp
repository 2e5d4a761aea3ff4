#include "gui/exercise/ExlibDlg.h"

#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/exercise/ExerciseCalc.h"
#include "core/exercise/ExlibRecord.h"
#include "core/exercise/ExlibStore.h"
#include "core/exercise/ExlibViewSettings.h"
#include "core/profile/UserProfile.h"
#include "gui/widgets/ComboWidth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CExlibDlg::CExlibDlg(QWidget* parent, CKelvraDietDoc* doc, ExlibViewSettings& settings,
                     CExlibRecord& exercise)
    : CPocketDialog(parent), m_doc(doc), m_settings(settings), m_exercise(exercise) {
    setWindowTitle(tr("Edit exlib"));
    setObjectName(QStringLiteral("CExlibDlg"));

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(new QLabel(tr("Edit exercise:"), Content()));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto addRow = [&](int row, const QString& label, QWidget* field) {
        auto* caption = new QLabel(label, Content());
        caption->setBuddy(field);
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
    };
    m_categoryCombo = new QComboBox(Content());
    m_categoryCombo->setObjectName(QStringLiteral("categoryCombo"));
    KeepComboWidthToItsField(m_categoryCombo);
    addRow(0, tr("&Category:"), m_categoryCombo);

    m_nameCombo = new QComboBox(Content());
    m_nameCombo->setObjectName(QStringLiteral("nameCombo"));
    KeepComboWidthToItsField(m_nameCombo);
    m_nameCombo->setEditable(true);
    m_nameCombo->setInsertPolicy(QComboBox::NoInsert);
    m_nameCombo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    m_nameCombo->completer()->setCompletionMode(QCompleter::PopupCompletion);
    m_nameCombo->lineEdit()->setMaxLength(CExlibRecord::MaxTextLength);
    addRow(1, tr("&Name:"), m_nameCombo);

    m_typeEdit = new QLineEdit(Content());
    m_typeEdit->setObjectName(QStringLiteral("typeEdit"));
    m_typeEdit->setMaxLength(CExlibRecord::MaxTextLength);
    addRow(2, tr("&Type:"), m_typeEdit);

    auto* energyRow = new QHBoxLayout;
    m_energyEdit = new QLineEdit(Content());
    m_energyEdit->setObjectName(QStringLiteral("energyEdit"));
    auto* validator = new QDoubleValidator(0.0, 1e9, MaxDecimalPlaces, m_energyEdit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c()); // the formatter writes '.'
    m_energyEdit->setValidator(validator);
    m_unitLabel = new QLabel(Content());
    m_unitLabel->setObjectName(QStringLiteral("unitLabel"));
    m_unitLabel->setMinimumWidth(60);
    m_metCheck = new QCheckBox(tr("&MET"), Content());
    m_metCheck->setObjectName(QStringLiteral("metCheck"));
    energyRow->addWidget(m_energyEdit, 1);
    energyRow->addWidget(m_unitLabel);
    energyRow->addWidget(m_metCheck);
    auto* energyCaption = new QLabel(tr("&Energy:"), Content());
    energyCaption->setBuddy(m_energyEdit);
    grid->addWidget(energyCaption, 3, 0);
    grid->addLayout(energyRow, 3, 1);
    layout->addStretch(1);

    // Opening: the record's own position first, so that OK can tell it from a duplicate.
    CDietDb* db = m_doc ? m_doc->Db() : nullptr;
    if (db) {
        m_ownPosition = ExlibOwnPosition(db->Exlib(), m_exercise);
        db->Categories().BuildCategoryList(CategoryKind::Exercises, m_categories);
    }
    for (int i = 0; i < m_categories.Count(); ++i)
        m_categoryCombo->addItem(m_categories.NameAt(i), i);
    const int current = m_categories.IndexOfId(m_exercise.GetCategoryId());
    m_categoryCombo->setCurrentIndex(current >= 0 ? current : (m_categories.IsEmpty() ? -1 : 0));
    FillNames();
    m_nameCombo->setEditText(m_exercise.GetName());
    m_typeEdit->setText(m_exercise.GetType());

    const CNumberFormatter formatter =
        m_doc ? m_doc->UserProfile().NumberFormatter() : CNumberFormatter();
    const ExlibEnergyField energy =
        ExlibEnergyOnOpen(m_exercise, m_settings.m_metDefault, EnergyUnit(), formatter);
    m_energyEdit->setText(energy.text);
    m_metCheck->setChecked(energy.met);
    m_unitLabel->setText(energy.unitLabel);

    connect(m_categoryCombo, &QComboBox::activated, this, &CExlibDlg::OnCategoryChosen);
    connect(m_nameCombo, &QComboBox::activated, this,
            [this](int index) { m_exercise.SetName(m_nameCombo->itemText(index)); });
    connect(m_metCheck, &QCheckBox::clicked, this, &CExlibDlg::OnMetClicked);

    setTabOrder(m_categoryCombo, m_nameCombo);
    setTabOrder(m_nameCombo, m_typeEdit);
    setTabOrder(m_typeEdit, m_energyEdit);
    setTabOrder(m_energyEdit, m_metCheck);
    (m_exercise.GetName().isEmpty() ? static_cast<QWidget*>(m_nameCombo) : m_energyEdit)
        ->setFocus();
    resize(380, 260);
}

int CExlibDlg::EnergyUnit() const {
    return m_doc ? m_doc->UserProfile().GetEnergyUnit() : EnergyKcal;
}

void CExlibDlg::FillNames() {
    // The distinct names of the chosen category's exercises, for the list and completion.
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

void CExlibDlg::OnCategoryChosen(int index) {
    if (index < 0)
        return;
    m_exercise.SetCategoryId(m_categories.IdAt(index));
    FillNames();
}

void CExlibDlg::OnMetClicked() {
    m_settings.m_metDefault = m_settings.m_metDefault == 1 ? 0 : 1;
    const bool met = m_settings.m_metDefault == 1;
    m_metCheck->setChecked(met);
    m_unitLabel->setText(ExlibUnitLabel(met, EnergyUnit()));
    m_exercise.SetEnergyPerMinute(0.0);
    m_exercise.SetMet(0.0);
    m_energyEdit->clear();
}

void CExlibDlg::OnOK() {
    if (!m_doc || !m_doc->Db())
        return;
    ExlibDlgFields fields;
    const int index = m_categoryCombo->currentIndex();
    fields.categorySelected = index >= 0 && index < m_categories.Count();
    if (fields.categorySelected) {
        fields.categoryId = m_categories.IdAt(index);
        fields.categoryName = m_categories.NameAt(index);
    }
    fields.name = m_nameCombo->currentText();
    fields.type = m_typeEdit->text();
    fields.energy = m_energyEdit->text();
    fields.met = m_metCheck->isChecked();
    ExerciseField fault = ExerciseField::None;
    const QString problem = ApplyExlibFields(m_doc->Db()->Exlib(), m_ownPosition, fields,
                                             EnergyUnit(), m_exercise, &fault);
    if (!problem.isEmpty()) {
        // Back to the field the message is about.
        switch (fault) {
        case ExerciseField::Category:
            m_categoryCombo->setFocus();
            break;
        case ExerciseField::Type:
            m_typeEdit->setFocus();
            break;
        case ExerciseField::Energy:
            m_energyEdit->setFocus();
            break;
        default:
            m_nameCombo->setFocus();
            break;
        }
        Prompt().Message(problem);
        return;
    }
    accept();
}
