#include "core/diet/QuickFind.h"

#include "core/base/NameCase.h"
#include "core/db/DietDb.h"
#include "core/diet/DietItem.h"
#include "core/foods/CategoriesStore.h"
#include "core/foods/FoodsStore.h"
#include "core/foods/ItemKind.h"
#include "core/menus/ItemRowStore.h"
#include "core/storage/TextIndex.h"

#include <algorithm>

namespace {

// The trigram index looks up three characters at a time.
constexpr int kIndexedWord = 3;
// The words looked up in the index; the words past these are confirmed on the texts only.
constexpr int kMaxIndexedWords = 4;

bool WordMatches(const QString& name, const QString& type, const QString& word) {
    if (word.size() >= kIndexedWord)
        return FoldedContains(name, word) || FoldedContains(type, word);
    return FoldedHasWordStart(name, word) || FoldedHasWordStart(type, word);
}

bool AllWordsMatch(const QString& name, const QString& type, const QStringList& words) {
    return std::all_of(words.begin(), words.end(),
                       [&](const QString& word) { return WordMatches(name, type, word); });
}

// The same for an unfolded type, folded only when the name lacks a word: most foods found
// hold the words in their name, and folding is the larger part of confirming a match.
bool AllWordsMatchFoldingType(const QString& foldedName, const QString& type,
                              const QStringList& words) {
    QString foldedType;
    bool typeFolded = false;
    return std::all_of(words.begin(), words.end(), [&](const QString& word) {
        if (WordMatches(foldedName, QString(), word))
            return true;
        if (!typeFolded) {
            foldedType = FoldedName(type);
            typeFolded = true;
        }
        return WordMatches(QString(), foldedType, word);
    });
}

// FoldedName of a found food's name. Most names are ASCII, whose case folding is the ASCII
// lowercase: taken without Qt's look-up of every character.
QString FoldedFoodName(const QString& name) {
    const QChar* const text = name.constData();
    if (std::any_of(text, text + name.size(), [](QChar c) { return c.unicode() >= 0x80; }))
        return FoldedName(name);
    QString folded(name.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (qsizetype k = 0; k < name.size(); ++k) {
        const char16_t c = text[k].unicode();
        out[k] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c);
    }
    return folded;
}

bool AllWordsStartNameWords(const QString& name, const QStringList& words) {
    return std::all_of(words.begin(), words.end(),
                       [&](const QString& word) { return FoldedHasWordStart(name, word); });
}

// Every word of three letters or more in the name or the type: one term of either column
// for each word.
TextQuery WordsQuery(const QStringList& words) {
    std::vector<TextTerm> terms;
    for (const QString& word : words)
        if (word.size() >= kIndexedWord && int(terms.size()) < kMaxIndexedWords)
            terms.push_back({TextColumn::Either, word});
    if (terms.empty())
        return {};
    return {terms};
}

int Tier(const QuickItem& item, const QString& foldedName, const QStringList& words) {
    if (AllWordsStartNameWords(foldedName, words))
        return 0;
    return item.recentCount > 0 ? 1 : 2;
}

} // namespace

bool FoldedHasWordStart(const QString& folded, const QString& word) {
    if (word.isEmpty())
        return true;
    for (qsizetype at = folded.indexOf(word); at >= 0; at = folded.indexOf(word, at + 1))
        if (at == 0 || !folded.at(at - 1).isLetterOrNumber())
            return true;
    return false;
}

CQuickFinder::CQuickFinder(CDietDb& db, int offeredKinds, std::vector<RecentItem> recent)
    : m_db(db), m_offered(offeredKinds), m_recent(std::move(recent)) {
    for (size_t k = 0; k < m_recent.size(); ++k)
        m_recentByName.insert(m_recent[k].name, k);
    for (int kind = 0; kind < ItemKindCount; ++kind) {
        CategoryList list;
        db.Categories().BuildCategoryList(CategoryKind(CategoryKindOfItem(kind)), list);
        for (int i = 0; i < list.Count(); ++i)
            m_categories[{kind, list.IdAt(i)}] = list.NameAt(i);
        if (kind == ItemKind::Food || !(offeredKinds & ItemFlagsFromKind(kind)))
            continue;
        CItemRowStore& rows = kind == ItemKind::Menu ? db.Menus() : db.Recipes();
        for (int i = 0; i < list.Count(); ++i) {
            rows.LoadRowsOfParent(list.IdAt(i));
            for (const ItemRowEntry& row : rows.Rows()) {
                QuickItem item{
                    kind, list.IdAt(i), list.NameAt(i), row.name, QString(), row.position, 0};
                item.recentCount = RecentCount(kind, item.categoryName, item.name, QString());
                m_foldedRowNames.push_back(FoldedName(item.name));
                m_rows.push_back(std::move(item));
            }
        }
    }
}

int CQuickFinder::RecentCount(int kind, const QString& category, const QString& name,
                              const QString& type) const {
    // The first recent item that is this one, as a look through m_recent finds it.
    size_t first = m_recent.size();
    for (auto at = m_recentByName.constFind(name); at != m_recentByName.cend() && at.key() == name;
         ++at)
        if (at.value() < first && m_recent[at.value()].SameItem(kind, category, name, type))
            first = at.value();
    return first < m_recent.size() ? m_recent[first].count : 0;
}

QString CQuickFinder::CategoryName(int kind, qint32 id) const {
    const auto found = m_categories.find({kind, id});
    return found != m_categories.end() ? found->second : QString();
}

qint32 CQuickFinder::CategoryId(int kind, const QString& name) const {
    for (const auto& [key, text] : m_categories)
        if (key.first == kind && text == name)
            return key.second;
    return -1;
}

void CQuickFinder::FindFoods(const QStringList& folded, std::vector<QuickItem>& found,
                             std::vector<int>& tiers) const {
    const TextQuery query = WordsQuery(folded);
    if (query.empty())
        return;
    const CDatabase& foods = m_db.Db(DbId::Foods);
    qint32 lastCategory = -1;
    QString categoryName;
    foods.VisitTextRows(query, [&](int pos, const QString& name, const QString& type, bool odd) {
        // A damaged food is not offered; the foods view reports it.
        if (odd)
            return true;
        const QString foldedName = FoldedFoodName(name);
        if (!AllWordsMatchFoldingType(foldedName, type, folded))
            return true;
        const qint32 category = qint32(foods.KeyAt(pos));
        // The rows come in position order, a category's foods together.
        if (category != lastCategory || categoryName.isNull()) {
            lastCategory = category;
            categoryName = CategoryName(ItemKind::Food, category);
        }
        QuickItem item{ItemKind::Food, category, categoryName, name, type, pos, 0};
        item.recentCount = RecentCount(ItemKind::Food, item.categoryName, name, type);
        tiers.push_back(Tier(item, foldedName, folded));
        found.push_back(std::move(item));
        return true;
    });
}

void CQuickFinder::FindRows(const QStringList& folded, std::vector<QuickItem>& found,
                            std::vector<int>& tiers) const {
    for (size_t k = 0; k < m_rows.size(); ++k) {
        const QuickItem& row = m_rows[k];
        const QString& foldedName = m_foldedRowNames[k];
        if (AllWordsMatch(foldedName, QString(), folded)) {
            tiers.push_back(Tier(row, foldedName, folded));
            found.push_back(row);
        }
    }
}

std::vector<QuickItem> CQuickFinder::Find(const QStringList& words, int limit) const {
    QStringList folded;
    for (const QString& word : words)
        if (!word.trimmed().isEmpty())
            folded << FoldedName(word.trimmed());
    if (folded.isEmpty())
        return RecentList(limit);
    std::vector<QuickItem> found;
    // The order's first key, of each found item, computed while its folded name is at hand.
    std::vector<int> tiers;
    if (m_offered & ItemFlags::Food)
        FindFoods(folded, found, tiers);
    FindRows(folded, found, tiers);
    std::vector<std::pair<int, size_t>> order;
    order.reserve(found.size());
    for (size_t k = 0; k < found.size(); ++k)
        order.emplace_back(tiers[k], k);
    const auto better = [&](const std::pair<int, size_t>& a, const std::pair<int, size_t>& b) {
        if (a.first != b.first)
            return a.first < b.first;
        const QuickItem& x = found[a.second];
        const QuickItem& y = found[b.second];
        if (x.recentCount != y.recentCount)
            return x.recentCount > y.recentCount;
        if (const int byName = CompareNamesIgnoringCase(x.name, y.name); byName != 0)
            return byName < 0;
        if (const int byType = CompareNamesIgnoringCase(x.type, y.type); byType != 0)
            return byType < 0;
        return a.second < b.second;
    };
    const size_t shown = std::min(order.size(), size_t(std::max(limit, 0)));
    std::partial_sort(order.begin(), order.begin() + qsizetype(shown), order.end(), better);
    std::vector<QuickItem> best;
    best.reserve(shown);
    for (size_t k = 0; k < shown; ++k)
        best.push_back(std::move(found[order[k].second]));
    return best;
}

std::vector<QuickItem> CQuickFinder::RecentList(int limit) const {
    std::vector<QuickItem> list;
    for (const RecentItem& recent : m_recent) {
        if (int(list.size()) >= limit)
            break;
        if (!(m_offered & ItemFlagsFromKind(recent.kind)))
            continue;
        const qint32 category = CategoryId(recent.kind, recent.categoryName);
        if (category < 0)
            continue;
        list.push_back({recent.kind, category, recent.categoryName, recent.name, recent.type, -1,
                        recent.count});
    }
    return list;
}

bool CQuickFinder::Locate(QuickItem& item) const {
    if (item.position >= 0)
        return true;
    if (item.kind == ItemKind::Food) {
        item.position = m_db.Foods().FoodPosition(item.categoryId, item.name, item.type);
    } else {
        for (const QuickItem& row : m_rows)
            if (row.kind == item.kind && row.categoryId == item.categoryId && row.name == item.name)
                item.position = row.position;
    }
    return item.position >= 0;
}
