#include "foods/FoodsStore.h"

#include "shell/DietDb.h"
#include "storage/NameCase.h"

#include <QSet>
#include <algorithm>
#include <utility>

namespace {
const char* const kWriteFailure = "Cannot add food (error# %d).";
const char* const kUniqueNamesWrongCount =
    "FillArrayWithUniqueFoodNames --> Database error. Wrong number of properties, record #%d, "
    "props = %d (%d)";

using ReadResult = CDietDb::ReadResult;

// Reads the food at `pos` into `food`; the record is left as it was unless Ok.
ReadResult ReadInto(CDietDb& db, int pos, CFoodRecord& food, bool report = true,
                    const char* wrongCountFormat = nullptr) {
    CPropertyArray props;
    const ReadResult result = db.ReadChecked(DbId::Foods, pos, CFoodRecord::PropertyCount, props,
                                             report, wrongCountFormat);
    if (result == ReadResult::Ok)
        food.SetProperties(props);
    return result;
}

// Category, name and type of a food: what the lists and searches look at. Reading only
// these three properties keeps a scan over thousands of foods quick.
struct FoodIdentity {
    qint32 categoryId = 0;
    QString name;
    QString type;
};

ReadResult ReadIdentity(CDietDb& db, int pos, FoodIdentity& food, bool report = true,
                        const char* wrongCountFormat = nullptr) {
    CPropertyArray props;
    const ReadResult result =
        db.ReadCheckedRange(DbId::Foods, pos, CFoodRecord::PropertyCount, CFoodRecord::CategoryProp,
                            CFoodRecord::TypeProp, props, report, wrongCountFormat);
    if (result == ReadResult::Ok) {
        food.categoryId = props.I4(0);
        food.name = props.Text(1);
        food.type = props.Text(2);
    }
    return result;
}

// The volume's index knows the category (property 0) of every record, so scans for one
// category pass over the others without reading them.
bool InCategory(CDietDb& db, int pos, qint32 categoryId) {
    return db.Db(DbId::Foods).KeyAt(pos) == categoryId;
}

} // namespace

int CFoodsStore::RecordCount() const {
    return m_db.RecordCount(DbId::Foods);
}

bool CFoodsStore::ReadFood(int pos, CFoodRecord& food) {
    return ReadInto(m_db, pos, food) == ReadResult::Ok;
}

bool CFoodsStore::WriteFood(int pos, const CFoodRecord& food, int* newPos) {
    return m_db.WriteRecord(DbId::Foods, pos, food.Properties(), kWriteFailure, newPos);
}

// The binary search runs on the volume's index in memory, so it cannot stop half-way on a
// failed read and give a position of another category: -1 means no food of the category.
int CFoodsStore::FirstFoodOfCategory(qint32 categoryId) const {
    return m_db.Db(DbId::Foods).FindFirstKey(categoryId);
}

int CFoodsStore::LoadFoodList(qint32 categoryId, const QString& name) {
    m_foodList = ReadFoodList(categoryId, name);
    return int(m_foodList.size());
}

std::vector<FoodListEntry> CFoodsStore::ReadFoodList(qint32 categoryId, const QString& name) {
    std::vector<FoodListEntry> list;
    if (categoryId < 0)
        return list;
    const int first = FirstFoodOfCategory(categoryId);
    if (first < 0)
        return list;
    FoodIdentity food;
    const int count = RecordCount();
    for (int pos = first; pos < count && int(list.size()) < MaxListEntries; ++pos) {
        const ReadResult result = ReadIdentity(m_db, pos, food);
        if (result == ReadResult::WrongCount)
            break;
        if (result == ReadResult::NoRecord)
            continue;
        if (food.categoryId != categoryId)
            break;
        if (!name.isEmpty() && food.name != name)
            continue;
        list.push_back({pos, food.categoryId, food.name, food.type});
    }
    const auto byNameAndType = [](const FoodListEntry& a, const FoodListEntry& b) {
        const int byName = CompareNamesIgnoringCase(a.name, b.name);
        if (byName != 0)
            return byName < 0;
        return CompareNamesIgnoringCase(a.type, b.type) < 0;
    };
    // Foods are mostly written in that order already (an import, a generated database):
    // one pass then sees that nothing is to be moved.
    if (!std::is_sorted(list.begin(), list.end(), byNameAndType))
        std::stable_sort(list.begin(), list.end(), byNameAndType);
    return list;
}

int CFoodsStore::FillArrayWithUniqueFoodNames(qint32 categoryId) {
    m_uniqueNames.clear();
    QSet<std::pair<qint32, QString>> seen;
    FoodIdentity food;
    const int count = RecordCount();
    for (int pos = 0; pos < count && int(m_uniqueNames.size()) < MaxListEntries; ++pos) {
        if (categoryId >= 0 && !InCategory(m_db, pos, categoryId))
            continue;
        const ReadResult result = ReadIdentity(m_db, pos, food, true, kUniqueNamesWrongCount);
        if (result == ReadResult::WrongCount)
            break;
        if (result == ReadResult::NoRecord)
            continue;
        if (categoryId >= 0 && food.categoryId != categoryId)
            continue;
        std::pair<qint32, QString> key{food.categoryId, food.name};
        if (seen.contains(key))
            continue;
        seen.insert(key);
        m_uniqueNames.push_back({key.first, key.second});
    }
    std::stable_sort(m_uniqueNames.begin(), m_uniqueNames.end(),
                     [](const UniqueFoodName& a, const UniqueFoodName& b) {
                         if (a.categoryId != b.categoryId)
                             return a.categoryId < b.categoryId;
                         return CompareNamesIgnoringCase(a.name, b.name) < 0;
                     });
    return int(m_uniqueNames.size());
}

TextIndexLayout CFoodsStore::TextIndex() {
    const std::vector<PropType>& shape = CDietDb::RecordShape(DbId::Foods);
    return {CFoodRecord::NameProp, CFoodRecord::TypeProp, CFoodRecord::PropertyCount,
            std::vector<PropType>(shape.begin(), shape.begin() + CFoodRecord::TypeProp + 1)};
}

int CFoodsStore::FindFood(int start, const QString& name, const QString& type1,
                          const QString& type2, const QString& type3) {
    const QString nameTerm = FoldedName(name);
    const QString typeTerms[] = {FoldedName(type1), FoldedName(type2), FoldedName(type3)};
    // What the food at `pos` says: found (its position), end of the search (-1), or go on
    // (-2).
    constexpr int kGoOn = -2;
    FoodIdentity food;
    auto look = [&](int pos) {
        const ReadResult result = ReadIdentity(m_db, pos, food);
        if (result == ReadResult::WrongCount)
            return -1;
        if (result == ReadResult::NoRecord || !FoldedContains(FoldedName(food.name), nameTerm))
            return kGoOn;
        const QString type = FoldedName(food.type);
        if (std::all_of(std::begin(typeTerms), std::end(typeTerms),
                        [&type](const QString& term) { return FoldedContains(type, term); }))
            return pos;
        return kGoOn;
    };
    start = qMax(start, 0);
    // The index gives the foods that may match (and every damaged one), in position order.
    std::vector<TextTerm> terms;
    if (!nameTerm.isEmpty())
        terms.push_back({TextColumn::Name, nameTerm});
    for (const QString& term : typeTerms)
        if (!term.isEmpty())
            terms.push_back({TextColumn::Type, term});
    int found = -1;
    if (m_db.Db(DbId::Foods).VisitTextMatches(start, {terms}, [&](int pos) {
            const int result = look(pos);
            found = result == kGoOn ? -1 : result;
            return result == kGoOn;
        }))
        return found;
    const int count = RecordCount();
    for (int pos = start; pos < count; ++pos) {
        const int result = look(pos);
        if (result != kGoOn)
            return result;
    }
    return -1;
}

int CFoodsStore::FoodPosition(qint32 categoryId, const QString& name, const QString& type) {
    int pos = 0;
    if (categoryId >= 0) {
        pos = FirstFoodOfCategory(categoryId);
        if (pos < 0)
            return -1;
    }
    FoodIdentity food;
    const int count = RecordCount();
    for (; pos < count; ++pos) {
        // Damaged records are passed over silently here.
        if (ReadIdentity(m_db, pos, food, false) != ReadResult::Ok)
            continue;
        if (categoryId >= 0 && food.categoryId != categoryId) {
            if (food.categoryId > categoryId)
                break;
            continue;
        }
        if (!name.isEmpty() && food.name != name)
            continue;
        if (!type.isEmpty() && food.type != type)
            continue;
        return pos;
    }
    return -1;
}

int CFoodsStore::RenameFood(qint32 categoryId, const QString& oldName, const QString& newName) {
    // One pass over the positions. A rename leaves property 0 (the sort key) alone, and
    // records of one key stay in the order they were created in, so the renamed food keeps
    // its position: every matching food is renamed exactly once, none is skipped, and the
    // scan ends even when the new name equals the old one. A failed write ends it too
    // (restarting could only fail again).
    int renamed = 0;
    const int count = RecordCount();
    for (int pos = 0; pos < count; ++pos) {
        if (!InCategory(m_db, pos, categoryId))
            continue;
        const ReadResult result = ReadInto(m_db, pos, m_food);
        if (result == ReadResult::WrongCount)
            break;
        if (result == ReadResult::NoRecord)
            continue;
        if (m_food.GetCategoryId() != categoryId || m_food.GetName() != oldName)
            continue;
        m_food.SetName(newName);
        if (!WriteFood(pos))
            break;
        ++renamed;
    }
    return renamed;
}

bool CFoodsStore::MoveFood(qint32 categoryId, const QString& name, const QString& type,
                           qint32 newCategoryId) {
    const int count = RecordCount();
    for (int pos = 0; pos < count; ++pos) {
        if (!InCategory(m_db, pos, categoryId))
            continue;
        const ReadResult result = ReadInto(m_db, pos, m_food);
        if (result == ReadResult::WrongCount)
            return false;
        if (result == ReadResult::NoRecord)
            continue;
        if (m_food.GetCategoryId() != categoryId || m_food.GetName() != name ||
            m_food.GetType() != type)
            continue;
        m_food.SetCategoryId(newCategoryId);
        // A failed write has moved nothing.
        return WriteFood(pos);
    }
    return false;
}

bool CFoodsStore::DeleteFoodAt(int pos) {
    return m_db.DeleteRecord(DbId::Foods, pos);
}

bool CFoodsStore::DeleteFood(qint32 categoryId, const QString& name, const QString& type) {
    const int pos = FoodPosition(categoryId, name, type);
    return pos >= 0 && DeleteFoodAt(pos);
}

bool CFoodsStore::DeleteFoodsOfCategory(qint32 categoryId) {
    CFoodRecord food;
    int count = RecordCount();
    for (int pos = 0; pos < count; ++pos) {
        if (!InCategory(m_db, pos, categoryId))
            continue;
        const ReadResult result = ReadInto(m_db, pos, food);
        // A record that cannot be read may be one of the category's: the category is
        // then not emptied, and saying so lets the caller tell the user.
        if (result == ReadResult::WrongCount)
            return false;
        if (result == ReadResult::NoRecord || food.GetCategoryId() != categoryId)
            continue;
        if (!DeleteFoodAt(pos))
            return false;
        // The next record has moved into this position.
        --pos;
        --count;
    }
    return true;
}
