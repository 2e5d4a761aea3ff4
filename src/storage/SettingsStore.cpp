#include "storage/SettingsStore.h"

#include "storage/DietDb.h"

namespace {
enum Index { IdxKey = 0, IdxVersion };
}

int CSettingsStore::FindRecord(qint32 key) const {
    // The profile database is sorted by property 0, so the first record of the key in
    // position order is the first of its key.
    return m_db.Db(DbId::Profile).FindFirstKey(key);
}

bool CSettingsStore::LoadRecord(qint32 key, int propertyCount, CPropertyArray& out, bool* current) {
    if (current)
        *current = false;
    const int pos = FindRecord(key);
    if (pos < 0)
        return false;
    CPropertyArray props;
    // A record of the key but another property count is treated like one of another
    // layout version: found, not copied into the block (its fields would land in the wrong
    // slots or beyond the array), and replaced by the current layout at the next save.
    if (m_db.ReadChecked(DbId::Profile, pos, -1, props) != CDietDb::ReadResult::Ok)
        return true;
    if (props.Count() != propertyCount || props.Count() < 2 ||
        props.I4(IdxVersion) != LayoutVersion)
        return true;
    out = std::move(props);
    if (current)
        *current = true;
    return true;
}

bool CSettingsStore::SaveRecord(const CPropertyArray& props, const char* failureFormat) {
    const int pos = props.IsEmpty() ? -1 : FindRecord(props.I4(IdxKey));
    return m_db.WriteRecord(DbId::Profile, pos, props, failureFormat);
}
