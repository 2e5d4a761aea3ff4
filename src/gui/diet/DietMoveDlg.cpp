#include "gui/diet/DietMoveDlg.h"

#include "core/base/DatePickerFormat.h"
#include "core/diet/DietEntry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

CDietMoveDlg::CDietMoveDlg(QWidget* parent, QDateTime& dateTime, int& meal)
    : CPocketDialog(parent), m_dateTime(dateTime), m_meal(meal) {
    setWindowTitle(tr("Diet move"));
    setObjectName(QStringLiteral("CDietMoveDlg"));

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    auto* prompt = new QLabel(tr("Select date, time, meal to move entry:"), Content());
    prompt->setObjectName(QStringLiteral("promptLabel"));
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(form);

    m_mealCombo = new QComboBox(Content());
    m_mealCombo->setObjectName(QStringLiteral("mealCombo"));
    for (int i = 0; i < MealCount; ++i)
        m_mealCombo->addItem(MealLabel(i));
    m_mealCombo->setCurrentIndex(IsValidMeal(meal) ? meal : 0);
    form->addRow(tr("Meal:"), m_mealCombo);

    m_dateEdit = new QDateEdit(Content());
    m_dateEdit->setObjectName(QStringLiteral("dateEdit"));
    m_dateEdit->setDisplayFormat(DatePickerDisplayFormat());
    m_dateEdit->setCalendarPopup(true);
    m_dateEdit->setDate(dateTime.date().isValid() ? dateTime.date() : QDate::currentDate());
    form->addRow(tr("Date:"), m_dateEdit);

    m_timeEdit = new QTimeEdit(Content());
    m_timeEdit->setObjectName(QStringLiteral("timeEdit"));
    m_timeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_timeEdit->setTime(dateTime.time().isValid() ? dateTime.time() : QTime(0, 0));
    form->addRow(tr("Time:"), m_timeEdit);

    layout->addStretch(1);
    resize(320, 220);
}

void CDietMoveDlg::OnOK() {
    const QTime picked = m_timeEdit->time();
    m_dateTime =
        QDateTime(m_dateEdit->date(), QTime(picked.hour(), picked.minute(), picked.second()));
    m_meal = m_mealCombo->currentIndex();
    accept();
}
