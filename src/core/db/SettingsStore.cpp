#include "core/db/SettingsStore.h"

#include "core/base/Prompt.h"
#include "core/db/DietDb.h"

#include <QCoreApplication>

namespace {
enum Index { IdxKey = 0, IdxVersion };

const char* const kKeptAsItIs = QT_TRANSLATE_NOOP(
    "CSettingsStore",
    "The damaged record is kept as it is and is not written over; default values are used "
    "in its place.");
} // namespace

CSettingsStore::RecordForm CSettingsStore::FormOf(const CPropertyArray& props,
                                                  UpgradeStep upgrade) {
    RecordForm form;
    form.shape = CDietDb::ShapeOf(props);
    if (props.Count() > IdxVersion)
        form.version = props.I4(IdxVersion);
    form.upgrade = upgrade;
    return form;
}

int CSettingsStore::FindRecord(qint32 key) const {
    // The profile database is sorted by property 0, so the first record of the key in
    // position order is the first of its key.
    return m_db.Db(DbId::Profile).FindFirstKey(key);
}

bool CSettingsStore::Upgraded(const RecordForm& form, const CPropertyArray& stored,
                              CPropertyArray& upgraded) {
    if (!form.upgrade || stored.Count() <= IdxVersion || stored.Type(IdxVersion) != PropType::I4)
        return false;
    qint32 version = stored.I4(IdxVersion);
    // No version before the first, nor one this program has not made yet.
    if (version < LayoutVersion || version >= form.version)
        return false;
    upgraded = stored;
    for (; version < form.version; ++version) {
        if (!form.upgrade(version, upgraded) || upgraded.Count() <= IdxVersion)
            return false;
        upgraded.SetI4(IdxVersion, version + 1);
    }
    return CDietDb::ShapeOf(upgraded) == form.shape;
}

int CSettingsStore::FindCurrent(qint32 key, const RecordForm& form, CPropertyArray* out,
                                bool report) {
    const CDatabase& db = m_db.Db(DbId::Profile);
    const int first = FindRecord(key);
    if (first < 0)
        return -1;
    CPropertyArray props;
    QStringList damaged;
    for (int pos = first; pos < db.RecordCount() && db.KeyAt(pos) == key; ++pos) {
        const CDietDb::ReadResult result =
            m_db.ReadShaped(DbId::Profile, pos, form.shape, props, false);
        if (result == CDietDb::ReadResult::NoRecord) {
            if (report)
                m_db.ReportDamageOnce();
            continue;
        }
        if (result == CDietDb::ReadResult::Ok && props.I4(IdxVersion) == form.version) {
            if (out)
                *out = std::move(props);
            return pos;
        }
        CPropertyArray upgraded;
        if (Upgraded(form, props, upgraded)) {
            if (out)
                *out = std::move(upgraded);
            return pos;
        }
        // A layout the block cannot read is damage. What it holds may be all the user has of
        // these settings, so it stays as it is.
        damaged << CDietDb::WrongShapeMessage(pos, props, form.shape);
    }
    // Said only when the defaults do take its place. A readable record after it is the one
    // the first save after the damage wrote: the user was told then, and its values load.
    if (report)
        for (const QString& message : damaged)
            Prompt().Message(message + QLatin1Char('\n') +
                             QCoreApplication::translate("CSettingsStore", kKeptAsItIs));
    return -1;
}

bool CSettingsStore::LoadRecord(qint32 key, const RecordForm& form, CPropertyArray& out,
                                bool* current) {
    if (current)
        *current = false;
    if (FindRecord(key) < 0)
        return false;
    CPropertyArray props;
    if (FindCurrent(key, form, &props, true) >= 0) {
        out = std::move(props);
        if (current)
            *current = true;
    }
    return true;
}

bool CSettingsStore::SaveRecord(const CPropertyArray& props, const char* failureFormat,
                                UpgradeStep upgrade) {
    // Over the record a load reads, an upgraded one included: left beside the saved one, it
    // would be read again in its place.
    const int pos = props.IsEmpty()
                        ? -1
                        : FindCurrent(props.I4(IdxKey), FormOf(props, upgrade), nullptr, false);
    return m_db.WriteRecord(DbId::Profile, pos, props, failureFormat);
}

CSettingsStore& CDietDb::Settings() {
    return StoreIn<CSettingsStore>(StoreSlot::Settings);
}
