#include "storage/DietDb.h"

#include "shell/Prompt.h"
#include "storage/CategoriesStore.h"
#include "storage/ExlibStore.h"
#include "storage/FoodsStore.h"
#include "storage/ItemRowStore.h"
#include "storage/NutrientNamesStore.h"
#include "storage/ProfileStore.h"
#include "storage/SettingsStore.h"

#include <QDir>

namespace {
const char* const kWrongCount =
    "Database error. Wrong number of properties, record #%d, props = %d (%d)";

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

CDietDb::CDietDb(const QString& volumePath)
    : m_volumePath(volumePath), m_foods(std::make_unique<CFoodsStore>(*this)),
      m_menus(std::make_unique<CItemRowStore>(*this, DbId::Menus, 1)),
      m_recipes(std::make_unique<CItemRowStore>(*this, DbId::Recipes, 2)),
      m_profiles(std::make_unique<CProfileStore>(*this)),
      m_exlib(std::make_unique<CExlibStore>(*this)),
      m_categories(std::make_unique<CCategoriesStore>(*this)),
      m_nutrientNames(std::make_unique<CNutrientNamesStore>(*this)),
      m_settings(std::make_unique<CSettingsStore>(*this)) {}

CDietDb::~CDietDb() {
    CloseAll();
}

bool CDietDb::MountVolume(const QString& path) {
    if (m_volume.Mount(path))
        return true;
    Prompt().Message(
        FormatMessage("ERROR: CeMountDBVol failed (%ld)", {QString::number(m_volume.LastError())}),
        PromptIcon::Stop);
    return false;
}

bool CDietDb::UnmountVolume() {
    if (m_volume.Unmount())
        return true;
    Prompt().Message(QStringLiteral("Failed unmounting the database."), PromptIcon::Stop);
    return false;
}

CDatabase CDietDb::OpenOrCreateDatabase(const QString& name, quint16 sortProp, PropType sortType,
                                        quint32 type, bool doNotCreate, qint64* oid) {
    CDatabase handle = m_volume.Open(name);
    if (!handle.IsOpen()) {
        if (doNotCreate)
            return handle;
        if (m_volume.LastError() == CVolume::ErrorNoMemory) {
            Prompt().Message(QStringLiteral("Not enough memory"), PromptIcon::Stop);
            return handle;
        }
        if (m_volume.Create(name, type, sortProp, sortType))
            handle = m_volume.Open(name);
        if (!handle.IsOpen()) {
            Prompt().Message(FormatMessage("ERROR: CeOpenDatabaseEx failed (%ld)",
                                           {QString::number(m_volume.LastError())}),
                             PromptIcon::Stop);
            return handle;
        }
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
        CDatabase& db = Db(shared.id);
        db = OpenOrCreateDatabase(QString::fromLatin1(shared.name), 0, shared.sortType,
                                  SharedDatabaseType, false);
        if (!db.IsOpen()) {
            CloseAll();
            return false;
        }
        if (shared.id == DbId::NutrientNames && !m_nutrientNames->CheckAndRebuild()) {
            CloseAll();
            return false;
        }
    }
    return true;
}

void CDietDb::CloseAll() {
    for (DbId id : {DbId::Profile, DbId::Diet, DbId::Weight, DbId::Exercises, DbId::Exlib,
                    DbId::Recipes, DbId::Menus, DbId::NutrientNames, DbId::Categories, DbId::Foods})
        Db(id).Close();
    if (m_volume.IsMounted())
        UnmountVolume();
}

CDietDb::ReadResult CDietDb::ReadChecked(DbId id, int pos, int expected, CPropertyArray& out,
                                         bool report, const char* wrongCountFormat) {
    if (!Db(id).Read(pos, out))
        return ReadResult::NoRecord;
    if (expected >= 0 && out.Count() != expected) {
        if (report)
            ReportWrongCount(pos, out.Count(), expected, wrongCountFormat);
        return ReadResult::WrongCount;
    }
    return ReadResult::Ok;
}

CDietDb::ReadResult CDietDb::ReadCheckedRange(DbId id, int pos, int expected, int first, int last,
                                              CPropertyArray& out, bool report,
                                              const char* wrongCountFormat) {
    int count = 0;
    if (!Db(id).ReadRange(pos, first, last, out, count))
        return ReadResult::NoRecord;
    if (expected >= 0 && count != expected) {
        if (report)
            ReportWrongCount(pos, count, expected, wrongCountFormat);
        return ReadResult::WrongCount;
    }
    return ReadResult::Ok;
}

void CDietDb::ReportWrongCount(int pos, int found, int expected, const char* format) {
    Prompt().Message(
        FormatMessage(format ? format : kWrongCount,
                      {QString::number(pos), QString::number(found), QString::number(expected)}));
}

bool CDietDb::WriteRecord(DbId id, int pos, const CPropertyArray& props, const char* failureFormat,
                          int* newPos) {
    if (Db(id).Write(pos, props, newPos))
        return true;
    if (failureFormat)
        Prompt().Message(FormatMessage(failureFormat, {QString::number(m_volume.LastError())}));
    return false;
}
