#include "gui/foods/CsvCommands.h"

#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/db/VolumeBackup.h"
#include "core/foods/FoodsCsv.h"
#include "core/foods/UsdaImport.h"
#include "gui/foods/ExportOptionsDlg.h"
#include "gui/foods/ImportOptionsDlg.h"
#include "gui/foods/StarterCommands.h"
#include "gui/widgets/ProgressWnd.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <climits>

namespace {
// The progress window lets events run at least this often, so " Cancel " answers at once.
constexpr qint64 PumpMilliseconds = 50;

// The folder of the file chosen last for each kind, offered first the next time.
QHash<int, QString>& LastFolders() {
    static QHash<int, QString> folders;
    return folders;
}

void RememberFolder(CsvKind kind, const QString& path) {
    LastFolders().insert(int(kind), QFileInfo(path).absolutePath());
}
} // namespace

// --- Progress -----------------------------------------------------------------------------

CCsvProgressWnd::CCsvProgressWnd(QWidget* parent) : m_parent(parent) {}

CCsvProgressWnd::~CCsvProgressWnd() = default;

void CCsvProgressWnd::Start(const QString& title, const QString& text, qint64 upper) {
    m_window = std::make_unique<CProgressWnd>(m_parent, title);
    m_window->SetCaption(QCoreApplication::translate("CsvCommands", "Progress"));
    m_upper = qMax<qint64>(0, upper);
    m_scale = 1;
    while (m_upper / m_scale > INT_MAX)
        m_scale *= 1024;
    m_window->SetRange(0, int(m_upper / m_scale));
    m_window->SetText(text);
    m_window->SetPos(0);
    m_lastPercent = 0;
    m_sincePump.start();
}

void CCsvProgressWnd::SetPos(qint64 pos) {
    if (!m_window)
        return;
    const int percent = m_upper > 0 ? int(qBound<qint64>(0, pos, m_upper) * 100 / m_upper) : 0;
    if (percent == m_lastPercent && m_sincePump.elapsed() < PumpMilliseconds)
        return;
    m_lastPercent = percent;
    m_sincePump.restart();
    m_window->SetPos(int(pos / m_scale));
}

bool CCsvProgressWnd::Cancelled() {
    return m_window && m_window->Cancelled();
}

void CCsvProgressWnd::Hide() {
    if (m_window)
        m_window->Hide();
}

void CCsvProgressWnd::Show() {
    if (m_window && !m_window->Cancelled())
        m_window->Show();
}

// --- The steps ----------------------------------------------------------------------------

bool RunCsvExport(QWidget* parent, CKelvraDietDoc* doc, const CsvExportParts& parts,
                  const std::vector<int>& listed, const std::vector<int>& selected) {
    if (!doc || !doc->Db())
        return false;
    CDietDb& db = *doc->Db();
    CExportOptionsDlg options(parent, parts.kind, ExportAll);
    if (options.exec() != QDialog::Accepted)
        return false;
    const std::vector<int> positions = parts.positions(db, options.Result(), listed, selected);
    if (positions.empty()) {
        Prompt().Message(CsvText(parts.noneToExport));
        return false;
    }
    QString path = Prompt().ChooseSaveFile(
        QCoreApplication::translate("CsvCommands", "Export %1").arg(CsvKindNoun(parts.kind)),
        CsvText(CsvFileFilter), LastFolders().value(int(parts.kind)));
    if (path.isEmpty())
        return false;
    path = WithDefaultExtension(path, CsvExtension);
    RememberFolder(parts.kind, path);
    CCsvProgressWnd progress(parent);
    return parts.write(db, positions, path, &progress) >= 0;
}

bool RunCsvImport(QWidget* parent, CKelvraDietDoc* doc, CsvKind kind, const CsvImportFunction& read,
                  const char* filter) {
    if (!doc || !doc->Db())
        return false;
    CDietDb& db = *doc->Db();
    CImportOptionsDlg options(parent, kind, ImportOverwrite);
    if (options.exec() != QDialog::Accepted)
        return false;
    const int option = options.Result();
    const QString path = Prompt().ChooseOpenFile(
        QCoreApplication::translate("CsvCommands", "Import %1").arg(CsvKindNoun(kind)),
        CsvText(filter), LastFolders().value(int(kind)));
    if (path.isEmpty())
        return false;
    RememberFolder(kind, path);
    // An import that overwrites what is there first leaves a copy of the data to go back to.
    if (option == ImportOverwrite && !MakeCopyBeforeChange(db.VolumeFile()))
        return false;
    CCsvProgressWnd progress(parent);
    return read(db, path, option, &progress).opened;
}

// --- Foods --------------------------------------------------------------------------------

bool RunFoodsExport(QWidget* parent, CKelvraDietDoc* doc, const std::vector<int>& listed,
                    const std::vector<int>& selected) {
    return RunCsvExport(parent, doc,
                        {CsvKind::Foods, FoodsCsv::NoFoods, FoodsToExport, ExportFoods}, listed,
                        selected);
}

bool RunFoodsImport(QWidget* parent, CKelvraDietDoc* doc) {
    if (!doc || !doc->Db())
        return false;
    if (OfferStarterData(parent, doc, StarterSet::Foods))
        return true;
    return RunCsvImport(
        parent, doc, CsvKind::Foods,
        [](CDietDb& db, const QString& path, int option, ICsvProgress* p) {
            // A USDA download is chosen by its zip or any of its tables.
            if (IsUsdaDownload(path))
                return ImportUsdaFoods(db, path, option, p);
            return ImportFoods(db, path, option, p);
        },
        UsdaMsg::FileFilter);
}
