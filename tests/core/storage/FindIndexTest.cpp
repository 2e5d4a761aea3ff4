// The searches by name through the volume's text index: for a table of queries (short terms,
// accents and case, characters whose folded form is ASCII, several terms, no match) every
// search and every "find next" from each result gives what the scan gives, also after
// writes, renames, moves, deletes, a batch import, a purge, a refused write and in a
// checked copy of the volume; the index answers only what it can narrow down, and finds
// damaged records as the scan would.

#include "core/base/NameCase.h"
#include "core/exercise/ExlibStore.h"
#include "core/foods/FoodsStore.h"
#include "core/menus/ItemRowStore.h"
#include "core/storage/RecordSql.h"
#include "core/storage/TextIndex.h"
#include "core/storage/VolumeCopy.h"
#include "support/ScriptedPrompt.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace {

struct Terms {
    const char* name;
    const char* type1 = "";
    const char* type2 = "";
    const char* type3 = "";
};

// Name (and type) terms in several scripts and cases: too short for the index, folded
// forms that are ASCII (the Kelvin sign, the long s), accents, quotes, supplementary
// characters, several terms and none that match.
const Terms kFoodQueries[] = {
    {""},
    {"a"},
    {"ap"},
    {"app"},
    {"APPLE P"},
    {"apple", "raw"},
    {"", "raw"},
    {"", "RAW", "whole"},
    {"", "ro", "skin"},
    {"chicken", "roast", "skin", "breast"},
    {"kale"},
    {"KALE CH"},
    {"salad"},
    {"ſal"},
    {"crème"},
    {"CRÈME BRÛ"},
    {"brûlée"},
    {"straße"},
    {"STRASSE"},
    {"\"hi\""},
    {"🍎 ap"},
    {"🍎"},
    {"yzw"},
    {"zzzz"},
    {"apple", "zzzz"},
    {"ΣΟΦΊΑ"},
    {"σοφία"},
    {"k"},
    {"K"},
    {"ß"},
    {"ſ"},
    {"s"},
    {"È"},
    {"é"},
    {"Σ"},
    {"ς"},
    {"\""},
    {" c"},
    {"", "r"},
    {"", "RA"},
    {"E", "d"},
    {"le", "ba"},
};

const struct {
    qint32 category;
    const char* name;
    const char* type;
} kFoods[] = {
    {1, "Apple", "raw"},
    {1, "apple pie", "Baked"},
    {2, "Pineapple", "canned, raw"},
    {2, "Crab APPLE", "Raw, whole"},
    {1, "Chicken", "breast, roasted, skin"},
    {3, "\u212Aale", "raw"}, // Kelvin sign: folds to "kale"
    {3, "Kale chips", "baked"},
    {4, "\u017Falad", "mixed"}, // long s: folds to "salad"
    {4, "Crème brûlée", "dessert"},
    {4, "CRÈME fraîche", ""},
    {5, "Straße Snack", "Salty"},
    {5, "He said \"hi\"", "quoted"},
    {5, "🍎 Apple chips", "dried"},
    {6, "Σοφία's soup", "Greek"},
    {3, "Apple", "Baked"},
};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Every position a search gives from 0 on, each next search starting after the last result.
template <class Find> std::vector<int> Sequence(Find&& find) {
    std::vector<int> found;
    int start = 0;
    for (int pos; (pos = find(start)) >= 0 && found.size() < 100; start = pos + 1)
        found.push_back(pos);
    return found;
}

// The results of `find` with the index and without it (the scan), and the messages shown
// each way; they must agree. `shown` receives the messages.
template <class Find>
std::vector<int> BothWays(CDietDb& db, Find&& find, QStringList* shown = nullptr) {
    CScriptedPrompt indexedPrompt;
    db.Volume().SetTextIndexUsed(true);
    const std::vector<int> indexed = Sequence(find);
    const QStringList indexedTexts = indexedPrompt.Texts();
    CScriptedPrompt scannedPrompt;
    db.Volume().SetTextIndexUsed(false);
    const std::vector<int> scanned = Sequence(find);
    db.Volume().SetTextIndexUsed(true);
    EXPECT_EQ(indexed, scanned);
    EXPECT_EQ(indexedTexts, scannedPrompt.Texts());
    if (shown)
        *shown = indexedTexts;
    return indexed;
}

std::vector<int> FindFoods(CDietDb& db, const Terms& t, QStringList* shown = nullptr) {
    SCOPED_TRACE(QStringLiteral("'%1' '%2' '%3' '%4'")
                     .arg(Utf8(t.name), Utf8(t.type1), Utf8(t.type2), Utf8(t.type3))
                     .toStdString());
    return BothWays(
        db,
        [&](int start) {
            return db.Foods().FindFood(start, Utf8(t.name), Utf8(t.type1), Utf8(t.type2),
                                       Utf8(t.type3));
        },
        shown);
}

void CheckFoodQueries(CDietDb& db) {
    for (const Terms& t : kFoodQueries)
        FindFoods(db, t);
}

CFoodRecord Food(qint32 category, const QString& name, const QString& type) {
    CFoodRecord food;
    food.SetCategoryId(category);
    food.SetName(name);
    food.SetType(type);
    return food;
}

void AddFoods(CDietDb& db) {
    for (const auto& f : kFoods)
        ASSERT_TRUE(db.Foods().WriteFood(-1, Food(f.category, Utf8(f.name), Utf8(f.type))));
}

// The names of the foods at `positions`.
QStringList FoodNames(CDietDb& db, const std::vector<int>& positions) {
    QStringList names;
    CFoodRecord food;
    for (int pos : positions)
        names << (db.Foods().ReadFood(pos, food) ? food.GetName() : QStringLiteral("?"));
    return names;
}

bool Sql(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

qint64 SqlCount(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    qint64 n = -1;
    if (sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// Runs `sql` through a connection that has the volume's record functions, as a program of
// one's own that registered them would. Gives sqlite3_exec's result.
int SqlWithFunctions(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open(path.toUtf8().constData(), &db);
    if (rc == SQLITE_OK)
        rc = record_sql::RegisterFunctions(db) ? sqlite3_exec(db, sql, nullptr, nullptr, nullptr)
                                               : SQLITE_ERROR;
    sqlite3_close(db);
    return rc;
}

} // namespace

TEST(FindIndex, FoodsFoundAsTheScanFindsThem) {
    CTempVolume vol;
    auto db = vol.OpenDb();
    ASSERT_TRUE(db);
    AddFoods(*db);
    CheckFoodQueries(*db);

    // What the table shows, spelled out for the cases the index could get wrong: folded
    // forms of other characters, accents in either case, terms too short to look up.
    EXPECT_EQ(FoodNames(*db, FindFoods(*db, {"kale"})), QStringList({"\u212Aale", "Kale chips"}));
    EXPECT_EQ(FoodNames(*db, FindFoods(*db, {"salad"})), QStringList({"\u017Falad"}));
    EXPECT_EQ(FoodNames(*db, FindFoods(*db, {"CRÈME BRÛ"})), QStringList({"Crème brûlée"}));
    EXPECT_EQ(FoodNames(*db, FindFoods(*db, {"σοφία"})), QStringList({"Σοφία's soup"}));
    EXPECT_EQ(FoodNames(*db, FindFoods(*db, {"🍎 ap"})), QStringList({"🍎 Apple chips"}));
    EXPECT_EQ(FindFoods(*db, {"ap"}).size(), 6u);
    EXPECT_TRUE(FindFoods(*db, {"STRASSE"}).empty()); // simple folding keeps ß
    EXPECT_TRUE(FindFoods(*db, {"apple", "zzzz"}).empty());

    // Every food is in the file's index, kept by its triggers.
    EXPECT_EQ(SqlCount(vol.Path(), "SELECT count(*) FROM record_text t JOIN records r ON "
                                   "r.oid = t.rowid JOIN databases d ON d.oid = r.db "
                                   "WHERE d.name = 'Foods'"),
              qint64(std::size(kFoods)));
}

TEST(FindIndex, TheIndexAnswersOnlyWhatItCanNarrowDown) {
    CTempVolume vol;
    auto db = vol.OpenDb();
    ASSERT_TRUE(db);
    AddFoods(*db);
    const CDatabase& foods = db->Db(DbId::Foods);
    auto visited = [&](int from, const TextQuery& query, std::vector<int>* positions) {
        positions->clear();
        return foods.VisitTextMatches(from, query, [&](int pos) {
            positions->push_back(pos);
            return true;
        });
    };
    std::vector<int> positions;
    // Only empty terms, or a short term with half of a surrogate pair: the caller scans.
    EXPECT_FALSE(visited(0, {{}}, &positions));
    EXPECT_FALSE(visited(0, {{{TextColumn::Name, Utf8("🍎")}}}, &positions));
    // Two characters: the candidates come from the folded keys of the list, in position
    // order, exactly the records whose name holds the term.
    ASSERT_TRUE(visited(0, {{{TextColumn::Name, "ap"}}}, &positions));
    EXPECT_EQ(FoodNames(*db, positions),
              QStringList({"Apple", "apple pie", "Pineapple", "Crab APPLE", "Apple",
                           Utf8("🍎 Apple chips")}));
    ASSERT_TRUE(visited(positions[1] + 1, {{{TextColumn::Name, "ap"}}}, &positions));
    EXPECT_EQ(positions.size(), 4u);
    ASSERT_TRUE(
        visited(0, {{{TextColumn::Name, "apple"}}, {{TextColumn::Name, "ch"}}}, &positions));
    EXPECT_EQ(FoodNames(*db, positions),
              QStringList({"Apple", "apple pie", "Chicken", "Pineapple", "Crab APPLE", "Kale chips",
                           "Apple", Utf8("CRÈME fraîche"), Utf8("🍎 Apple chips")}));
    // The Kelvin sign's key is the folded "k".
    ASSERT_TRUE(visited(0, {{{TextColumn::Name, "k"}}}, &positions));
    EXPECT_EQ(FoodNames(*db, positions),
              QStringList({"Chicken", Utf8("\u212Aale"), "Kale chips", Utf8("Straße Snack")}));
    // A longer term gives its candidates in position order from the start on.
    ASSERT_TRUE(visited(0, {{{TextColumn::Name, "CHIPS"}}}, &positions));
    EXPECT_EQ(FoodNames(*db, positions), QStringList({"Kale chips", "🍎 Apple chips"}));
    ASSERT_TRUE(visited(positions[0] + 1, {{{TextColumn::Name, "chips"}}}, &positions));
    EXPECT_EQ(FoodNames(*db, positions), QStringList({"🍎 Apple chips"}));
    ASSERT_TRUE(visited(0, {{{TextColumn::Name, "zzzz"}}}, &positions));
    EXPECT_TRUE(positions.empty());
    // A short term beside a long one narrows nothing but leaves the long one to look up.
    ASSERT_TRUE(visited(0, {{{TextColumn::Name, "ap"}, {TextColumn::Type, "skin"}}}, &positions));
    EXPECT_EQ(FoodNames(*db, positions), QStringList({"Chicken"}));
    // Switched off, it answers nothing.
    db->Volume().SetTextIndexUsed(false);
    EXPECT_FALSE(visited(0, {{{TextColumn::Name, "chips"}}}, &positions));
}

TEST(FindIndex, CaseVariantsAreEveryCharacterOfTheFoldedForm) {
    // Each variant folds to the character, and every character that folds to it is one
    // (ASCII capitals aside, which the index ignores itself).
    int folding = 0;
    for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
        const char32_t folded = QChar::toCaseFolded(c);
        if (QChar::isSurrogate(c) || folded == c)
            continue;
        ++folding;
        const std::vector<char32_t>& variants = CaseVariants(folded);
        const bool listed = std::find(variants.begin(), variants.end(), c) != variants.end();
        EXPECT_EQ(listed, !(c >= 'A' && c <= 'Z')) << "U+" << std::hex << unsigned(c);
        for (char32_t v : variants)
            EXPECT_EQ(QChar::toCaseFolded(v), folded) << "U+" << std::hex << unsigned(v);
    }
    EXPECT_GT(folding, 1000);
    EXPECT_EQ(CaseVariants(U'k'), (std::vector<char32_t>{U'k', U'\u212A'}));
    EXPECT_EQ(CaseVariants(U'é'), (std::vector<char32_t>{U'é', U'É'}));
    EXPECT_EQ(CaseVariants(U'1'), (std::vector<char32_t>{U'1'}));
}

TEST(FindIndex, TheIndexFollowsEveryWrite) {
    CTempVolume vol;
    auto db = vol.OpenDb();
    ASSERT_TRUE(db);
    AddFoods(*db);
    CFoodsStore& foods = db->Foods();

    struct Step {
        const char* what;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"a new food", [&] { ASSERT_TRUE(foods.WriteFood(-1, Food(2, "Kale salad", "raw"))); }},
        {"an overwrite",
         [&] {
             const int pos = foods.FoodPosition(1, QStringLiteral("Apple"), QStringLiteral("raw"));
             ASSERT_GE(pos, 0);
             ASSERT_TRUE(foods.WriteFood(pos, Food(1, "Apricot", "dried, whole")));
         }},
        {"a rename", [&] { EXPECT_EQ(foods.RenameFood(3, "Kale chips", "Crisps of kale"), 1); }},
        {"a move to another category",
         [&] { EXPECT_TRUE(foods.MoveFood(4, "Crème brûlée", "dessert", 0)); }},
        {"a delete", [&] { EXPECT_TRUE(foods.DeleteFood(2, "Pineapple", "canned, raw")); }},
        {"a category emptied", [&] { EXPECT_TRUE(foods.DeleteFoodsOfCategory(5)); }},
        {"an import in one batch",
         [&] {
             ASSERT_TRUE(db->BeginBatch());
             for (int i = 0; i < 200; ++i)
                 ASSERT_TRUE(foods.WriteFood(
                     -1, Food(7 + i % 3, QStringLiteral("Imported apple %1").arg(i),
                              i % 2 ? QStringLiteral("raw") : QStringLiteral("Chips"))));
             ASSERT_TRUE(db->CommitBatch());
         }},
        {"a purge of a range",
         [&] {
             const int first = foods.FirstFoodOfCategory(7);
             ASSERT_GE(first, 0);
             EXPECT_GT(db->Db(DbId::Foods)
                           .DeleteIf(first, foods.RecordCount(),
                                     [](int pos) { return pos % 3 != 0; }, {}),
                       0);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        CheckFoodQueries(*db);
        FindFoods(*db, {"kale"});
        FindFoods(*db, {"apri", "whole"});
        FindFoods(*db, {"imported"});
        FindFoods(*db, {"", "chips"});
    }
    EXPECT_EQ(FoodNames(*db, FindFoods(*db, {"crisps of"})), QStringList({"Crisps of kale"}));
    EXPECT_TRUE(FindFoods(*db, {"pineapple"}).empty());
}

TEST(FindIndex, ARefusedWriteLeavesTheIndexAsItWas) {
    CTempVolume vol;
    auto db = vol.OpenDb();
    ASSERT_TRUE(db);
    AddFoods(*db);
    // A write that fails after its row went in (and the index took it): the rollback must
    // take both back.
    ASSERT_TRUE(Sql(vol.Path(), "CREATE TRIGGER refuse_insert AFTER INSERT ON records "
                                "WHEN instr(NEW.props, CAST('Refused' AS BLOB)) "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END; "
                                "CREATE TRIGGER refuse_update AFTER UPDATE ON records "
                                "WHEN instr(NEW.props, CAST('Refused' AS BLOB)) "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    CScriptedPrompt prompt;
    EXPECT_FALSE(db->Foods().WriteFood(-1, Food(1, "Refused pear", "raw")));
    EXPECT_EQ(db->Foods().RenameFood(3, "Kale chips", "Refused chips"), 0);
    ASSERT_TRUE(db->BeginBatch());
    EXPECT_TRUE(db->Foods().WriteFood(-1, Food(9, "Batch pear", "raw")));
    EXPECT_FALSE(db->Foods().WriteFood(-1, Food(9, "Refused plum", "raw")));
    ASSERT_TRUE(db->CommitBatch());
    EXPECT_EQ(prompt.Texts().size(), 3);

    EXPECT_TRUE(FindFoods(*db, {"refused"}).empty());
    EXPECT_EQ(FoodNames(*db, FindFoods(*db, {"kale chips"})), QStringList({"Kale chips"}));
    EXPECT_EQ(FoodNames(*db, FindFoods(*db, {"pear"})), QStringList({"Batch pear"}));
    CheckFoodQueries(*db);
}

TEST(FindIndex, DamagedRecordsAreFoundAsTheScanFindsThem) {
    CTempVolume vol;
    auto db = vol.OpenDb();
    ASSERT_TRUE(db);
    AddFoods(*db);
    // A food of another property count (reported, and the search ends there), and a menu
    // row of one (reported, and the search goes on).
    CPropertyArray longFood = Food(2, "Broken", "raw").Properties();
    longFood.Append(PropType::Text);
    ASSERT_TRUE(db->Db(DbId::Foods).Write(-1, longFood));
    CMenuRecord row;
    row.SetParentId(3);
    row.SetItemType(MenuItemType::Menu);
    row.SetName(QStringLiteral("Broken"));
    CPropertyArray longRow = row.Properties();
    longRow.Append(PropType::Text);
    ASSERT_TRUE(db->Db(DbId::Menus).Write(-1, longRow));
    row.SetName(QStringLiteral("Soup supper"));
    ASSERT_TRUE(db->Menus().WriteRow(-1, row));

    CheckFoodQueries(*db);
    // The broken food lies after the Apple of category 1 and before the one of category 3.
    QStringList shown;
    EXPECT_EQ(FoodNames(*db, FindFoods(*db, {"zzzz"}, &shown)), QStringList());
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(FoodNames(*db, FindFoods(*db, {"apple", "baked"}, &shown)),
              QStringList({"apple pie"}));
    EXPECT_EQ(shown.size(), 1);
    for (const char* term : {"supper", "zzzz", "soup"}) {
        BothWays(
            *db, [&](int start) { return db->Menus().FindMenu(start, term, {}, {}, {}); }, &shown);
        EXPECT_FALSE(shown.isEmpty()) << term;
    }
}

TEST(FindIndex, RecordsThatDoNotDecodeAreFoundAsTheScanFindsThem) {
    CTempVolume vol;
    qint64 kale = 0;
    {
        auto db = vol.OpenDb();
        ASSERT_TRUE(db);
        AddFoods(*db);
        kale = db->Db(DbId::Foods)
                   .Seek(db->Foods().FoodPosition(3, QStringLiteral("Kale chips"),
                                                  QStringLiteral("baked")));
        ASSERT_GT(kale, 0);
    }
    // Cut short inside the name, and a tag no value has: the index takes neither's name,
    // lists both out of shape, and every search reports the record as the scan does.
    const struct {
        const char* what;
        const char* props;
    } damages[] = {
        {"cut short", "substr(props, 1, 5)"},
        {"an unknown tag", "x'03069900'"},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        ASSERT_EQ(SqlWithFunctions(vol.Path(), QStringLiteral("UPDATE records SET props = %1 "
                                                              "WHERE oid = %2")
                                                   .arg(QLatin1String(damage.props))
                                                   .arg(kale)
                                                   .toUtf8()
                                                   .constData()),
                  SQLITE_OK);
        EXPECT_EQ(SqlCount(vol.Path(),
                           QStringLiteral("SELECT count(*) FROM record_text_odd WHERE oid = %1 "
                                          "AND db = (SELECT oid FROM databases WHERE name = "
                                          "'Foods')")
                               .arg(kale)
                               .toUtf8()
                               .constData()),
                  1);
        EXPECT_EQ(SqlCount(vol.Path(), QStringLiteral("SELECT count(*) FROM record_text WHERE "
                                                      "rowid = %1 AND name IS NULL")
                                           .arg(kale)
                                           .toUtf8()
                                           .constData()),
                  1);
        // The file's damage is reported once per session: each way in a session of its own.
        for (const char* term : {"zzzz", "apple"}) {
            SCOPED_TRACE(term);
            std::vector<int> found[2];
            QStringList shown[2];
            for (const bool indexed : {true, false}) {
                auto db = vol.OpenDb();
                ASSERT_TRUE(db);
                db->Volume().SetTextIndexUsed(indexed);
                CScriptedPrompt prompt;
                found[indexed] = Sequence(
                    [&](int start) { return db->Foods().FindFood(start, Utf8(term), {}, {}, {}); });
                shown[indexed] = prompt.Texts();
            }
            EXPECT_EQ(found[true], found[false]);
            EXPECT_EQ(shown[true], shown[false]);
            ASSERT_EQ(shown[true].size(), 1);
            EXPECT_TRUE(shown[true][0].contains(QLatin1String("The file is damaged")));
        }
    }
    // Written whole again by the program, it is in shape and found by its name.
    auto db = vol.OpenDb();
    ASSERT_TRUE(db);
    CDatabase& foods = db->Db(DbId::Foods);
    int at = foods.FindFirstKey(3);
    ASSERT_GE(at, 0);
    while (at < foods.RecordCount() && foods.Seek(at) != kale)
        ++at;
    ASSERT_TRUE(foods.Write(at, Food(3, "Kale chips", "baked").Properties()));
    EXPECT_EQ(SqlCount(vol.Path(), "SELECT count(*) FROM record_text_odd"), 0);
    EXPECT_EQ(FoodNames(*db, FindFoods(*db, {"kale ch"})), QStringList({"Kale chips"}));
}

TEST(FindIndex, AConnectionWithoutTheFunctionsReadsButCannotWriteAnIndexedDatabase) {
    CTempVolume vol;
    {
        auto db = vol.OpenDb();
        ASSERT_TRUE(db);
        AddFoods(*db);
    }
    // Read only, as a user's own shell would: the tables and the index read as ever.
    sqlite3* plain = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(vol.Path().toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(plain,
                                 "SELECT t.name, t.type FROM record_text t JOIN databases d ON "
                                 "d.oid = t.db WHERE record_text MATCH 'name : \"apple\"' AND "
                                 "d.name = 'Foods' ORDER BY t.sort_key, t.rowid",
                                 -1, &st, nullptr),
              SQLITE_OK);
    QStringList names;
    while (sqlite3_step(st) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(plain);
    EXPECT_EQ(names, QStringList({"Apple", "apple pie", "Pineapple", "Crab APPLE", "Apple",
                                  "\U0001F34E Apple chips"}));

    // A write into records fails as a whole (the index's triggers need the functions, also
    // when they would not act); a delete needs none and takes its index row with it.
    const qint64 foods = SqlCount(vol.Path(), "SELECT records FROM databases WHERE name = 'Foods'");
    EXPECT_FALSE(Sql(vol.Path(), "UPDATE records SET props = x'' WHERE db = (SELECT oid FROM "
                                 "databases WHERE name = 'Foods')"));
    EXPECT_FALSE(Sql(vol.Path(), "INSERT INTO records(oid, db, sort_key, props) SELECT "
                                 "next, (SELECT oid FROM databases WHERE name = 'Foods'), 1, "
                                 "x'' FROM record_ids"));
    EXPECT_EQ(SqlCount(vol.Path(), "SELECT count(*) FROM records WHERE length(props) > 0 AND db "
                                   "= (SELECT oid FROM databases WHERE name = 'Foods')"),
              foods);
    EXPECT_TRUE(Sql(vol.Path(), "DELETE FROM records WHERE oid = (SELECT max(oid) FROM records "
                                "WHERE db = (SELECT oid FROM databases WHERE name = 'Foods'))"));
    EXPECT_EQ(SqlCount(vol.Path(), "SELECT count(*) FROM record_text"), foods - 1);
    EXPECT_FALSE(Sql(vol.Path(), "UPDATE records SET props = props WHERE db = (SELECT oid FROM "
                                 "databases WHERE name = 'NutrientNames')"));
    auto db = vol.OpenDb();
    ASSERT_TRUE(db);
    EXPECT_EQ(FoodNames(*db, FindFoods(*db, {"crab"})), QStringList({"Crab APPLE"}));
}

TEST(FindIndex, MenusAndExercisesFoundAsTheScanFindsThem) {
    CTempVolume vol;
    auto db = vol.OpenDb();
    ASSERT_TRUE(db);
    CItemRowStore& menus = db->Menus();
    const struct {
        qint32 parent;
        qint32 itemType;
        qint32 itemId;
        const char* name;
    } rows[] = {
        {65537, MenuItemType::Food, 3, "Oatmeal"},
        {3, MenuItemType::Menu, 65537, "Breakfast"},
        {65537, MenuItemType::Food, 3, "Milk"},
        {65538, MenuItemType::Food, 3, "Cheese sandwich"},
        {3, MenuItemType::Menu, 65538, "Lunch"},
        {65537, MenuItemType::Recipe, 3, "Crème soup"},
        {65538, MenuItemType::Food, 3, "\u212Aale"},
        {4, MenuItemType::Menu, 65539, "Dinner crème"},
        {65539, MenuItemType::Food, 4, "Milk"},
        {65539, MenuItemType::Food, 4, "Kale salad"},
    };
    for (const auto& r : rows) {
        CMenuRecord row;
        row.SetParentId(r.parent);
        row.SetItemType(r.itemType);
        row.SetItemId(r.itemId);
        row.SetName(Utf8(r.name));
        ASSERT_TRUE(menus.WriteRow(-1, row));
    }
    const Terms menuQueries[] = {
        {""},
        {"n"},
        {"fast"},
        {"lunch"},
        {"", "milk"},
        {"", "MILK"},
        {"zzz", "oat"},
        {"", "kale"},
        {"", "ka", "le"},
        {"", "crème"},
        {"CRÈME"},
        {"", "chee", "sandwich"},
        {"", "chee", "milk"},
        {"dinner", "kale"},
        {"zzzz", "zzzz"},
    };
    for (const Terms& t : menuQueries) {
        SCOPED_TRACE(QStringLiteral("'%1' '%2' '%3'")
                         .arg(Utf8(t.name), Utf8(t.type1), Utf8(t.type2))
                         .toStdString());
        BothWays(*db, [&](int start) {
            return menus.FindMenu(start, Utf8(t.name), Utf8(t.type1), Utf8(t.type2), Utf8(t.type3));
        });
    }

    CExlibStore& exlib = db->Exlib();
    const struct {
        qint32 category;
        const char* name;
        const char* type;
    } exercises[] = {
        {1, "Running", "outdoor, fast"}, {1, "Walking", "Outdoor"}, {2, "Swimming", "crawl"},
        {2, "\u017Fwimming", "breast"},  {3, "Rowing", "machine"},  {3, "Cycling", "Indoor"},
    };
    for (const auto& e : exercises) {
        CExlibRecord record;
        record.SetCategoryId(e.category);
        record.SetName(Utf8(e.name));
        record.SetType(Utf8(e.type));
        ASSERT_TRUE(exlib.WriteExlibRecord(-1, record));
    }
    const Terms exerciseQueries[] = {
        {""},
        {"ing"},
        {"swim"},
        {"SWIMMING", "breast"},
        {"", "outdoor"},
        {"", "OUT", "fast"},
        {"in"},
        {"", "door"},
        {"zzzz"},
    };
    for (const Terms& t : exerciseQueries) {
        SCOPED_TRACE(QStringLiteral("'%1' '%2' '%3'")
                         .arg(Utf8(t.name), Utf8(t.type1), Utf8(t.type2))
                         .toStdString());
        BothWays(*db, [&](int start) {
            return exlib.FindExlibNext(start, Utf8(t.name), Utf8(t.type1), Utf8(t.type2),
                                       Utf8(t.type3));
        });
    }
    EXPECT_EQ(
        BothWays(*db, [&](int start) { return exlib.FindExlibNext(start, "swimming", {}, {}, {}); })
            .size(),
        2u);
}

TEST(FindIndex, ACheckedCopyCarriesTheIndex) {
    CTempVolume vol;
    const QString copy = QDir(vol.Folder()).filePath(QStringLiteral("copy.db"));
    std::vector<std::vector<int>> before;
    {
        auto db = vol.OpenDb();
        ASSERT_TRUE(db);
        AddFoods(*db);
        for (const Terms& t : kFoodQueries)
            before.push_back(FindFoods(*db, t));
        QString cause;
        ASSERT_TRUE(CopyVolumeChecked(vol.Path(), copy, &cause)) << cause.toStdString();
    }
    {
        CDietDb db(copy);
        ASSERT_TRUE(db.OpenSharedDatabases());
        std::vector<std::vector<int>> after;
        for (const Terms& t : kFoodQueries)
            after.push_back(FindFoods(db, t));
        EXPECT_EQ(after, before);
    }
    // A copy whose index lacks a record, or whose index blocks are damaged (SQLite's own
    // check reads them as blobs), is not taken for a sound one.
    VolumeCounts counts;
    EXPECT_TRUE(CheckVolumeFile(copy, counts));
    const QString blocks = QDir(vol.Folder()).filePath(QStringLiteral("blocks.db"));
    ASSERT_TRUE(QFile::copy(copy, blocks));
    ASSERT_TRUE(Sql(blocks, "UPDATE record_text_data SET block = zeroblob(length(block)) "
                            "WHERE id > 10"));
    EXPECT_FALSE(CheckVolumeFile(blocks, counts));
    ASSERT_TRUE(Sql(copy, "DELETE FROM record_text WHERE rowid = (SELECT max(rowid) FROM "
                          "record_text)"));
    QString cause;
    EXPECT_FALSE(CheckVolumeFile(copy, counts, &cause));
    EXPECT_FALSE(cause.isEmpty());
}

// Inside a batch the index is filled when the batch commits, or sooner when a search asks:
// a search in the middle of a batch finds its new and overwritten foods, and a batch taken
// back leaves the index as it was (the checked copy's test of every index row passes).
TEST(FindIndex, ASearchInsideABatchAndABatchTakenBackSeeTheRecordsAsTheScanDoes) {
    CTempVolume vol;
    auto db = vol.OpenDb();
    ASSERT_TRUE(db);
    AddFoods(*db);
    CFoodsStore& foods = db->Foods();
    auto checked = [&vol](const char* what) {
        VolumeCounts counts;
        QString cause;
        EXPECT_TRUE(CheckVolumeFile(vol.Path(), counts, &cause)) << what << cause.toStdString();
    };
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "committed" : "taken back");
        ASSERT_TRUE(db->BeginBatch());
        ASSERT_TRUE(
            foods.WriteFood(-1, Food(2, QStringLiteral("Batch kale %1").arg(commit), "raw")));
        const int pos = foods.FoodPosition(1, QStringLiteral("Apple"), QStringLiteral("raw"));
        if (pos >= 0) {
            ASSERT_TRUE(foods.WriteFood(pos, Food(1, "Apple", "batch dried")));
        }
        CheckFoodQueries(*db);
        FindFoods(*db, {"batch kale"});
        FindFoods(*db, {"", "batch dri"});
        ASSERT_TRUE(
            foods.WriteFood(-1, Food(3, QStringLiteral("Late kale %1").arg(commit), "raw")));
        if (commit)
            ASSERT_TRUE(db->CommitBatch());
        else
            db->RollbackBatch();
        CheckFoodQueries(*db);
        FindFoods(*db, {"late kale"});
        FindFoods(*db, {"batch kale"});
        checked(commit ? "after the commit" : "after the rollback");
    }
    EXPECT_EQ(FoodNames(*db, FindFoods(*db, {"late kale"})), QStringList({"Late kale 1"}));
}
