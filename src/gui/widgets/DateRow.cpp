#include "gui/widgets/DateRow.h"

#include "core/base/DatePickerFormat.h"
#include "gui/widgets/DateButton.h"

#include <QDateEdit>
#include <QHBoxLayout>

namespace {
const char* ButtonTip(CDateButton::Kind kind) {
    switch (kind) {
    case CDateButton::Previous:
        return QT_TRANSLATE_NOOP("CDateRow", "Previous day");
    case CDateButton::Today:
        return QT_TRANSLATE_NOOP("CDateRow", "Today");
    default:
        return QT_TRANSLATE_NOOP("CDateRow", "Next day");
    }
}
} // namespace

CDateRow::CDateRow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dateRow"));
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(6, 5, 6, 5);
    m_layout->setSpacing(4);
    m_picker = new QDateEdit(this);
    m_picker->setObjectName(QStringLiteral("datePicker"));
    m_picker->setDisplayFormat(DatePickerDisplayFormat());
    m_picker->setCalendarPopup(true);
    m_picker->setMinimumWidth(130);
    connect(m_picker, &QDateEdit::dateChanged, this, &CDateRow::DatePicked);
    m_layout->addWidget(m_picker);

    for (CDateButton::Kind kind : {CDateButton::Previous, CDateButton::Today, CDateButton::Next}) {
        auto* button = new CDateButton(kind, this);
        button->setToolTip(tr(ButtonTip(kind)));
        m_layout->addWidget(button);
        connect(button, &QAbstractButton::clicked, this, [this, kind] {
            if (kind == CDateButton::Today)
                Q_EMIT TodayPressed();
            else
                Q_EMIT DayStepped(kind == CDateButton::Next ? 1 : -1);
        });
    }
    m_layout->addStretch(1);
}

void CDateRow::ShowDate(const QDate& date) {
    const QSignalBlocker block(m_picker);
    m_picker->setDate(date);
}

void CDateRow::AddAtEnd(QWidget* widget) {
    widget->setParent(this);
    m_layout->addWidget(widget);
}
