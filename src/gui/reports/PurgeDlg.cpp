#include "gui/reports/PurgeDlg.h"

#include "core/app/KelvraDietDoc.h"
#include "core/base/DatePickerFormat.h"
#include "core/base/Prompt.h"
#include "core/db/VolumeBackup.h"
#include "core/profile/ProfileStore.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QDateEdit* NewDateEdit(QWidget* parent, const char* objectName, const QDate& date) {
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(QLatin1String(objectName));
    edit->setDisplayFormat(DatePickerDisplayFormat());
    edit->setCalendarPopup(true);
    edit->setDate(date.isValid() ? date : QDate::currentDate());
    return edit;
}

QCheckBox* NewCheck(QWidget* parent, const QString& text, const char* objectName, bool checked) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(objectName));
    box->setChecked(checked);
    return box;
}

QLabel* NewPrompt(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

CPurgeDlg::CPurgeDlg(QWidget* parent, PurgeOptions& options)
    : CPocketDialog(parent), m_options(options) {
    setWindowTitle(tr("Purge"));
    setObjectName(QStringLiteral("CPurgeDlg"));

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(NewPrompt(Content(), tr("Select begin and end dates to purge:")));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(form);
    m_begin = NewDateEdit(Content(), "beginDateEdit", options.begin);
    form->addRow(tr("Begin date:"), m_begin);
    m_end = NewDateEdit(Content(), "endDateEdit", options.end);
    form->addRow(tr("End date:"), m_end);

    layout->addWidget(NewPrompt(Content(), tr("Select entry types to purge:")));
    m_diet = NewCheck(Content(), tr("Diet"), "dietCheck", options.diet);
    layout->addWidget(m_diet);
    m_exercises = NewCheck(Content(), tr("Exercises"), "exercisesCheck", options.exercises);
    layout->addWidget(m_exercises);
    m_weights = NewCheck(Content(), tr("Weights"), "weightsCheck", options.weights);
    layout->addWidget(m_weights);

    layout->addStretch(1);
    resize(320, 300);
}

void CPurgeDlg::OnOK() {
    m_options.begin = m_begin->date();
    m_options.end = m_end->date();
    m_options.diet = m_diet->isChecked();
    m_options.exercises = m_exercises->isChecked();
    m_options.weights = m_weights->isChecked();
    accept();
}

bool RunPurgeCommand(QWidget* parent, CKelvraDietDoc& doc, const std::function<void()>& rebuild) {
    CDietDb* db = doc.Db();
    if (!db || !db->Profiles().IsProfileOpen())
        return false;
    PurgeOptions options = DefaultPurgeOptions(QDate::currentDate());
    {
        CPurgeDlg dlg(parent, options);
        if (dlg.exec() != QDialog::Accepted)
            return false;
    }
    // Counted first, so that the question says what the answer Yes destroys.
    const PurgeCounts toRemove = CountPurgeEntries(*db, options);
    const QString pickerFormat =
        DatePickerFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
    if (!Prompt().AskYesNo(PurgeQuestionText(options, toRemove, pickerFormat),
                           PromptIcon::Question))
        return false;
    // A purge that will remove entries first leaves a copy of the data to go back to.
    if (PurgeWouldRemove(toRemove) && !MakeCopyBeforeChange(db->VolumeFile()))
        return false;
    PurgeCounts counts;
    {
        CWaitCursor wait;
        counts = PurgeLogs(*db, options);
        if (rebuild)
            rebuild();
    }
    Prompt().Message(PurgeCountsText(counts), PromptIcon::None);
    return true;
}
