#include "gui/reports/ReportDlg.h"

#include "core/app/KelvraDietDoc.h"
#include "core/base/DatePickerFormat.h"
#include "core/base/Prompt.h"
#include "core/profile/ProfileStore.h"
#include "gui/widgets/ProgressWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QCheckBox* NewCheck(QWidget* parent, const char* objectName, bool checked) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setChecked(checked);
    return box;
}

QDateEdit* NewDateEdit(QWidget* parent, const char* objectName, const QDate& date) {
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(QLatin1String(objectName));
    edit->setDisplayFormat(DatePickerDisplayFormat());
    edit->setCalendarPopup(true);
    edit->setDate(date.isValid() ? date : QDate::currentDate());
    return edit;
}

} // namespace

CReportDlg::CReportDlg(QWidget* parent, ReportOptions& options)
    : CPocketDialog(parent), m_options(options) {
    setWindowTitle(tr("Report options"));
    setObjectName(QStringLiteral("CReportDlg"));

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    auto* prompt = new QLabel(tr("Report options:"), Content());
    prompt->setObjectName(QStringLiteral("promptLabel"));
    layout->addWidget(prompt);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(form);
    m_diet = NewCheck(Content(), "dietCheck", options.dataTypes & ReportData::Diet);
    form->addRow(tr("Report Diet:"), m_diet);
    m_weight = NewCheck(Content(), "weightCheck", options.dataTypes & ReportData::Weight);
    form->addRow(tr("Report Weight:"), m_weight);
    m_exercises = NewCheck(Content(), "exercisesCheck", options.dataTypes & ReportData::Exercises);
    form->addRow(tr("Report Exercises:"), m_exercises);
    m_from = NewDateEdit(Content(), "fromDateEdit", options.from);
    form->addRow(tr("From date:"), m_from);
    m_to = NewDateEdit(Content(), "toDateEdit", options.to);
    form->addRow(tr("To date:"), m_to);
    m_combine = new QComboBox(Content());
    m_combine->setObjectName(QStringLiteral("combineCombo"));
    m_combine->addItems({tr("Date"), tr("Type")});
    m_combine->setCurrentIndex(options.combineBy == ReportCombine::ByType ? 1 : 0);
    form->addRow(tr("Combine by:"), m_combine);

    layout->addStretch(1);
    resize(320, 300);
}

void CReportDlg::OnOK() {
    ReportOptions chosen;
    chosen.dataTypes = (m_diet->isChecked() ? ReportData::Diet : 0) |
                       (m_weight->isChecked() ? ReportData::Weight : 0) |
                       (m_exercises->isChecked() ? ReportData::Exercises : 0);
    chosen.from = m_from->date();
    chosen.to = m_to->date();
    chosen.combineBy =
        m_combine->currentIndex() == 1 ? ReportCombine::ByType : ReportCombine::ByDate;
    const QString problem = CheckReportOptions(chosen);
    if (!problem.isEmpty()) {
        // Back to what the message is about: the data to report, else the dates.
        if ((chosen.dataTypes & ReportData::All) == 0)
            m_diet->setFocus();
        else
            m_from->setFocus();
        Prompt().Message(problem, PromptIcon::None);
        return;
    }
    m_options = chosen;
    accept();
}

bool RunReportCommand(QWidget* parent, CKelvraDietDoc& doc) {
    CDietDb* db = doc.Db();
    if (!db || !db->Profiles().IsProfileOpen())
        return false;
    ReportOptions options = DefaultReportOptions(QDate::currentDate());
    {
        CReportDlg dlg(parent, options);
        if (dlg.exec() != QDialog::Accepted)
            return false;
    }
    const QString path =
        Prompt().ChooseSaveFile(QCoreApplication::translate("CReportDlg", "Save As"),
                                QCoreApplication::translate("CReportDlg", ReportFileFilter),
                                ReportFileName(doc.ProfileName(), options.to));
    if (path.isEmpty())
        return false;

    CReportWriter writer(*db, doc.ProfileName(), doc.UserProfile(), doc.DietSettings());
    if (!writer.Create(path))
        return false;
    CProgressWnd progress(parent, QCoreApplication::translate("CReportDlg", ReportProgressTitle));
    progress.SetCaption(QCoreApplication::translate("CReportDlg", ReportProgressCaption));
    progress.SetRange(0, ReportStepCount(options));
    progress.SetText(QCoreApplication::translate("CReportDlg", ReportProgressText));
    const CReportWriter::Result result = writer.Write(options, [&progress] {
        progress.StepIt();
        return !progress.Cancelled();
    });
    if (result != CReportWriter::Result::Written)
        return false;
    Prompt().MessageWithFolder(QCoreApplication::translate("CReportDlg", "Report saved to %1.")
                                   .arg(QDir::toNativeSeparators(path)),
                               QFileInfo(path).absolutePath());
    return true;
}
