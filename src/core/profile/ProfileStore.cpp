#include "core/profile/ProfileStore.h"

#include "core/base/NameCase.h"
#include "core/base/Prompt.h"
#include "core/db/DietDb.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <algorithm>

namespace {
struct ProfileDatabase {
    DbId id;
    const char* suffix;
    quint32 type;
    PropType sortType;
};
// The order in which they are opened.
const ProfileDatabase kProfileDatabases[] = {
    {DbId::Profile, "", ProfileSettingsType, PropType::I4},
    {DbId::Diet, "_Diet", ProfileDietType, PropType::DateTime},
    {DbId::Weight, "_Weight", ProfileWeightType, PropType::DateTime},
    {DbId::Exercises, "_Exercises", ProfileExercisesType, PropType::DateTime},
};
} // namespace

bool CProfileStore::OpenProfileDatabases(const QString& name, bool doNotCreate) {
    CloseProfileDatabases();
    if (!doNotCreate && name.size() > MaxProfileNameChars) {
        Prompt().Message(FormatMessage(
            QCoreApplication::translate("CProfileStore",
                                        "The profile name '%s' is too long. A profile name "
                                        "holds at most 21 characters."),
            {name}));
        return false;
    }
    // A name that belongs to a database of another kind (a shared database, or a log of
    // another profile) would have this profile's records written into it. It is looked for
    // before anything is created, so that a refused name leaves no database behind.
    const auto nameTaken = [&]() {
        for (const DatabaseInfo& info : m_db.Volume().Enumerate(0))
            for (const ProfileDatabase& profileDb : kProfileDatabases)
                if (info.type != profileDb.type &&
                    SameDatabaseName(info.name, name + QLatin1String(profileDb.suffix)))
                    return true;
        return false;
    };
    if (!doNotCreate && nameTaken()) {
        ReportNameTaken(name);
        return false;
    }
    for (const ProfileDatabase& profileDb : kProfileDatabases) {
        CDatabase db = m_db.OpenOrCreateDatabase(name + QLatin1String(profileDb.suffix), 0,
                                                 profileDb.sortType, profileDb.type, doNotCreate);
        if (db.IsOpen() && db.Type() != profileDb.type)
            db.Close(); // not this profile's: there is no such profile
        if (!db.IsOpen()) {
            CloseProfileDatabases();
            return false;
        }
        m_db.SetDatabase(profileDb.id, db);
    }
    return true;
}

void CProfileStore::ReportNameTaken(const QString& name) {
    Prompt().Message(FormatMessage(
        QCoreApplication::translate("CProfileStore",
                                    "The profile name '%s' cannot be used: the name of one "
                                    "of its databases is taken."),
        {name}));
}

bool CProfileStore::RenameProfileDatabases(const QString& newName) {
    if (!IsProfileOpen())
        return false;
    if (newName.size() > MaxProfileNameChars) {
        Prompt().Message(FormatMessage(
            QCoreApplication::translate("CProfileStore",
                                        "The profile name '%s' is too long. A profile name "
                                        "holds at most 21 characters."),
            {newName}));
        return false;
    }
    std::vector<std::pair<DbId, QString>> renames;
    for (const ProfileDatabase& profileDb : kProfileDatabases)
        renames.emplace_back(profileDb.id, newName + QLatin1String(profileDb.suffix));
    // Any other database that has one of the new names (another profile's, or a shared
    // one) refuses the name; the open profile's own may keep theirs in another case.
    for (const DatabaseInfo& info : m_db.Volume().Enumerate(0)) {
        const bool own = std::any_of(renames.begin(), renames.end(), [&](const auto& rename) {
            return m_db.Db(rename.first).Oid() == info.oid;
        });
        if (own)
            continue;
        for (const auto& rename : renames)
            if (SameDatabaseName(info.name, rename.second)) {
                ReportNameTaken(newName);
                return false;
            }
    }
    if (m_db.RenameDatabases(renames))
        return true;
    Prompt().Message(m_db.ErrorMessage("Cannot rename user profile (error# %d)."),
                     PromptIcon::Stop);
    return false;
}

void CProfileStore::CloseProfileDatabases() {
    for (const ProfileDatabase& profileDb : kProfileDatabases)
        m_db.CloseDatabase(profileDb.id);
}

bool CProfileStore::IsProfileOpen() const {
    return std::all_of(std::begin(kProfileDatabases), std::end(kProfileDatabases),
                       [this](const ProfileDatabase& p) { return m_db.Db(p.id).IsOpen(); });
}

int CProfileStore::GetNumberOfUserProfiles(QString& names) {
    names.clear();
    CVolume& volume = m_db.Volume();
    if (!volume.IsMounted()) {
        const int error = volume.LastError();
        Prompt().Message(error == CVolume::ErrorNoMemory || error == SQLITE_NOMEM
                             ? QCoreApplication::translate(
                                   "CProfileStore", "GetNumberOfUserProfiles:: Out of memory.")
                             : QCoreApplication::translate(
                                   "CProfileStore", "GetNumberOfUserProfiles:: Unknown error."));
        return 0;
    }
    const std::vector<DatabaseInfo> profiles = volume.Enumerate(ProfileSettingsType);
    m_db.ReportDamageOnce();
    for (const DatabaseInfo& info : profiles) {
        names += info.name;
        names += QLatin1Char('\\');
    }
    return int(profiles.size());
}

bool CProfileStore::DeleteProfileDatabases(const QString& name) {
    CVolume& volume = m_db.Volume();
    // Each deletion changes the volume's list of databases, so it is read again after each.
    for (;;) {
        const std::vector<DatabaseInfo> all = volume.Enumerate(0);
        const DatabaseInfo* found = nullptr;
        for (const DatabaseInfo& info : all) {
            for (const ProfileDatabase& profileDb : kProfileDatabases)
                if (info.type == profileDb.type &&
                    SameDatabaseName(info.name, name + QLatin1String(profileDb.suffix))) {
                    found = &info;
                    break;
                }
            if (found)
                break;
        }
        if (!found)
            return true;
        if (!m_db.DeleteDatabase(found->oid)) {
            Prompt().Message(
                QCoreApplication::translate("CProfileStore", "Cannot delete database."));
            return false;
        }
    }
}

CProfileStore& CDietDb::Profiles() {
    return StoreIn<CProfileStore>(StoreSlot::Profiles);
}
