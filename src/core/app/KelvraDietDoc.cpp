#include "core/app/KelvraDietDoc.h"

#include "core/app/CommandIds.h"
#include "core/base/Prompt.h"
#include "core/db/SettingsStore.h"
#include "core/db/VolumeBackup.h"
#include "core/diet/DietViewSettings.h"
#include "core/exercise/ExercisesViewSettings.h"
#include "core/exercise/ExlibViewSettings.h"
#include "core/foods/FoodsSettings.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/foods/Units.h"
#include "core/profile/ProfileStore.h"
#include "core/profile/UserProfile.h"
#include "core/storage/VolumeMove.h"
#include "core/storage/VolumePath.h"
#include "core/weight/WeightViewSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {
const char* const kVolumeMoved = QT_TRANSLATE_NOOP(
    "CKelvraDietDoc",
    "KelvraDiet now keeps your data in %s.\nIt was moved there from %s: copied, checked, and "
    "the old file removed.");
const char* const kVolumeCopiedOldKept = QT_TRANSLATE_NOOP(
    "CKelvraDietDoc",
    "KelvraDiet now keeps your data in %s.\nIt was copied there from %s and checked. The old "
    "file could not be removed (%s); it is no longer used, and you may delete it.");
const char* const kVolumeMoveFailed = QT_TRANSLATE_NOOP(
    "CKelvraDietDoc",
    "Your data in %s could not be moved to %s, where KelvraDiet now keeps it.\n%s\nNothing was "
    "changed; KelvraDiet ends.");
const char* const kSettingsNotSaved =
    QT_TRANSLATE_NOOP("CKelvraDietDoc", "Cannot save %s of profile %s (error# %d).");
const char* const kNoProfileMessage = QT_TRANSLATE_NOOP(
    "CKelvraDietDoc",
    "You have to enter user related information before using KelvraDiet. Please run the "
    "application again and enter this information. Thank you.");
} // namespace

CKelvraDietDoc::CKelvraDietDoc()
    : m_profile(std::make_unique<CUserProfile>()),
      m_dietSettings(std::make_unique<DietViewSettings>()),
      m_exercisesSettings(std::make_unique<ExercisesViewSettings>()),
      m_weightSettings(std::make_unique<WeightViewSettings>()),
      m_foodsSettings(std::make_unique<FoodsSettings>()),
      m_exlibSettings(std::make_unique<ExlibViewSettings>()) {
    m_startup.Read();
}

CKelvraDietDoc::~CKelvraDietDoc() {
    m_startup.Write();
    if (m_db) {
        SaveAllSettings();
        // Destroying the storage object closes every database and unmounts the volume.
        m_db.reset();
    }
}

bool CKelvraDietDoc::OnOpenDocument() {
    m_db.reset();
    m_settingsLoaded = false;
    const VolumeLocation where = LocateVolume();
    if (!where.earlier.isEmpty() && !MoveEarlierVolume(where.earlier, where.path))
        return false;
    m_db = std::make_unique<CDietDb>(where.path);
    if (!m_db->OpenSharedDatabases()) {
        Prompt().Message(QCoreApplication::translate("CKelvraDietDoc", "Cannot open database."),
                         PromptIcon::Stop);
        m_db.reset();
        return false;
    }
    // With the volume's lock held no other copy of the program is making one of them.
    RemoveUnfinishedCopies(where.path);
    return ActivateProfileAtStart();
}

bool CKelvraDietDoc::MoveEarlierVolume(const QString& earlier, const QString& path) {
    // Starting on an empty volume while the user's data sits in the earlier place would make
    // it look lost; so it moves, once, and the user is told where it is now.
    const QString from = QDir::toNativeSeparators(earlier);
    const QString to = QDir::toNativeSeparators(path);
    VolumeMoveResult result;
    {
        CWaitCursor wait;
        result = MoveVolumeChecked(earlier, path);
    }
    if (!result.moved) {
        Prompt().Message(
            FormatMessage(QCoreApplication::translate("CKelvraDietDoc", kVolumeMoveFailed),
                          {from, to, result.cause}),
            PromptIcon::Stop);
        return false;
    }
    if (result.earlierRemoved)
        Prompt().Message(
            FormatMessage(QCoreApplication::translate("CKelvraDietDoc", kVolumeMoved), {to, from}),
            PromptIcon::Information);
    else
        Prompt().Message(
            FormatMessage(QCoreApplication::translate("CKelvraDietDoc", kVolumeCopiedOldKept),
                          {to, from, result.cause}),
            PromptIcon::Information);
    return true;
}

bool CKelvraDietDoc::ActivateProfileAtStart() {
    if (!ActivateProfile())
        return false;
    qint32 tab = m_profile->GetLastTab();
    if (tab < CmdDietTab || tab > CmdMonthTab) {
        tab = CmdDietTab;
        m_profile->SetLastTab(tab);
    }
    QTimer::singleShot(0, this, [this, tab] { Q_EMIT TabCommandPosted(tab); });
    return true;
}

bool CKelvraDietDoc::ActivateProfile() {
    QString name = m_startup.userProfileName;
    bool open = !name.isEmpty() && OpenProfile(name);
    if (!open) {
        QString names;
        if (m_db->Profiles().GetNumberOfUserProfiles(names) > 0)
            open = SelectProfile(name);
        else
            open = NewProfileWizard(name);
    }
    if (!open) {
        Prompt().Message(QCoreApplication::translate("CKelvraDietDoc", kNoProfileMessage));
        return false;
    }
    UpdateEnergyName();
    return true;
}

bool CKelvraDietDoc::OpenProfile(const QString& name) {
    if (!m_db || name.isEmpty() || !m_db->Profiles().OpenProfileDatabases(name, true))
        return false;
    m_startup.userProfileName = name;
    // Written at once, so that an abnormal end later still finds the new profile.
    m_startup.Write();
    LoadAllSettings();
    UpdateEnergyName();
    return true;
}

bool CKelvraDietDoc::NewProfileWizard(QString& name) {
    QString created;
    if (!Chooser().CreateProfile(*this, created))
        return false;
    name = created;
    m_startup.userProfileName = name;
    m_startup.Write();
    return OpenProfile(name);
}

bool CKelvraDietDoc::SelectProfile(QString& name) {
    if (!Chooser().ChooseProfile(*this, name))
        return false;
    if (OpenProfile(name))
        return true;
    name.clear();
    return false;
}

bool CKelvraDietDoc::CreateProfile(const CUserProfile& profile,
                                   const DietViewSettings& dietSettings, QString* name) {
    if (!m_db)
        return false;
    const QString newName = profile.GetName();
    if (!m_db->Profiles().OpenProfileDatabases(newName, false))
        return false;
    // The nutrients chosen in the wizard belong to the new profile; without this record
    // it would take the diet view settings of the profile open before.
    UnsavedSettings unsaved;
    SaveBlock(m_db->Settings().Save(profile), "the profile", unsaved);
    SaveBlock(m_db->Settings().Save(dietSettings), "the diet view settings", unsaved);
    if (!unsaved.blocks.isEmpty()) {
        // Named after the new profile: the document's own is still the one open before.
        unsaved.profile = newName;
        ReportUnsaved(unsaved);
        return false;
    }
    if (name)
        *name = newName;
    return true;
}

bool CKelvraDietDoc::RenameOpenProfile() {
    const QString oldName = ProfileName();
    const QString newName = m_profile->GetName();
    if (!m_db || newName == oldName || oldName.isEmpty())
        return true;
    if (!m_db->Profiles().RenameProfileDatabases(newName)) {
        m_profile->SetName(oldName);
        return false;
    }
    m_startup.userProfileName = newName;
    // Written at once: the settings must never name databases that no longer exist.
    m_startup.Write();
    return true;
}

QStringList CKelvraDietDoc::DatabaseNamesOfOthers() const {
    QStringList names;
    if (!m_db)
        return names;
    QList<qint64> own;
    for (DbId id : {DbId::Profile, DbId::Diet, DbId::Weight, DbId::Exercises})
        own << m_db->Db(id).Oid();
    for (const DatabaseInfo& info : m_db->Volume().Enumerate(0))
        if (!own.contains(info.oid))
            names << info.name;
    return names;
}

bool CKelvraDietDoc::ReplaceVolume(const QString& backup, const QString& before, QString* cause,
                                   const std::function<bool(int)>& progress) {
    if (!m_db)
        return false;
    // Nothing of the old volume's profile may be written into the new one.
    m_settingsLoaded = false;
    return RestoreVolume(*m_db, backup, before, cause, progress);
}

bool CKelvraDietDoc::ReopenProfile() {
    if (!m_db || !m_db->IsMounted())
        return false;
    if (m_db->Profiles().IsProfileOpen() && m_settingsLoaded)
        return true;
    return ActivateProfile();
}

void CKelvraDietDoc::LoadAllSettings() {
    if (!m_db)
        return;
    CSettingsStore& settings = m_db->Settings();
    settings.Load(*m_profile);
    settings.Load(*m_dietSettings);
    settings.Load(*m_exercisesSettings);
    settings.Load(*m_weightSettings);
    settings.Load(*m_foodsSettings);
    settings.Load(*m_exlibSettings);
    m_settingsLoaded = true;
}

bool CKelvraDietDoc::SaveAllSettings() {
    CWaitCursor wait;
    if (!m_db || !m_settingsLoaded || !m_db->Profiles().IsProfileOpen())
        return true;
    CSettingsStore& settings = m_db->Settings();
    UnsavedSettings unsaved;
    SaveBlock(settings.Save(*m_profile), "the profile", unsaved);
    SaveBlock(settings.Save(*m_dietSettings), "the diet view settings", unsaved);
    SaveBlock(settings.Save(*m_exercisesSettings), "the exercises view settings", unsaved);
    SaveBlock(settings.Save(*m_weightSettings), "the weight view settings", unsaved);
    ReportUnsaved(unsaved);
    // These two blocks show their own messages.
    const bool foodsSaved = settings.Save(*m_foodsSettings);
    const bool exlibSaved = settings.Save(*m_exlibSettings);
    return unsaved.blocks.isEmpty() && foodsSaved && exlibSaved;
}

void CKelvraDietDoc::SaveBlock(bool saved, const char* block, UnsavedSettings& unsaved) const {
    if (saved)
        return;
    // The first failure's cause: the later ones almost always repeat it.
    if (unsaved.blocks.isEmpty()) {
        unsaved.error = m_db->LastError();
        unsaved.cause = m_db->Volume().LastErrorCause();
    }
    unsaved.blocks << QCoreApplication::translate("CKelvraDietDoc", block);
}

void CKelvraDietDoc::ReportUnsaved(const UnsavedSettings& unsaved) const {
    if (unsaved.blocks.isEmpty())
        return;
    QString blocks = unsaved.blocks.first();
    for (qsizetype i = 1; i < unsaved.blocks.size(); ++i)
        blocks +=
            (i + 1 == unsaved.blocks.size() ? QCoreApplication::translate("CKelvraDietDoc", " and ")
                                            : QStringLiteral(", ")) +
            unsaved.blocks[i];
    QString text =
        FormatMessage(QCoreApplication::translate("CKelvraDietDoc", kSettingsNotSaved),
                      {blocks, unsaved.profile.isEmpty() ? ProfileName() : unsaved.profile,
                       QString::number(unsaved.error)});
    if (!unsaved.cause.isEmpty())
        text += QLatin1Char('\n') + unsaved.cause;
    Prompt().Message(text, PromptIcon::Stop);
}

void CKelvraDietDoc::UpdateEnergyName() {
    if (m_db)
        m_db->NutrientNames().EnergyNameUpdate(EnergyUnitName(m_profile->GetEnergyUnit()));
}

QStringList CKelvraDietDoc::AllDatabaseNames() const {
    QStringList names;
    if (m_db)
        for (const DatabaseInfo& info : m_db->Volume().Enumerate(0))
            names << info.name;
    return names;
}
