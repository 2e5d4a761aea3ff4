#include "gui/weight/WeightEditDlg.h"

#include "core/base/DatePickerFormat.h"
#include "core/base/Prompt.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// A number field: digits with at most one decimal point and four decimals, no sign. Its
// range lets every out-of-range weight be typed so that OK can say what is wrong.
QLineEdit* MakeNumberField(QWidget* parent, const QString& name, int integerDigits) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(64);
    const QString pattern = QStringLiteral("\\d{0,%1}(\\.\\d{0,4})?").arg(integerDigits);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    return edit;
}

constexpr int kWeightDigits = 4; // up to 9999 (lb), more than the heaviest accepted
constexpr int kLengthDigits = 4; // centimetres or inches
constexpr int kPercentDigits = 3;

int IntegerDigits(const MeasurementInfo& measurement) {
    return measurement.unit == MeasurementUnit::Percent ? kPercentDigits : kLengthDigits;
}

} // namespace

CWeightEditDlg::CWeightEditDlg(QWidget* parent, const CUserProfile& profile, CWeightEntry& entry)
    : CPocketDialog(parent), m_profile(profile), m_entry(entry) {
    setObjectName(QStringLiteral("CWeightEditDlg"));
    setWindowTitle(tr("Weight edit"));
    const WeightEditFields fields = WeightEditFieldsFor(entry, profile);

    QWidget* content = Content();
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(new QLabel(tr("Weight information:"), content));

    auto* top = new QGridLayout;
    layout->addLayout(top);
    top->addWidget(new QLabel(tr("Date:"), content), 0, 0);
    m_date = new QDateEdit(content);
    m_date->setObjectName(QStringLiteral("dateEdit"));
    m_date->setDisplayFormat(DatePickerDisplayFormat());
    m_date->setCalendarPopup(true);
    m_date->setDate(fields.date.isValid() ? fields.date : QDate::currentDate());
    top->addWidget(m_date, 0, 1, 1, 4);

    top->addWidget(new QLabel(tr("Time:"), content), 1, 0);
    m_time = new QTimeEdit(content);
    m_time->setObjectName(QStringLiteral("timeEdit"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_time->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    m_time->setTime(fields.time.isValid() ? fields.time : QTime(0, 0));
    top->addWidget(m_time, 1, 1, 1, 4);

    top->addWidget(new QLabel(tr("Weight:"), content), 2, 0);
    m_weight = MakeNumberField(content, QStringLiteral("weightEdit"), kWeightDigits);
    m_weight->setText(fields.weight);
    m_weightUnit = new QLabel(fields.weightUnit, content);
    m_weightUnit->setObjectName(QStringLiteral("weightUnit"));
    m_pounds = MakeNumberField(content, QStringLiteral("poundsEdit"), kWeightDigits);
    m_pounds->setText(fields.pounds);
    m_poundsUnit = new QLabel(fields.poundsUnit, content);
    m_poundsUnit->setObjectName(QStringLiteral("poundsUnit"));
    m_pounds->setVisible(fields.twoWeightFields);
    m_poundsUnit->setVisible(fields.twoWeightFields);
    top->addWidget(m_weight, 2, 1);
    top->addWidget(m_weightUnit, 2, 2);
    top->addWidget(m_pounds, 2, 3);
    top->addWidget(m_poundsUnit, 2, 4);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(3, 1);

    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    constexpr int rowsPerColumn = EditedMeasurementCount / 2;
    for (int k = 0; k < EditedMeasurementCount; ++k) {
        const MeasurementInfo& measurement = Measurement(k);
        const QString name = QString::fromLatin1(measurement.fieldName);
        const int row = k % rowsPerColumn;
        const int column = (k / rowsPerColumn) * 3;
        grid->addWidget(new QLabel(tr(measurement.caption), content), row, column);
        QLineEdit* edit = MakeNumberField(content, name, IntegerDigits(measurement));
        edit->setText(fields.measurements[size_t(k)]);
        grid->addWidget(edit, row, column + 1);
        auto* unit = new QLabel(MeasurementUnitText(k, fields.lengthUnit), content);
        unit->setObjectName(name + QStringLiteral("Unit"));
        grid->addWidget(unit, row, column + 2);
        m_measurements[size_t(k)] = edit;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    layout->addStretch(1);

    m_weight->setFocus();
    m_weight->selectAll();
}

WeightEditFields CWeightEditDlg::Fields() const {
    WeightEditFields fields;
    fields.date = m_date->date();
    fields.time = m_time->time();
    fields.weight = m_weight->text();
    fields.pounds = m_pounds->text();
    for (int k = 0; k < EditedMeasurementCount; ++k)
        fields.measurements[size_t(k)] = m_measurements[size_t(k)]->text();
    return fields;
}

void CWeightEditDlg::OnOK() {
    QString message;
    if (!ReadWeightEditFields(Fields(), m_profile, m_entry, &message)) {
        Prompt().Message(message);
        m_weight->setFocus();
        return;
    }
    accept();
}
