#include "core/foods/FoodsStore.h"

#include "core/base/NameCase.h"
#include "core/db/DietDb.h"

#include <QSet>
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace {
const char* const kWriteFailure = QT_TRANSLATE_NOOP("CFoodsStore", "Cannot add food (error# %d).");
const char* const kUniqueNamesWrongCount = QT_TRANSLATE_NOOP(
    "CFoodsStore",
    "FillArrayWithUniqueFoodNames --> Database error. Wrong number of properties, record #%d, "
    "props = %d (%d)");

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

// `props` is scratch space; a scan passes the same array for every food so that its room
// is allocated once.
ReadResult ReadIdentity(CDietDb& db, int pos, FoodIdentity& food, CPropertyArray& props,
                        bool report = true, const char* wrongCountFormat = nullptr) {
    const ReadResult result =
        db.ReadCheckedRange(DbId::Foods, pos, CFoodRecord::PropertyCount, CFoodRecord::CategoryProp,
                            CFoodRecord::TypeProp, props, report, wrongCountFormat);
    if (result == ReadResult::Ok) {
        food.categoryId = props.I4(0);
        // The texts are taken out of the scratch array, which the next read fills afresh.
        food.name = std::move(props.At(1).text);
        food.type = std::move(props.At(2).text);
    }
    return result;
}

// The order of the food list: name, then type, ignoring case (CompareNamesIgnoringCase).
// Most names are plain ASCII, whose case-folded form is the text with A-Z lowered; such
// keys are folded once and compared as bytes, which orders them exactly as the comparison
// of the texts does. A pair where either text is not ASCII is compared as texts.
class CFoodListOrder {
public:
    explicit CFoodListOrder(const std::vector<FoodListEntry>& list) : m_list(list) {
        m_keys.reserve(list.size());
        for (const FoodListEntry& entry : list) {
            const Key name = Fold(entry.name);
            m_keys.push_back({name, Fold(entry.type)});
        }
    }

    // a < b by name, then type.
    bool Less(size_t a, size_t b) const {
        const int byName = Compare(m_keys[a].name, m_list[a].name, m_keys[b].name, m_list[b].name);
        if (byName != 0)
            return byName < 0;
        return Compare(m_keys[a].type, m_list[a].type, m_keys[b].type, m_list[b].type) < 0;
    }

private:
    // A folded text in m_folded, or none (offset -1) for a text that is not plain ASCII.
    struct Key {
        qsizetype offset = -1;
        qsizetype size = 0;
    };
    struct Keys {
        Key name;
        Key type;
    };

    Key Fold(const QString& text) {
        const qsizetype offset = qsizetype(m_folded.size());
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= 0x80) {
                m_folded.resize(size_t(offset));
                return {};
            }
            m_folded.push_back(char(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u));
        }
        return {offset, text.size()};
    }

    std::string_view View(const Key& key) const {
        return std::string_view(m_folded).substr(size_t(key.offset), size_t(key.size));
    }

    int Compare(const Key& keyA, const QString& a, const Key& keyB, const QString& b) const {
        if (keyA.offset >= 0 && keyB.offset >= 0)
            return View(keyA).compare(View(keyB));
        return CompareNamesIgnoringCase(a, b);
    }

    const std::vector<FoodListEntry>& m_list;
    std::string m_folded; // every plain folded text, one after the other
    std::vector<Keys> m_keys;
};

// Sorts the list by name and type ignoring case, keeping foods that compare equal in their
// order.
void SortByNameAndType(std::vector<FoodListEntry>& list) {
    const CFoodListOrder order(list);
    std::vector<size_t> sorted(list.size());
    for (size_t i = 0; i < sorted.size(); ++i)
        sorted[i] = i;
    const auto less = [&order](size_t a, size_t b) { return order.Less(a, b); };
    // Foods are mostly written in that order already (an import, a generated database):
    // one pass then sees that nothing is to be moved.
    if (std::is_sorted(sorted.begin(), sorted.end(), less))
        return;
    std::stable_sort(sorted.begin(), sorted.end(), less);
    std::vector<FoodListEntry> result;
    result.reserve(list.size());
    for (size_t i : sorted)
        result.push_back(std::move(list[i]));
    list = std::move(result);
}

// The volume's index knows the category (property 0) of every record, so scans for one
// category pass over the others without reading them.
bool InCategory(CDietDb& db, int pos, qint32 categoryId) {
    return db.Db(DbId::Foods).KeyAt(pos) == categoryId;
}

// The food list from the volume's list of the foods, already in list order: the first
// MaxListEntries foods of the category (by position) named `name` (any when empty). False
// when the volume cannot answer (a food of the category out of shape, whose read reports
// it): the caller then reads the foods.
bool ReadListedFoods(CDietDb& db, qint32 categoryId, const QString& name,
                     std::vector<FoodListEntry>& list) {
    FoodIdentity food;
    CPropertyArray props;
    bool readFailed = false;
    const bool listed =
        db.Db(DbId::Foods)
            .VisitListRows(categoryId, [&](int pos, QString& foodName, QString& type) {
                // A text that held half a surrogate pair is in the volume's list as U+FFFD: the
                // food's own texts are read.
                if (foodName.contains(QChar::ReplacementCharacter) ||
                    type.contains(QChar::ReplacementCharacter)) {
                    if (ReadIdentity(db, pos, food, props) != ReadResult::Ok) {
                        readFailed = true;
                        return false;
                    }
                    foodName = std::move(food.name);
                    type = std::move(food.type);
                }
                if (name.isEmpty() || foodName == name)
                    list.push_back({pos, categoryId, std::move(foodName), std::move(type)});
                return true;
            });
    if (!listed || readFailed) {
        list.clear();
        return false;
    }
    // The list holds the category's first foods: beyond that many, those at the latest
    // positions go, and the rest keep their order.
    if (int(list.size()) > CFoodsStore::MaxListEntries) {
        std::vector<int> positions;
        positions.reserve(list.size());
        for (const FoodListEntry& entry : list)
            positions.push_back(entry.position);
        std::nth_element(positions.begin(), positions.begin() + (CFoodsStore::MaxListEntries - 1),
                         positions.end());
        const int last = positions[size_t(CFoodsStore::MaxListEntries - 1)];
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [last](const FoodListEntry& e) { return e.position > last; }),
                   list.end());
    }
    return true;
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
    if (ReadListedFoods(m_db, categoryId, name, list))
        return list;
    const int first = FirstFoodOfCategory(categoryId);
    if (first < 0)
        return list;
    FoodIdentity food;
    CPropertyArray props;
    const int count = RecordCount();
    for (int pos = first; pos < count && int(list.size()) < MaxListEntries; ++pos) {
        const ReadResult result = ReadIdentity(m_db, pos, food, props);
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
    SortByNameAndType(list);
    return list;
}

int CFoodsStore::FillArrayWithUniqueFoodNames(qint32 categoryId) {
    m_uniqueNames.clear();
    QSet<std::pair<qint32, QString>> seen;
    FoodIdentity food;
    CPropertyArray props;
    const int count = RecordCount();
    for (int pos = 0; pos < count && int(m_uniqueNames.size()) < MaxListEntries; ++pos) {
        if (categoryId >= 0 && !InCategory(m_db, pos, categoryId))
            continue;
        const ReadResult result =
            ReadIdentity(m_db, pos, food, props, true, kUniqueNamesWrongCount);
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
    constexpr int kGoOn = CDatabase::SearchGoOn;
    FoodIdentity food;
    CPropertyArray props; // one array for every read of the search
    auto look = [&](int pos) {
        const ReadResult result = ReadIdentity(m_db, pos, food, props);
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
    // The index gives the foods that may match (and every damaged one), in position order.
    return m_db.Db(DbId::Foods)
        .Search(start, NameAndTypeQuery(nameTerm, {typeTerms[0], typeTerms[1], typeTerms[2]}),
                look);
}

int CFoodsStore::FoodPosition(qint32 categoryId, const QString& name, const QString& type) {
    int pos = 0;
    if (categoryId >= 0) {
        pos = FirstFoodOfCategory(categoryId);
        if (pos < 0)
            return -1;
    }
    FoodIdentity food;
    CPropertyArray props;
    const int count = RecordCount();
    for (; pos < count; ++pos) {
        // Damaged records are passed over silently here.
        if (ReadIdentity(m_db, pos, food, props, false) != ReadResult::Ok)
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

CFoodsStore& CDietDb::Foods() {
    return StoreIn<CFoodsStore>(StoreSlot::Foods);
}
