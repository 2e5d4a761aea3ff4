#include "core/exercise/ExlibStore.h"

#include "core/base/NameCase.h"
#include "core/db/DietDb.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

const char* const kWriteFailed =
    QT_TRANSLATE_NOOP("CExlibStore", "Cannot add exercise (error# %d).");
const char* const kUniqueWrongCount = QT_TRANSLATE_NOOP(
    "CExlibStore",
    "FillArrayWithUniqueExlibNames --> Database error. Wrong number of properties, record #%d, "
    "props = %d (%d)");

bool NameTypeLess(const ExlibListEntry& a, const ExlibListEntry& b) {
    const int byName = CompareNamesIgnoringCase(a.name, b.name);
    if (byName != 0)
        return byName < 0;
    return CompareNamesIgnoringCase(a.type, b.type) < 0;
}

bool CategoryNameLess(const UniqueExlibName& a, const UniqueExlibName& b) {
    if (a.categoryId != b.categoryId)
        return a.categoryId < b.categoryId;
    return CompareNamesIgnoringCase(a.name, b.name) < 0;
}

} // namespace

int CExlibStore::RecordCount() const {
    return m_db.RecordCount(DbId::Exlib);
}

bool CExlibStore::ReadExlibRecord(int pos) {
    return ReadExlibRecord(pos, m_working);
}

bool CExlibStore::ReadExlibRecord(int pos, CExlibRecord& record) {
    CPropertyArray props;
    if (m_db.ReadChecked(DbId::Exlib, pos, PropertyCount, props) != CDietDb::ReadResult::Ok)
        return false;
    record.SetProperties(props);
    return true;
}

bool CExlibStore::WriteExlibRecord(int pos) {
    return WriteExlibRecord(pos, m_working);
}

bool CExlibStore::WriteExlibRecord(int pos, const CExlibRecord& record) {
    return m_db.WriteRecord(DbId::Exlib, pos, record.Properties(), kWriteFailed);
}

int CExlibStore::FirstExlibOfCategory(qint32 categoryId) const {
    return m_db.Db(DbId::Exlib).FindFirstKey(categoryId);
}

int CExlibStore::LoadExlibList(qint32 categoryId, const QString& name) {
    m_list = ReadExlibList(categoryId, name);
    return int(m_list.size());
}

std::vector<ExlibListEntry> CExlibStore::ReadExlibList(qint32 categoryId, const QString& name) {
    std::vector<ExlibListEntry> list;
    const int first = categoryId < 0 ? -1 : FirstExlibOfCategory(categoryId);
    if (first < 0)
        return list;
    CPropertyArray props;
    CExlibRecord record;
    const int count = RecordCount();
    for (int pos = first; pos < count && int(list.size()) < MaxExlibListEntries; ++pos) {
        const auto result = m_db.ReadChecked(DbId::Exlib, pos, PropertyCount, props);
        if (result == CDietDb::ReadResult::WrongCount)
            break;
        if (result == CDietDb::ReadResult::NoRecord)
            continue;
        record.SetProperties(props);
        if (record.GetCategoryId() != categoryId)
            break;
        if (!name.isEmpty() && record.GetName() != name)
            continue;
        list.push_back({pos, categoryId, record.GetName(), record.GetType()});
    }
    std::stable_sort(list.begin(), list.end(), NameTypeLess);
    return list;
}

int CExlibStore::FillArrayWithUniqueExlibNames(qint32 categoryId) {
    m_uniqueNames.clear();
    // The database is sorted by category id, so one category's exercises are one block.
    int begin = 0;
    int end = RecordCount();
    if (categoryId >= 0) {
        begin = FirstExlibOfCategory(categoryId);
        if (begin < 0)
            return 0;
        end = m_db.Db(DbId::Exlib).LowerBound(qint64(categoryId) + 1);
    }
    std::set<std::pair<qint32, QString>> seen;
    CPropertyArray props;
    CExlibRecord record;
    for (int pos = begin; pos < end && int(m_uniqueNames.size()) < MaxExlibListEntries; ++pos) {
        const auto result =
            m_db.ReadChecked(DbId::Exlib, pos, PropertyCount, props, true, kUniqueWrongCount);
        if (result == CDietDb::ReadResult::WrongCount)
            break;
        if (result == CDietDb::ReadResult::NoRecord)
            continue;
        record.SetProperties(props);
        if (categoryId >= 0 && record.GetCategoryId() != categoryId)
            continue;
        if (!seen.emplace(record.GetCategoryId(), record.GetName()).second)
            continue;
        m_uniqueNames.push_back({record.GetCategoryId(), record.GetName()});
    }
    std::stable_sort(m_uniqueNames.begin(), m_uniqueNames.end(), CategoryNameLess);
    return int(m_uniqueNames.size());
}

TextIndexLayout CExlibStore::TextIndex() {
    return {CExlibRecord::IdxName, CExlibRecord::IdxType, PropertyCount,
            CDietDb::RecordShape(DbId::Exlib)};
}

int CExlibStore::FindExlibNext(int start, const QString& nameTerm, const QString& typeTerm1,
                               const QString& typeTerm2, const QString& typeTerm3) {
    const QString name = FoldedName(nameTerm);
    const QString types[] = {FoldedName(typeTerm1), FoldedName(typeTerm2), FoldedName(typeTerm3)};
    // What the exercise at `pos` says: found (its position), end of the search (-1), or go
    // on.
    constexpr int kGoOn = CDatabase::SearchGoOn;
    CPropertyArray props;
    CExlibRecord record;
    auto look = [&](int pos) {
        const auto result = m_db.ReadChecked(DbId::Exlib, pos, PropertyCount, props);
        if (result == CDietDb::ReadResult::WrongCount)
            return -1;
        if (result == CDietDb::ReadResult::NoRecord)
            return kGoOn;
        record.SetProperties(props);
        if (!name.isEmpty() && !FoldedName(record.GetName()).contains(name))
            return kGoOn;
        const QString type = FoldedName(record.GetType());
        const bool typeMatches =
            std::all_of(std::begin(types), std::end(types),
                        [&type](const QString& term) { return FoldedContains(type, term); });
        return typeMatches ? pos : kGoOn;
    };
    // The index gives the exercises that may match (and every damaged one), in position
    // order.
    return m_db.Db(DbId::Exlib)
        .Search(start, NameAndTypeQuery(name, {types[0], types[1], types[2]}), look);
}

int CExlibStore::FindExlibRecord(qint32 categoryId, const QString& name, const QString& type) {
    int begin = 0;
    int end = RecordCount();
    if (categoryId >= 0) {
        begin = FirstExlibOfCategory(categoryId);
        if (begin < 0)
            return -1;
        end = m_db.Db(DbId::Exlib).LowerBound(qint64(categoryId) + 1);
    }
    CPropertyArray props;
    CExlibRecord record;
    for (int pos = begin; pos < end; ++pos) {
        // A lookup, not a listing: damaged records are passed over without a message.
        if (m_db.ReadChecked(DbId::Exlib, pos, PropertyCount, props, false) !=
            CDietDb::ReadResult::Ok)
            continue;
        record.SetProperties(props);
        if (categoryId >= 0 && record.GetCategoryId() != categoryId)
            continue;
        if (!name.isEmpty() && record.GetName() != name)
            continue;
        if (!type.isEmpty() && record.GetType() != type)
            continue;
        return pos;
    }
    return -1;
}

int CExlibStore::RenameExlib(qint32 categoryId, const QString& oldName, const QString& newName) {
    // Renaming to the same stored name would match the rewritten record again on every
    // rescan and never end; nothing would change, so nothing is written.
    CExlibRecord probe;
    probe.SetName(newName);
    if (probe.GetName() == oldName)
        return 0;

    int renamed = 0;
    CPropertyArray props;
    // Only the category's block can match, so each rescan starts at its first record.
    int pos = FirstExlibOfCategory(categoryId);
    while (pos >= 0 && pos < RecordCount()) {
        const auto result = m_db.ReadChecked(DbId::Exlib, pos, PropertyCount, props);
        if (result == CDietDb::ReadResult::WrongCount)
            break;
        if (result == CDietDb::ReadResult::NoRecord) {
            ++pos;
            continue;
        }
        m_working.SetProperties(props);
        if (m_working.GetCategoryId() != categoryId)
            break;
        if (m_working.GetName() != oldName) {
            ++pos;
            continue;
        }
        m_working.SetName(newName);
        // A failed write would leave the record matching, and the rescan would retry it
        // for ever; the write's own message has told the user, so stop here.
        if (!WriteExlibRecord(pos))
            break;
        ++renamed;
        // A rewrite may move records; start again rather than trust the positions.
        pos = FirstExlibOfCategory(categoryId);
    }
    return renamed;
}

bool CExlibStore::DeleteExlibAt(int pos) {
    return m_db.DeleteRecord(DbId::Exlib, pos);
}

bool CExlibStore::DeleteExlibRecord(qint32 categoryId, const QString& name, const QString& type) {
    const int pos = FindExlibRecord(categoryId, name, type);
    return pos >= 0 && DeleteExlibAt(pos);
}

bool CExlibStore::DeleteExlibCategory(qint32 categoryId) {
    // One transaction for the whole category: a large category is deleted in one commit.
    const bool batch = m_db.BeginBatch();
    bool ok = true;
    // The category's records are one block; deleting its first record until none is left
    // cannot skip one, however the positions shift.
    for (int pos = FirstExlibOfCategory(categoryId); pos >= 0;
         pos = FirstExlibOfCategory(categoryId)) {
        if (!DeleteExlibAt(pos)) {
            ok = false;
            break;
        }
    }
    if (batch && !m_db.CommitBatch())
        ok = false;
    return ok;
}

void CExlibStore::ReleaseLists() {
    m_list.clear();
    m_list.shrink_to_fit();
    m_uniqueNames.clear();
    m_uniqueNames.shrink_to_fit();
}

CExlibStore& CDietDb::Exlib() {
    return StoreIn<CExlibStore>(StoreSlot::Exlib);
}
