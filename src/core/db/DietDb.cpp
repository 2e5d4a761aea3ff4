#include "core/db/DietDb.h"

#include "core/base/Prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace {
const char* const kWrongCount = QT_TRANSLATE_NOOP(
    "CDietDb", "Database error. Wrong number of properties, record #%d, props = %d (%d)");
const char* const kWrongProperty =
    QT_TRANSLATE_NOOP("CDietDb", "Database error. Damaged record #%d: property %d is not a "
                                 "property of its kind.");
const char* const kDamagedFile =
    QT_TRANSLATE_NOOP("CDietDb", "Database error. A record could not be read (error# %d).");
const char* const kOpenFailed =
    QT_TRANSLATE_NOOP("CDietDb", "ERROR: CeOpenDatabaseEx failed (%ld)");
const char* const kWrongSort =
    QT_TRANSLATE_NOOP("CDietDb", "The file is damaged: its database %s is not sorted as KelvraDiet "
                                 "sorts it:");

// The index of the first property of `props` (property first + k at k) that is not the one
// `shape` has there, or -1 when all are.
int FirstWrongProperty(const CPropertyArray& props, int first, const std::vector<PropType>& shape) {
    for (int k = 0; k < props.Count(); ++k) {
        const int number = first + k;
        const CProperty& p = props.At(k);
        if (p.number != number ||
            (!shape.empty() && (number >= int(shape.size()) || p.type != shape[size_t(number)])))
            return number;
    }
    return -1;
}

struct SharedDatabase {
    DbId id;
    const char* name;
    PropType sortType;
};
// The order in which they are opened.
const SharedDatabase kShared[] = {
    {DbId::NutrientNames, "NutrientNames", PropType::I4},
    {DbId::Foods, "Foods", PropType::I4},
    {DbId::Menus, "Menus", PropType::I4},
    {DbId::Recipes, "Recipes", PropType::I4},
    {DbId::Exlib, "Exlib", PropType::I4},
    {DbId::Categories, "Categories", PropType::I2},
};
} // namespace

CDietDb::CDietDb(const QString& volumePath) : m_volumePath(volumePath) {
    // Every store is made now, so that its checks are in place before the first opening.
    Foods();
    Menus();
    Recipes();
    Profiles();
    DietLog();
    WeightLog();
    ExerciseLog();
    Exlib();
    Categories();
    NutrientNames();
    Settings();
}

CDietDb::~CDietDb() {
    CloseAll();
}

bool CDietDb::MountVolume(const QString& path) {
    m_damageReported = false;
    // A volume of an older format is kept in the backups folder beside it before it is
    // upgraded, under a name the automatic copies' rotation leaves alone (the volume's own).
    if (m_volume.Mount(path)) {
        if (m_volume.UpgradedFrom() != 0)
            Prompt().Message(
                QStringLiteral("Your data file was written by an older version of KelvraDiet "
                               "(format %1) and has been upgraded to this version's format "
                               "(%2). The file as it was is kept as:\n%3")
                    .arg(m_volume.UpgradedFrom())
                    .arg(CVolume::FormatVersion())
                    .arg(QDir::toNativeSeparators(m_volume.OldFormatCopy())),
                PromptIcon::Information);
        return true;
    }
    Prompt().Message(ErrorMessage("ERROR: CeMountDBVol failed (%ld)"), PromptIcon::Stop);
    return false;
}

QString CDietDb::ErrorMessage(const char* format) const {
    QString text = FormatMessage(QCoreApplication::translate("CDietDb", format),
                                 {QString::number(m_volume.LastError())});
    const QString cause = m_volume.LastErrorCause();
    // Only a message that shows a number gets the words for it.
    if (!cause.isEmpty() && std::strstr(format, "%") != nullptr)
        text += QLatin1Char('\n') + cause;
    return text;
}

void CDietDb::ReportDamageOnce() {
    if (m_damageReported || !m_volume.DamageSeen())
        return;
    m_damageReported = true;
    Prompt().Message(FormatMessage(QCoreApplication::translate("CDietDb", kDamagedFile),
                                   {QString::number(m_volume.DamageError())}) +
                         QLatin1Char('\n') + m_volume.DamageCause(),
                     PromptIcon::Stop);
}

std::vector<PropType> CDietDb::ShapeOf(const CPropertyArray& props) {
    std::vector<PropType> shape;
    shape.reserve(size_t(props.Count()));
    for (int i = 0; i < props.Count(); ++i)
        shape.push_back(props.Type(i));
    return shape;
}

const std::vector<PropType>& CDietDb::RecordShape(DbId id) {
    return RecordLayout(id);
}

bool CDietDb::UnmountVolume() {
    if (m_volume.Unmount())
        return true;
    Prompt().Message(QCoreApplication::translate("CDietDb", "Failed unmounting the database."),
                     PromptIcon::Stop);
    return false;
}

CDatabase CDietDb::OpenOrCreateDatabase(const QString& name, quint16 sortProp, PropType sortType,
                                        quint32 type, bool doNotCreate, qint64* oid) {
    CDatabase handle = m_volume.Open(name);
    if (!handle.IsOpen()) {
        // A missing database is no error with `doNotCreate` (that is how a missing profile
        // is told); a volume that could not be read is, and says why.
        const bool missing = m_volume.LastError() == CVolume::ErrorNotFound;
        if (doNotCreate && missing)
            return handle;
        if (m_volume.DamageSeen()) {
            // A damaged file is not a missing database: nothing is created over it.
            ReportDamageOnce();
            return handle;
        }
        if (m_volume.LastError() == CVolume::ErrorNoMemory) {
            Prompt().Message(QCoreApplication::translate("CDietDb", "Not enough memory"),
                             PromptIcon::Stop);
            return handle;
        }
        if (!missing) {
            Prompt().Message(ErrorMessage(kOpenFailed), PromptIcon::Stop);
            return handle;
        }
        if (m_volume.Create(name, type, sortProp, sortType))
            handle = m_volume.Open(name);
        if (!handle.IsOpen()) {
            Prompt().Message(ErrorMessage(kOpenFailed), PromptIcon::Stop);
            return handle;
        }
    }
    // Every position and read goes by the sort key: a database sorted otherwise than this
    // program sorts it would fail each read of its records, one message for each. (One of
    // another type is not the database asked for, which the caller tells.)
    if (handle.Type() == type && (handle.SortProp() != sortProp || handle.SortType() != sortType)) {
        Prompt().Message(
            FormatMessage(QCoreApplication::translate("CDietDb", kOpenFailed),
                          {QString::number(CVolume::ErrorDamaged)}) +
                QLatin1Char('\n') +
                FormatMessage(QCoreApplication::translate("CDietDb", kWrongSort), {name}) +
                QLatin1Char(' ') + QDir::toNativeSeparators(m_volumePath),
            PromptIcon::Stop);
        return CDatabase();
    }
    if (oid)
        *oid = handle.Oid();
    return handle;
}

bool CDietDb::OpenSharedDatabases() {
    CloseAll();
    if (!MountVolume(m_volumePath))
        return false;
    for (const SharedDatabase& shared : kShared) {
        SetDatabase(shared.id, OpenOrCreateDatabase(QString::fromLatin1(shared.name), 0,
                                                    shared.sortType, SharedDatabaseType, false));
        if (!Db(shared.id).IsOpen()) {
            CloseAll();
            return false;
        }
        if (const auto& check = m_openChecks[size_t(shared.id)]; check && !check()) {
            CloseAll();
            return false;
        }
    }
    // The searches by name go through the volume's text index; one that could not be made
    // leaves them scanning, as they do for terms too short for it.
    for (const SharedDatabase& shared : kShared)
        if (const auto& layout = m_textIndexes[size_t(shared.id)])
            m_volume.IndexText(Db(shared.id).Oid(), *layout);
    return true;
}

void CDietDb::CloseAll() {
    for (DbId id : {DbId::Profile, DbId::Diet, DbId::Weight, DbId::Exercises, DbId::Exlib,
                    DbId::Recipes, DbId::Menus, DbId::NutrientNames, DbId::Categories, DbId::Foods})
        CloseDatabase(id);
    if (m_volume.IsMounted())
        UnmountVolume();
}

void CDietDb::SetDatabase(DbId id, const CDatabase& db) {
    if (!Db(id).IsOpen() && !db.IsOpen())
        return; // closed before and after: nothing a reader holds has changed
    Db(id) = db;
    m_changes.Bump(id);
}

void CDietDb::CloseDatabase(DbId id) {
    SetDatabase(id, CDatabase());
}

bool CDietDb::RenameDatabases(const std::vector<std::pair<DbId, QString>>& renames) {
    std::vector<std::pair<qint64, QString>> byOid;
    byOid.reserve(renames.size());
    for (const auto& [id, name] : renames)
        byOid.emplace_back(Db(id).Oid(), name);
    if (!m_volume.RenameDatabases(byOid))
        return false;
    for (const auto& rename : renames)
        m_changes.Bump(rename.first);
    return true;
}

bool CDietDb::DeleteDatabase(qint64 oid) {
    if (!m_volume.DeleteDatabase(oid))
        return false;
    for (size_t i = 0; i < size_t(DbId::Count); ++i)
        if (m_dbs[i].Oid() == oid)
            m_changes.Bump(DbId(i));
    return true;
}

bool CDietDb::BeginBatch() {
    if (!m_volume.BeginBatch())
        return false;
    m_changes.BeginBatch();
    return true;
}

bool CDietDb::CommitBatch() {
    const bool committed = m_volume.CommitBatch();
    m_changes.EndBatch();
    return committed;
}

void CDietDb::RollbackBatch() {
    m_volume.RollbackBatch();
    m_changes.EndBatch();
}

namespace {
// The shape a record of a count other than its database's is checked against: none. (A
// reference, so that the check of every read copies no shape.)
const std::vector<PropType>& NoShape() {
    static const std::vector<PropType> none;
    return none;
}
} // namespace

CDietDb::ReadResult CDietDb::ReadChecked(DbId id, int pos, int expected, CPropertyArray& out,
                                         bool report, const char* wrongCountFormat) {
    if (!Db(id).Read(pos, out)) {
        if (report)
            ReportDamageOnce();
        return ReadResult::NoRecord;
    }
    if (expected < 0)
        return ReadResult::Ok;
    if (out.Count() != expected) {
        if (report)
            ReportWrongCount(pos, out.Count(), expected, wrongCountFormat);
        return ReadResult::WrongCount;
    }
    const std::vector<PropType>& shape = RecordShape(id);
    const int wrong = FirstWrongProperty(out, 0, int(shape.size()) == expected ? shape : NoShape());
    if (wrong >= 0) {
        if (report)
            Prompt().Message(FormatMessage(QCoreApplication::translate("CDietDb", kWrongProperty),
                                           {QString::number(pos), QString::number(wrong)}));
        return ReadResult::WrongCount;
    }
    return ReadResult::Ok;
}

CDietDb::ReadResult CDietDb::ReadShaped(DbId id, int pos, const std::vector<PropType>& shape,
                                        CPropertyArray& out, bool report) {
    if (!Db(id).Read(pos, out)) {
        if (report)
            ReportDamageOnce();
        return ReadResult::NoRecord;
    }
    if (out.Count() != int(shape.size())) {
        if (report)
            ReportWrongCount(pos, out.Count(), int(shape.size()));
        return ReadResult::WrongCount;
    }
    if (FirstWrongProperty(out, 0, shape) >= 0) {
        if (report)
            Prompt().Message(WrongShapeMessage(pos, out, shape));
        return ReadResult::WrongCount;
    }
    return ReadResult::Ok;
}

QString CDietDb::WrongShapeMessage(int pos, const CPropertyArray& props,
                                   const std::vector<PropType>& shape) {
    if (props.Count() != int(shape.size()))
        return FormatMessage(
            QCoreApplication::translate("CDietDb", kWrongCount),
            {QString::number(pos), QString::number(props.Count()), QString::number(shape.size())});
    int wrong = FirstWrongProperty(props, 0, shape);
    if (wrong < 0)
        wrong = 1; // every property in place: the layout version (property 1) is not ours
    return FormatMessage(QCoreApplication::translate("CDietDb", kWrongProperty),
                         {QString::number(pos), QString::number(wrong)});
}

CDietDb::ReadResult CDietDb::ReadCheckedRange(DbId id, int pos, int expected, int first, int last,
                                              CPropertyArray& out, bool report,
                                              const char* wrongCountFormat) {
    int count = 0;
    if (!Db(id).ReadRange(pos, first, last, out, count)) {
        if (report)
            ReportDamageOnce();
        return ReadResult::NoRecord;
    }
    if (expected >= 0 && count != expected) {
        if (report)
            ReportWrongCount(pos, count, expected, wrongCountFormat);
        return ReadResult::WrongCount;
    }
    // Every property of the range that the record should hold must be there, in order and
    // of its type.
    const int end = expected >= 0 ? std::min(last, expected - 1) : std::min(last, count - 1);
    const std::vector<PropType>& shape = RecordShape(id);
    const int wrong =
        FirstWrongProperty(out, first, int(shape.size()) == expected ? shape : NoShape());
    if (out.Count() != std::max(0, end - first + 1) || wrong >= 0) {
        if (report)
            Prompt().Message(FormatMessage(
                QCoreApplication::translate("CDietDb", kWrongProperty),
                {QString::number(pos), QString::number(wrong >= 0 ? wrong : first + out.Count())}));
        return ReadResult::WrongCount;
    }
    return ReadResult::Ok;
}

void CDietDb::ReportWrongCount(int pos, int found, int expected, const char* format) {
    Prompt().Message(
        FormatMessage(QCoreApplication::translate("CDietDb", format ? format : kWrongCount),
                      {QString::number(pos), QString::number(found), QString::number(expected)}));
}

bool CDietDb::WriteRecord(DbId id, int pos, const CPropertyArray& props, const char* failureFormat,
                          int* newPos) {
    if (Db(id).Write(pos, props, newPos)) {
        m_changes.Bump(id);
        return true;
    }
    if (failureFormat)
        Prompt().Message(ErrorMessage(failureFormat));
    ReportDamageOnce();
    return false;
}

bool CDietDb::DeleteRecord(DbId id, int pos) {
    if (!Db(id).DeleteAt(pos))
        return false;
    m_changes.Bump(id);
    return true;
}

int CDietDb::DeleteCheckedInKeys(DbId id, qint64 beginKey, qint64 endKey, int expected) {
    // The first property is the one a range check of property 0 looks at.
    const std::vector<PropType>& shape = RecordShape(id);
    const std::vector<PropType> first = int(shape.size()) == expected && !shape.empty()
                                            ? std::vector<PropType>{shape.front()}
                                            : std::vector<PropType>{};
    const int deleted = Db(id).DeleteKeyRange(beginKey, endKey, expected, first);
    if (deleted > 0)
        m_changes.Bump(id);
    return deleted;
}

int CDietDb::DeleteRecordsIf(DbId id, int first, int end, const std::function<bool(int pos)>& take,
                             const std::function<void(int error)>& failed) {
    const int deleted = Db(id).DeleteIf(first, end, take, failed);
    if (deleted > 0)
        m_changes.Bump(id);
    return deleted;
}
