// The recipes file and the recipe text file: golden files, the round trip with two-line
// instructions and an ingredient that is a recipe, each import option (ingredients replaced
// on overwrite, attached to the recipe the file just wrote), the line rules, and a mutation
// run.

#include "core/menus/RecipesCsv.h"
#include "core/foods/CategoriesStore.h"
#include "core/menus/ItemRowStore.h"
#include "core/menus/RecipeRecord.h"
#include "core/menus/RecipeText.h"
#include "support/CsvTestSupport.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedPrompt.h"

#include <QTemporaryDir>
#include <map>

namespace {

// One ingredient line for AddRecipe. The strings are pointers to UTF-8 text and are decoded there
// with fromUtf8, so non-ASCII names work.
struct Ingredient {
    const char* name;
    int itemType;
    double energy;
    const char* serving;
    double quantity;
};

// Gives each test an open database on a temporary volume, a folder for the exchanged files and a
// prompt whose recorded texts can be checked. The helpers build recipes, read the rows back and
// write import files.
class RecipesExchange : public ::testing::Test {
protected:
    void SetUp() override {
        m_db = m_volume.OpenDb();
        ASSERT_TRUE(m_db);
    }
    QString File(const QString& name) const { return QDir(m_files.path()).filePath(name); }

    // Looks the category up by name and creates it if it is missing, so several recipes can share
    // one. The id is read from the record after the store call, which fills it in.
    qint32 Category(CDietDb& db, const QString& name) {
        const int pos = db.Categories().PositionByName(CategoryKind::Recipes, name);
        if (pos >= 0)
            return db.Categories().IdAt(pos);
        CCategoryRecord record;
        record.SetName(name);
        EXPECT_TRUE(db.Categories().AddOrUpdateCategory(CategoryKind::Recipes, record));
        return record.GetId();
    }
    RecipeId AddRecipe(CDietDb& db, const QString& category, const QString& name,
                       const QString& instructions, std::initializer_list<Ingredient> items) {
        const qint32 categoryId = Category(db, category);
        // The id is needed before any row is written, because the recipe row carries it as its
        // item id and the ingredient rows carry it as their parent id.
        const RecipeId id = NewRecipeId(categoryId, db.Recipes().NextParentIdBase());
        CRecipeRecord recipe;
        // The recipe's own row hangs under its category. Its ingredients below hang under the
        // recipe id instead, and that difference in parent is what links the two levels.
        recipe.SetParentId(categoryId);
        recipe.SetItemType(MenuItemType::Recipe);
        recipe.SetItemId(id);
        recipe.SetName(name);
        recipe.SetServingName(QStringLiteral("plate"));
        recipe.SetNutrientValue(NutrientIndex::Energy, 420.5);
        recipe.SetNutrientValue(NutrientIndex::Protein, 21);
        recipe.SetInstructions(instructions);
        // Position -1 adds a new row, while a position of 0 or more rewrites the row there, as the
        // Serves test does with the crêpes.
        EXPECT_TRUE(db.Recipes().WriteRow(-1, recipe));
        for (const Ingredient& item : items) {
            CRecipeRecord row;
            row.SetParentId(id);
            row.SetItemType(item.itemType);
            row.SetItemId(categoryId);
            row.SetName(QString::fromUtf8(item.name));
            row.SetNutrientValue(NutrientIndex::Energy, item.energy);
            row.SetServingName(QString::fromUtf8(item.serving));
            row.SetServingX(item.quantity);
            EXPECT_TRUE(db.Recipes().WriteRow(-1, row));
        }
        return id;
    }
    // Two recipes with three ingredients and one, six rows in all. The line break, the quotation
    // marks and the non-Latin names are there to exercise escaping and encoding, and one
    // ingredient is itself a recipe.
    void AddFixture(CDietDb& db) {
        AddRecipe(db, QStringLiteral("Desserts \u00e0 la fran\u00e7aise"),
                  QStringLiteral("Cr\u00eapes"),
                  QStringLiteral("Mix the batter.\r\nFry thin, \"golden\" and hot."),
                  {{"Flour", MenuItemType::Food, 364, "cup", 1.5},
                   {"Milk", MenuItemType::Food, 61, "ml", 250},
                   {"\u5473\u564c sauce", MenuItemType::Recipe, 40, "spoon", 2}});
        AddRecipe(db, QStringLiteral("Soups"), QStringLiteral("\u0429\u0438"),
                  QStringLiteral("Boil."), {{"Cabbage", MenuItemType::Food, 25, "head", 0.5}});
    }
    // Returns the rows by position in the store, which is not the order of the exported file:
    // there a recipe's ingredients follow it directly.
    std::vector<CRecipeRecord> Rows(CDietDb& db) {
        std::vector<CRecipeRecord> rows(size_t(db.Recipes().RecordCount()));
        for (int pos = 0; pos < int(rows.size()); ++pos)
            EXPECT_TRUE(db.Recipes().ReadRow(pos, rows[size_t(pos)]));
        return rows;
    }
    // Ingredient count of each recipe row's id.
    std::map<qint32, int> IngredientsByRecipe(CDietDb& db) {
        std::map<qint32, int> counts;
        // Adding 0 creates an entry for a recipe that has no ingredients. An ingredient whose
        // recipe does not exist creates an entry under its unknown parent id, so such strays show
        // up as extra keys.
        for (const CRecipeRecord& row : Rows(db))
            if (IsOwnerRow(RecipesCsvKind(), row))
                counts[row.GetItemId()] += 0;
            else
                ++counts[row.GetParentId()];
        return counts;
    }
    // The file name is fixed, so a second export within a test replaces the first file. Tests that
    // need the earlier bytes must read them before.
    QString Export(CDietDb& db) {
        const QString path = File(QStringLiteral("recipes.csv"));
        CRecordingProgress progress;
        ExportRecipes(db, RecipesToExport(db, ExportAll, {}, {}), path, &progress);
        EXPECT_EQ(progress.m_text, QStringLiteral("Exporting recipes..."));
        return path;
    }
    QString Lines(const QStringList& lines) {
        QStringList all = {QStringLiteral("<Recipes>"), ItemRowsCsvHeader(RecipesCsvKind())};
        all += lines;
        all << QStringLiteral("<End>");
        const QString path = File(QStringLiteral("in.csv"));
        WriteBytes(path, CrLfLines(all));
        return path;
    }
    // Builds a line of the given number of fields, each followed by a comma. Index 59 holds the
    // serving name, so in a full line index 60 is the number of servings and index 61 the
    // instructions, both "1".
    static QString Line(const QString& word, const QString& category, const QString& recipe,
                        const QString& food, int fields = 62) {
        QStringList parts = {QStringLiteral("1"), word, category, recipe, food};
        while (parts.size() < fields)
            parts << (parts.size() == 59 ? QStringLiteral("serving") : QStringLiteral("1"));
        // The loop stops at the wanted count by itself; this cut matters when fewer than the five
        // leading fields are asked for.
        parts = parts.mid(0, fields);
        return parts.join(QLatin1Char(',')) + QLatin1Char(',');
    }

    CScriptedPrompt m_prompt;
    CTempVolume m_volume;
    QTemporaryDir m_files;
    // Declared last and therefore destroyed first, so the database is gone before the volume and
    // the folder are removed.
    std::unique_ptr<CDietDb> m_db;
};

TEST_F(RecipesExchange, GoldenFileAndRoundTripIntoAnEmptyVolume) {
    AddFixture(*m_db);
    const QString path = Export(*m_db);
    EXPECT_EQ(m_prompt.LastText(), QStringLiteral("Exported 2 recipes."));
    ExpectGolden(ReadBytes(path), QStringLiteral("recipes-csv/recipes.csv"));

    CTempVolume other;
    auto empty = other.OpenDb();
    ASSERT_TRUE(empty);
    CRecordingProgress progress;
    const CsvImportResult result = ImportRecipes(*empty, path, ImportDoNotCheck, &progress);
    EXPECT_EQ(progress.m_text, QStringLiteral("Importing recipes..."));
    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(m_prompt.LastText(), QStringLiteral("Imported 2 recipes."));
    // Row for row the same, the two-line instructions and the recipe ingredient included.
    const auto original = Rows(*m_db);
    const auto imported = Rows(*empty);
    // The loop indexes the imported rows by the original's size, so a shorter result has to end
    // the test here.
    ASSERT_EQ(imported.size(), original.size());
    for (size_t i = 0; i < original.size(); ++i)
        EXPECT_EQ(imported[i], original[i]) << i;
    EXPECT_EQ(imported[0].GetInstructions(),
              QStringLiteral("Mix the batter.\r\nFry thin, \"golden\" and hot."));
}

TEST_F(RecipesExchange, ServesTravelsAsAnOptionalLastFieldOfTheRecipeLine) {
    AddFixture(*m_db);
    // Crêpes serve 4: its line gains the field and the header titles it; Shchi stays as
    // older files have it.
    CRecipeRecord crepes;
    ASSERT_TRUE(m_db->Recipes().ReadRow(0, crepes));
    ASSERT_EQ(crepes.GetName(), QStringLiteral("Cr\u00eapes"));
    crepes.SetServes(4);
    ASSERT_TRUE(m_db->Recipes().WriteRow(0, crepes));
    const QStringList lines =
        QString::fromUtf8(ReadBytes(Export(*m_db))).split(QStringLiteral("\r\n"));
    // Index 0 is the marker, 1 the header, 2 the crêpes, 3 to 5 their ingredients, 6 the second
    // recipe and 7 its cabbage.
    ASSERT_GE(lines.size(), 8);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(",Instructions,Serves")))
        << lines[1].toStdString();
    // The line break in the instructions is written as backslash sequences, which keeps the recipe
    // on one line and makes the split above valid. The inner quotation marks are written as they
    // are, not doubled.
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("\"plate\",1.000,\"Mix the batter.\\r\\nFry "
                                                 "thin, \"golden\" and hot.\",4,")))
        << lines[2].toStdString();
    // A recipe that serves 1 ends right after its instructions, even though the header in the same
    // file has the Serves title.
    EXPECT_TRUE(lines[6].endsWith(QStringLiteral("\"Boil.\","))) << lines[6].toStdString();

    CTempVolume other;
    auto copy = other.OpenDb();
    ASSERT_TRUE(copy);
    ImportRecipes(*copy, File(QStringLiteral("recipes.csv")), ImportDoNotCheck, nullptr);
    const auto original = Rows(*m_db);
    const auto imported = Rows(*copy);
    ASSERT_EQ(imported.size(), original.size());
    for (size_t i = 0; i < original.size(); ++i)
        EXPECT_EQ(imported[i], original[i]) << i;
    for (const CRecipeRecord& row : imported) {
        if (IsOwnerRow(RecipesCsvKind(), row)) {
            EXPECT_EQ(row.GetServes(), row.GetName() == crepes.GetName() ? 4 : 1)
                << row.GetName().toStdString();
        }
    }
}

TEST_F(RecipesExchange, ServesFieldValuesOnImport) {
    // A recipe line of the older form (62 fields), one with each kind of Serves field, and
    // a recipe line whose "Number of servings" is not 1, which says nothing of how many it
    // serves.
    const QString cat = QStringLiteral("Mains");
    // A null string adds no field at all, while an empty one adds an empty 63rd field; both must
    // read as 1. Values outside 1 to 999, fractions and words make the whole line be skipped
    // instead of falling back to 1.
    const struct {
        QString servesField; // appended after the instructions; null: none
        bool imported;
        int serves;
    } cases[] = {
        {QString(), true, 1},
        {QStringLiteral(""), true, 1},
        {QStringLiteral("6"), true, 6},
        {QStringLiteral("6.000"), true, 6},
        {QStringLiteral("999"), true, 999},
        {QStringLiteral("0"), false, 0},
        {QStringLiteral("2.5"), false, 0},
        {QStringLiteral("1000"), false, 0},
        {QStringLiteral("four"), false, 0},
    };
    for (const auto& c : cases) {
        CTempVolume volume;
        auto db = volume.OpenDb();
        ASSERT_TRUE(db);
        m_prompt.Clear();
        QString line = Line("Recipe", cat, "Stew", "");
        // Sets the number of servings to 3, so a reader that took it for the number served would
        // give 3 instead of the expected 1 in the first two cases.
        line.replace(QStringLiteral(",serving,1,"), QStringLiteral(",serving,3.000,"));
        if (!c.servesField.isNull())
            line += c.servesField + QLatin1Char(',');
        const CsvImportResult result = ImportRecipes(*db, Lines({line}), ImportOverwrite, nullptr);
        EXPECT_EQ(result.imported, c.imported ? 1 : 0) << c.servesField.toStdString();
        if (!c.imported) {
            // value(0) yields an empty string if no message came, so a missing message fails the
            // comparison instead of reading past the end of the list.
            EXPECT_EQ(m_prompt.Texts().value(0),
                      QStringLiteral("Invalid number served in line 3. Skipped."));
            continue;
        }
        CRecipeRecord row;
        ASSERT_TRUE(db->Recipes().ReadRow(0, row));
        EXPECT_EQ(row.GetServes(), c.serves) << c.servesField.toStdString();
        EXPECT_EQ(row.GetServingX(), double(c.serves));
    }
}

// The three options run one after another on the same database, so each step relies on the state
// the one before it left: skipping and overwriting must leave two recipes before the last step
// doubles them.
TEST_F(RecipesExchange, ReimportWithEachOption) {
    AddFixture(*m_db);
    const QString path = Export(*m_db);
    const auto before = Rows(*m_db);
    // The keys are recipe ids, so comparing this map later shows both that the ids survived and
    // that the ingredient counts did not change.
    const auto ingredients = IngredientsByRecipe(*m_db);

    ImportRecipes(*m_db, path, ImportSkip, nullptr);
    EXPECT_EQ(m_prompt.LastText(),
              QStringLiteral("Imported 0 recipes. Skipped 2 existing recipes."));
    EXPECT_EQ(Rows(*m_db), before);

    // Overwriting keeps each RecipeId and gives it the file's ingredients, not twice as many.
    ImportRecipes(*m_db, path, ImportOverwrite, nullptr);
    EXPECT_EQ(m_prompt.LastText(),
              QStringLiteral("Imported 2 recipes. Replaced 2 existing recipes."));
    EXPECT_EQ(IngredientsByRecipe(*m_db), ingredients);
    EXPECT_EQ(m_db->Recipes().RecordCount(), int(before.size()));

    // "Do not check": a second recipe of each name with its own ingredients; the older
    // recipes keep theirs.
    ImportRecipes(*m_db, path, ImportDoNotCheck, nullptr);
    const auto counts = IngredientsByRecipe(*m_db);
    ASSERT_EQ(counts.size(), 4u);
    for (const auto& [id, count] : ingredients)
        EXPECT_EQ(counts.at(id), count) << id;
    std::vector<int> added;
    for (const auto& [id, count] : counts)
        if (!ingredients.count(id))
            added.push_back(count);
    // The map is walked in ascending id order, so {3, 1} also requires the new crêpes to get a
    // lower id than the new soup.
    EXPECT_EQ(added, (std::vector<int>{3, 1}));
}

TEST_F(RecipesExchange, LineRulesAndMessages) {
    const QString cat = QStringLiteral("Mains");
    QString withInstructions = Line("Recipe", cat, "Stew", "");
    // Line() ends in "1,", so chopping two characters removes the default instructions together
    // with their comma, and the next line puts a quoted text in their place.
    withInstructions.chop(2); // the instructions field
    withInstructions += QStringLiteral("\"Brown.\\r\\nSimmer \\\\n.\",");
    const QString path = Lines({
        withInstructions,                        // 3
        Line("Food", cat, "Stew", "Beef"),       // 4
        Line("Food", cat, "Stew", "Short", 10),  // 5: 10 fields
        Line("Food", cat, "Stew", "Onion", 61),  // 6: 61 fields
        Line("RECIPE", cat, "Stew", "Dumpling"), // 7: a recipe ingredient
        Line("Food", cat, "Nowhere", "Lost"),    // 8: no such recipe
    });
    const CsvImportResult result = ImportRecipes(*m_db, path, ImportOverwrite, nullptr);
    // Three lines are refused here before the import stops, but in the one-line file further down
    // a single refused line already brings the same message. What was imported before the stop
    // stays in the database.
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.imported, 1);
    EXPECT_EQ(m_prompt.Texts(),
              (QStringList{"Invalid number of fields (10) in line 5. Skipped.",
                           "Invalid number of fields (61) in line 6. Skipped.",
                           "Cannot find recipe for food in line 8. Skipped.",
                           "Too many errors. Import stopped.", "Imported 1 recipes."}));
    const auto rows = Rows(*m_db);
    ASSERT_EQ(rows.size(), 3u);
    // In the file, backslash r backslash n reads as a line break. Two backslashes followed by n
    // read as one backslash and a line break, so a doubled backslash is not an escape for a single
    // one.
    EXPECT_EQ(rows[0].GetInstructions(), QStringLiteral("Brown.\r\nSimmer \\\n."));
    EXPECT_EQ(rows[1].GetName(), QStringLiteral("Beef"));
    EXPECT_EQ(rows[1].GetParentId(), rows[0].GetItemId());
    // The word is matched without regard to case, and because the food field is filled, the line
    // becomes an ingredient of type recipe under Stew rather than a new recipe.
    EXPECT_EQ(rows[2].GetName(), QStringLiteral("Dumpling"));
    EXPECT_EQ(rows[2].GetItemType(), MenuItemType::Recipe);
    EXPECT_EQ(rows[2].GetParentId(), rows[0].GetItemId());

    // Without this the texts of the first import would still be in the list compared below.
    m_prompt.Clear();
    ImportRecipes(*m_db, Lines({Line("Dish", cat, "X", "")}), ImportOverwrite, nullptr);
    EXPECT_EQ(m_prompt.Texts(),
              (QStringList{"Invalid item type in line 3. Skipped.",
                           "Too many errors. Import stopped.", "Imported 0 recipes."}));
}

TEST_F(RecipesExchange, LongInstructionsStillReadBack) {
    // 2048 two-byte letters with line breaks: written whole, the line would be longer than a
    // reader takes, and the rest of the file would be lost behind it.
    QString instructions;
    // Every 100th character is a line break, 20 in all, which leaves 2028 letters of two bytes, or
    // 4056 bytes. That leaves 39 of the 4095 bytes checked below, fewer than the commas between 62
    // fields take, so the text has to be shortened.
    for (int i = 0; i < 2048; ++i)
        instructions += i % 100 == 99 ? QChar(u'\n') : QChar(u'\u0416');
    AddRecipe(*m_db, QStringLiteral("Long"), QStringLiteral("Essay"), instructions,
              {{"Salt", MenuItemType::Food, 0, "pinch", 1}});
    AddRecipe(*m_db, QStringLiteral("Long"), QStringLiteral("After"), QStringLiteral("Short."),
              {{"Egg", MenuItemType::Food, 70, "piece", 2}});
    const QString path = Export(*m_db);
    // Splitting at the line feed leaves the carriage return at the end of each piece, and the 1
    // subtracted is that byte.
    for (const QByteArray& line : ReadBytes(path).split('\n'))
        EXPECT_LE(line.size() - 1, 4095);

    CTempVolume other;
    auto empty = other.OpenDb();
    ASSERT_TRUE(empty);
    m_prompt.Clear();
    ImportRecipes(*empty, path, ImportDoNotCheck, nullptr);
    EXPECT_EQ(m_prompt.Texts(), QStringList{QStringLiteral("Imported 2 recipes.")});
    const auto rows = Rows(*empty);
    ASSERT_EQ(rows.size(), 4u);
    // The shortened text must be a true beginning of the original plus three dots, and still
    // longer than 1500 characters, so an export that cut far too much would fail as well.
    const QString kept = rows[0].GetInstructions();
    EXPECT_TRUE(kept.endsWith(QStringLiteral("...")));
    EXPECT_GT(kept.size(), 1500);
    EXPECT_TRUE(instructions.startsWith(kept.chopped(3)));
    // Both recipes share a category and are expected at positions 0 and 1, with the salt and the
    // egg after them at 2 and 3.
    EXPECT_EQ(rows[1].GetInstructions(), QStringLiteral("Short."));
    EXPECT_EQ(rows[3].GetName(), QStringLiteral("Egg"));
    // Short instructions are never touched.
    EXPECT_EQ(InstructionsWithin(QStringLiteral("a\r\nb"), 6), QStringLiteral("a\\r\\nb"));
    // Escaped, the text takes 6 bytes: one for a, four for the line break and one for b. With a
    // limit of 5, the dots leave room for 2, and a plus the first escape would need 3, so the cut
    // falls before the escape and does not split it.
    EXPECT_EQ(InstructionsWithin(QStringLiteral("a\r\nb"), 5), QStringLiteral("a..."));
}

// Imports a damaged copy of a valid export into an empty volume, once per option. It does not
// expect particular recipes, but checks that the report agrees with the rows and that the rows fit
// together.
TEST_F(RecipesExchange, MutatedFilesNeverDamageTheRecipes) {
    AddFixture(*m_db);
    const QByteArray valid = ReadBytes(Export(*m_db));
    const QString path = File(QStringLiteral("mutated.csv"));
    for (int option : {ImportOverwrite, ImportSkip, ImportDoNotCheck}) {
        CTempVolume volume;
        auto db = volume.OpenDb();
        ASSERT_TRUE(db);
        // The last argument changes with the option, so the three runs do not share one seed.
        WriteBytes(path, MutatedFile(valid, 2000, 3 + quint32(option)));
        m_prompt.Clear();
        const CsvImportResult result = ImportRecipes(*db, path, option, nullptr);
        int imported = -1;
        int existing = -1;
        ASSERT_TRUE(ParseReport(m_prompt.LastText(), imported, existing));
        EXPECT_EQ(imported, result.imported);
        // A replaced recipe counts as imported but adds no row: 5 imported with 2 replaced must
        // leave 3 recipe rows. As the volume starts empty, replacements come from names repeated
        // within the file. qMax keeps a leftover -1 out of the sum.
        const int replaced = option == ImportOverwrite ? qMax(0, existing) : 0;
        int recipes = 0;
        for (int pos = 0; pos < db->Recipes().RecordCount(); ++pos) {
            CPropertyArray props;
            // Each stored row is read with its checks and must be intact and have the full recipe
            // property count, so a row written badly ends the test here.
            ASSERT_EQ(db->ReadChecked(DbId::Recipes, pos, CRecipeRecord::PropertyCount, props),
                      CDietDb::ReadResult::Ok);
            CRecipeRecord row;
            row.SetProperties(props);
            if (IsOwnerRow(RecipesCsvKind(), row))
                ++recipes;
        }
        EXPECT_EQ(recipes, imported - replaced) << option;
        // Every ingredient belongs to a recipe of the volume.
        int owners = 0;
        for (const CRecipeRecord& row : Rows(*db))
            if (IsOwnerRow(RecipesCsvKind(), row))
                ++owners;
        // The map has one key per recipe id plus one per unknown parent. It matches the number of
        // recipe rows only if no ingredient is stray and no two recipes share an id.
        EXPECT_EQ(int(IngredientsByRecipe(*db).size()), owners) << option;
    }
}

TEST(RecipeText, GoldenFileWithQuantitiesAndNutrients) {
    CRecipeRecord recipe;
    recipe.SetNutrientValue(NutrientIndex::Energy, 100);
    recipe.SetNutrientValue(NutrientIndex::Protein, 12.345);
    QStringList names;
    for (int i = 0; i < NutrientCount; ++i)
        names << QStringLiteral("N%1").arg(i);
    names[0] = QStringLiteral("Energy (kJ)");
    names[1] = QStringLiteral("Protein (g)");
    RecipeTextData data;
    data.category = QStringLiteral("Desserts");
    data.name = QStringLiteral("Cr\u00eapes");
    data.servings = QStringLiteral("plate");
    data.ingredients = {{QStringLiteral("Flour"), QStringLiteral("cup"), 2.5},
                        {QStringLiteral("Egg"), QStringLiteral("piece"), 1.0}};
    data.instructions = QStringLiteral("Mix.\nFry.");
    data.decimals = 2;
    // Energy is stored as 100 and shown in kJ as 100 * 4.18 = 418.00. Nutrient 2 was never set, so
    // it stays zero and is listed with an empty value rather than left out.
    data.nutrients = RecipeTextNutrients(recipe, {0, 1, 2}, names, 1, 2);
    ASSERT_EQ(data.nutrients.size(), 3u);
    EXPECT_EQ(data.nutrients[0].value, QStringLiteral("418.00")); // kJ
    EXPECT_EQ(data.nutrients[2].value, QString());                // zero shows blank

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("recipe.txt"));
    CScriptedPrompt prompt;
    // One name is queued, without an extension, for the first save. The second SaveRecipeText call
    // finds the queue empty, which acts as a cancelled chooser and still returns true.
    prompt.QueueFileName(QDir(dir.path()).filePath(QStringLiteral("recipe")));
    ASSERT_TRUE(SaveRecipeText(data));
    EXPECT_TRUE(prompt.Texts().isEmpty());
    const QByteArray written = ReadBytes(path); // ".txt" was added
    ExpectGolden(written, QStringLiteral("recipe-text/recipe.txt"));
    // A quantity of 1 is not printed, so the egg line starts with its serving name, while 2.5 is
    // printed with the two decimals set above.
    EXPECT_TRUE(written.contains("\r\n2.50 X cup Flour\r\npiece Egg\r\n"));

    // Cancelled chooser: nothing; a file that cannot be created: the message.
    EXPECT_TRUE(SaveRecipeText(data));
    EXPECT_FALSE(WriteRecipeText(QDir(dir.path()).filePath(QStringLiteral("no/such.txt")), data));
    // On Linux /dev/full can be opened but refuses the data with a disk-full error, which reaches
    // the write message rather than the create message.
    EXPECT_FALSE(WriteRecipeText(QStringLiteral("/dev/full"), data));
    EXPECT_EQ(prompt.Texts(), (QStringList{QStringLiteral("Cannot create file."),
                                           QStringLiteral("Cannot write file.")}));
}

TEST_F(RecipesExchange, AnExportOntoAFullDiskKeepsTheFileItWasToReplace) {
    AddFixture(*m_db);
    // The helper calls the lambda with a path of its own choosing, so the export must use that
    // path and not the fixture's usual recipes.csv.
    ExpectAFullDiskKeepsTheEarlierFile(
        [this](const QString& path) {
            return ExportRecipes(*m_db, RecipesToExport(*m_db, ExportAll, {}, {}), path, nullptr);
        },
        m_prompt);
}

TEST(RecipeText, AFullDiskKeepsTheFileItWasToReplace) {
    RecipeTextData data;
    data.name = QStringLiteral("Pancakes");
    data.instructions = QString(300, QLatin1Char('m'));
    CScriptedPrompt prompt;
    // WriteRecipeText returns a bool, so the lambda turns it into a number for the helper: 0 for
    // success and -1 for failure.
    ExpectAFullDiskKeepsTheEarlierFile(
        [&data](const QString& path) { return WriteRecipeText(path, data) ? 0 : -1; }, prompt);
}

} // namespace
