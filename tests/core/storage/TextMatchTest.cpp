// The text index's matches with their texts, as the search by typing reads them: over a
// generated set of foods (and menus of the same words, which share the full-text table),
// for a table of word lists, the query of one term of either column per word hands over
// exactly the rows of the query of every choice of column, and both exactly the rows a
// plain MATCH of the full-text table reads for the database, with their texts and keys,
// in position order.

#include "core/foods/FoodsStore.h"
#include "core/menus/ItemRowStore.h"
#include "core/storage/TextIndex.h"
#include "support/TestSupport.h"

#include <QStringList>
#include <algorithm>
#include <sqlite3.h>
#include <tuple>

namespace {

// The words the names and types are made of: plain ones sharing trigrams, and ones whose
// folded form another character also gives (the Kelvin sign, the long s, accents in both
// cases) or that lie outside the basic plane.
const char* const kNameWords[] = {"Chicken", "chick peas", "\u212Aiwi", "kiwi",    "\u017Foup",
                                  "Soup",    "CRÈME",      "crème",     "🍎 apple", "carrot"};
const char* const kTypeWords[] = {"roasted", "raw", "soup base", "KIWI dried", "", "chicken skin"};

struct Row {
    qint64 key;
    QString name;
    QString type;
    bool operator<(const Row& o) const {
        return std::tie(key, name, type) < std::tie(o.key, o.name, o.type);
    }
    bool operator==(const Row&) const = default;
};

// What VisitTextRows hands over: each row, its position with it.
struct Visited {
    std::vector<int> positions;
    std::vector<Row> rows;
    bool answered = false;
};

Visited VisitRows(const CDatabase& foods, const TextQuery& query) {
    Visited v;
    v.answered =
        foods.VisitTextRows(query, [&](int pos, const QString& name, const QString& type, bool) {
            v.positions.push_back(pos);
            v.rows.push_back({foods.KeyAt(pos), name, type});
            return true;
        });
    return v;
}

// The query of the search by typing before it had a column of either: every choice of
// column for each word.
TextQuery EveryColumnChoice(const QStringList& words) {
    TextQuery query;
    for (int choice = 0; choice < (1 << words.size()); ++choice) {
        std::vector<TextTerm> terms;
        for (int k = 0; k < int(words.size()); ++k)
            terms.push_back({(choice >> k) & 1 ? TextColumn::Type : TextColumn::Name, words[k]});
        query.push_back(std::move(terms));
    }
    return query;
}

TextQuery EitherColumn(const QStringList& words) {
    std::vector<TextTerm> terms;
    for (const QString& word : words)
        terms.push_back({TextColumn::Either, word});
    return {terms};
}

// The rows of the foods a plain MATCH of the full-text table gives for `query`, read from
// the table's own columns, as the index's query read them before it joined the content.
std::vector<Row> PlainMatch(const QString& path, const TextQuery& query) {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    const QByteArray expression = TrigramMatchExpression(query).toUtf8();
    if (sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "SELECT t.sort_key, t.name, t.type FROM record_text t "
                           "JOIN databases d ON d.oid = t.db "
                           "WHERE record_text MATCH ?1 AND d.name = 'Foods'",
                           -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, expression.constData(), int(expression.size()), SQLITE_STATIC);
        auto text = [st](int col) {
            return QString(static_cast<const QChar*>(sqlite3_column_text16(st, col)),
                           sqlite3_column_bytes16(st, col) / 2);
        };
        while (sqlite3_step(st) == SQLITE_ROW)
            rows.push_back({sqlite3_column_int64(st, 0), text(1), text(2)});
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

void AddGenerated(CDietDb& db) {
    int n = 0;
    for (const char* nameWord : kNameWords) {
        for (const char* typeWord : kTypeWords) {
            CFoodRecord food;
            food.SetCategoryId(1 + n % 5);
            food.SetName(QString::fromUtf8(nameWord) + QStringLiteral(" %1").arg(n % 3));
            food.SetType(QString::fromUtf8(typeWord));
            ASSERT_TRUE(db.Foods().WriteFood(-1, food));
            ++n;
        }
        CMenuRecord row;
        row.SetParentId(65537);
        row.SetItemType(MenuItemType::Food);
        row.SetItemId(3);
        row.SetName(QString::fromUtf8(nameWord));
        ASSERT_TRUE(db.Menus().WriteRow(-1, row));
    }
}

} // namespace

TEST(TextMatch, EitherColumnHandsOverTheRowsOfEveryColumnChoiceAndOfThePlainMatch) {
    CTempVolume vol;
    auto db = vol.OpenDb();
    ASSERT_TRUE(db);
    AddGenerated(*db);
    const CDatabase& foods = db->Db(DbId::Foods);
    const struct {
        QStringList words;
        size_t found; // rows the index hands over
    } cases[] = {
        // A name word: its 12 foods, and the others' foods of a type that holds the word.
        {{"chi"}, 12 + 8},         {{"chick"}, 12 + 8},   {{"CHICKEN"}, 6 + 9},
        {{"kiwi"}, 12 + 8},                            // with the Kelvin sign's
        {{"KIWI", "dried"}, 10},   {{"soup"}, 12 + 8}, // with the long s's
        {{"sou", "car"}, 1},       {{"soup", "bas"}, 10}, {{"crème"}, 12},
        {{"ÈME", "raw"}, 2},       {{"🍎 ap"}, 6},         {{"chicken", "skin", "roa"}, 0},
        {{"chicken", "skin"}, 10}, {{"zzz"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.join(QLatin1Char('|')).toStdString());
        const Visited either = VisitRows(foods, EitherColumn(c.words));
        const Visited choices = VisitRows(foods, EveryColumnChoice(c.words));
        ASSERT_TRUE(either.answered);
        ASSERT_TRUE(choices.answered);
        EXPECT_EQ(either.positions, choices.positions);
        EXPECT_EQ(either.rows, choices.rows);
        EXPECT_EQ(either.rows.size(), c.found);
        EXPECT_TRUE(std::is_sorted(either.positions.begin(), either.positions.end()));
        EXPECT_EQ(std::adjacent_find(either.positions.begin(), either.positions.end()),
                  either.positions.end());
        std::vector<Row> plain = PlainMatch(vol.Path(), EveryColumnChoice(c.words));
        std::vector<Row> visited = either.rows;
        std::sort(plain.begin(), plain.end());
        std::sort(visited.begin(), visited.end());
        EXPECT_EQ(visited, plain);
    }
}
