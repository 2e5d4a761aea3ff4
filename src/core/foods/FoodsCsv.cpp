#include "core/foods/FoodsCsv.h"

#include "core/db/DietDb.h"
#include "core/foods/CsvDriver.h"
#include "core/foods/FoodsStore.h"

#include <QHash>

namespace {

const char* const kServingSizeHeader = "Serving size %1";
const char* const kServingWeightHeader = "Serving weight %1";

// Serving names of 1 to this many characters are taken from the file.
constexpr int MaxImportServingChars = 63;

// Where the foods of the database lie, category by category, so that looking for an existing
// food costs no scan of the database per line. Each category's block is read once, then kept
// in step with every write of the import; a position is read back before it is used, and a
// block that does not agree with the database is read again.
class CFoodPositions {
public:
    explicit CFoodPositions(CDietDb& db) : m_db(db) {}

    // The position of the food of exactly this category, name and type, or -1.
    int Find(qint32 categoryId, const QString& name, const QString& type) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const int first = m_db.Foods().FirstFoodOfCategory(categoryId);
            if (first < 0)
                return -1;
            const Block& block = BlockOf(categoryId, first);
            int rel = -1;
            if (block.keys.contains(Key(name, type))) {
                for (int i = 0; i < int(block.foods.size()); ++i)
                    if (block.foods[size_t(i)].name == name &&
                        block.foods[size_t(i)].type == type) {
                        rel = i;
                        break;
                    }
            }
            if (rel < 0 && attempt == 0 && int(block.foods.size()) == BlockSize(first, categoryId))
                return -1;
            if (rel >= 0 && Matches(first + rel, categoryId, name, type))
                return first + rel;
            m_blocks.remove(categoryId); // out of step: read it again
        }
        return m_db.Foods().FoodPosition(categoryId, name, type);
    }

    // A food of this category was written at `newPos`, over the one at `oldPos` (or new).
    void Written(qint32 categoryId, int oldPos, int newPos, const QString& name,
                 const QString& type) {
        auto it = m_blocks.find(categoryId);
        if (it == m_blocks.end())
            return;
        const int first = m_db.Foods().FirstFoodOfCategory(categoryId);
        Block& block = *it;
        if (oldPos >= 0) {
            const int rel = oldPos - first;
            if (rel < 0 || rel >= int(block.foods.size())) {
                m_blocks.erase(it);
                return;
            }
            block.Remove(rel);
        }
        const int rel = newPos - first;
        if (first < 0 || rel < 0 || rel > int(block.foods.size())) {
            m_blocks.erase(it);
            return;
        }
        block.Insert(rel, Identity{name, type});
    }

    void Forget() { m_blocks.clear(); }

private:
    struct Identity {
        QString name;
        QString type;
    };
    static QString Key(const QString& name, const QString& type) { return name + QChar(0) + type; }
    // A category's foods in database order, and how many of each (name, type) there are,
    // so that a food that is not there is known without looking at every one.
    struct Block {
        std::vector<Identity> foods;
        QHash<QString, int> keys;
        void Insert(int at, const Identity& food) {
            foods.insert(foods.begin() + at, food);
            ++keys[Key(food.name, food.type)];
        }
        void Remove(int at) {
            const Identity& food = foods[size_t(at)];
            const QString key = Key(food.name, food.type);
            if (--keys[key] <= 0)
                keys.remove(key);
            foods.erase(foods.begin() + at);
        }
    };

    int BlockSize(int first, qint32 categoryId) const {
        const CDatabase& foods = m_db.Db(DbId::Foods);
        return foods.LowerBound(qint64(categoryId) + 1) - first;
    }

    bool ReadIdentity(int pos, Identity& out) {
        CPropertyArray props;
        if (m_db.ReadCheckedRange(DbId::Foods, pos, CFoodRecord::PropertyCount,
                                  CFoodRecord::NameProp, CFoodRecord::TypeProp, props,
                                  false) != CDietDb::ReadResult::Ok)
            return false;
        out.name = props.Text(0);
        out.type = props.Text(1);
        return true;
    }

    bool Matches(int pos, qint32 categoryId, const QString& name, const QString& type) {
        Identity found;
        return m_db.Db(DbId::Foods).KeyAt(pos) == categoryId && ReadIdentity(pos, found) &&
               found.name == name && found.type == type;
    }

    const Block& BlockOf(qint32 categoryId, int first) {
        auto it = m_blocks.find(categoryId);
        if (it != m_blocks.end())
            return *it;
        Block block;
        const int size = BlockSize(first, categoryId);
        block.foods.reserve(size_t(qMax(0, size)));
        for (int pos = first; pos < first + size; ++pos) {
            Identity food;
            // An unreadable food keeps its place, matching nothing.
            if (ReadIdentity(pos, food))
                block.Insert(int(block.foods.size()), food);
            else
                block.foods.push_back(Identity{});
        }
        return *m_blocks.insert(categoryId, std::move(block));
    }

    CDietDb& m_db;
    QHash<qint32, Block> m_blocks;
};

class CFoodsImporter : public CCsvImporter {
public:
    CFoodsImporter(CDietDb& db, const QString& path, int option, ICsvProgress* progress)
        : CCsvImporter(db,
                       {FoodsCsv::Marker, QT_TRANSLATE_NOOP("CsvFields", "foods"),
                        CategoryKind::Foods, true},
                       path, option, progress),
          m_positions(db) {}

private:
    CsvLineOutcome ImportLine(const QString& text, int n) override;
    // The positions read before the lost writes may no longer be the database's.
    void CommitLost() override { m_positions.Forget(); }
    CsvLineOutcome CannotAdd(int n) { return Stop(FoodsCsv::CannotAdd, n); }

    CFoodPositions m_positions;
    CFoodRecord m_food;
};

CsvLineOutcome CFoodsImporter::ImportLine(const QString& text, int n) {
    CFoodRecord& food = m_food;
    food.Clear();
    CCsvFieldReader reader(text);
    QString field;

    // 0: the number, where the header and the end marker stand; 1: the category, created
    // when missing.
    CsvLineOutcome outcome;
    if (!RecordStarts(reader, field, outcome))
        return outcome;
    const qint32 categoryId = m_categories.IdOf(CsvCut(field));
    if (categoryId < 0)
        return CannotAdd(n);
    food.SetCategoryId(categoryId);

    // 2, 3: name and type.
    if (!reader.Next(field))
        return TooFewFields(reader.Count(), n);
    if (field.isEmpty())
        return Reject(FoodsCsv::InvalidName, n);
    food.SetName(CsvCut(field));
    if (!reader.Next(field))
        return TooFewFields(reader.Count(), n);
    if (field.isEmpty())
        return Reject(FoodsCsv::InvalidType, n);
    food.SetType(CsvCut(field));

    // 4..57: the nutrients.
    bool numbersWithin = true;
    for (int i = 0; i < NutrientCount; ++i) {
        if (!reader.Next(field))
            return TooFewFields(reader.Count(), n);
        const double value = CsvReadNumber(field);
        numbersWithin = numbersWithin && CsvNumberWithin(value, CsvMaxNutrientValue);
        food.SetNutrientValue(i, value);
    }

    // 58 on: the servings. Only a food whose first serving weighs something has more.
    if (!reader.Next(field))
        return TooFewFields(reader.Count(), n);
    const bool firstNamed = CsvLengthIn(field, MaxImportServingChars);
    food.SetServingName(0, firstNamed ? field : QString::fromLatin1(FoodsCsv::DefaultServingName));
    double firstWeight = 0.0;
    if (reader.Next(field) && firstNamed)
        firstWeight = CsvReadNumber(field);
    food.SetServingWeight(0, firstWeight);
    if (firstWeight > 0.0) {
        for (int k = 1; k < MaxServings; ++k) {
            QString name;
            QString weight;
            if (!reader.Next(name))
                break;
            reader.Next(weight);
            if (CsvLengthIn(name, MaxImportServingChars)) {
                food.SetServingName(k, name);
                food.SetServingWeight(k, CsvReadNumber(weight));
            }
        }
    }
    for (int k = 0; k < MaxServings; ++k)
        numbersWithin =
            numbersWithin && CsvNumberWithin(food.GetServingWeight(k), CsvMaxServingWeight);
    if (!numbersWithin)
        return Reject(CsvMsg::NumberOutOfRange, n);

    // An existing food of the same category, name and type.
    int pos = -1;
    if (m_option != ImportDoNotCheck) {
        pos = m_positions.Find(categoryId, food.GetName(), food.GetType());
        if (pos >= 0 && m_option == ImportSkip) {
            SkippedExisting();
            return CsvLineOutcome::Skipped;
        }
    }
    int newPos = -1;
    if (!m_db.Foods().WriteFood(pos, food, &newPos))
        return CannotAdd(n);
    m_batch.Wrote(true, pos >= 0);
    m_positions.Written(categoryId, pos, newPos, food.GetName(), food.GetType());
    return CsvLineOutcome::Written;
}

} // namespace

QString FoodsCsvHeader() {
    QStringList names = {QStringLiteral("NDB_No"), QStringLiteral("Category"),
                         QStringLiteral("Food name"), QStringLiteral("Food type")};
    names += CsvNutrientHeaders();
    for (int k = 1; k <= MaxServings; ++k) {
        names << QString::fromLatin1(kServingSizeHeader).arg(k);
        names << QString::fromLatin1(kServingWeightHeader).arg(k);
    }
    return names.join(QLatin1Char(','));
}

QString UndefinedFoodCategory(qint32 id, int index) {
    return QStringLiteral("Undefined (UID=%1, IDX=%2)").arg(id).arg(index);
}

QString FoodCsvLine(const CFoodRecord& food, int running, const QString& category) {
    QString line;
    line.reserve(600);
    line += CsvRunningNumber(running);
    line += CsvText(category);
    line += CsvText(food.GetName());
    line += CsvText(food.GetType());
    const CPropertyArray& props = food.Properties();
    for (int i = 0; i < NutrientCount; ++i)
        line += CsvNumber(props.R8(CFoodRecord::NutrientProp(i)));
    for (int k = 0; k < MaxServings; ++k) {
        const QString& name = props.Text(CFoodRecord::ServingNameProp(k));
        line += CsvText(name);
        line += name.isEmpty() ? QStringLiteral("0.000,")
                               : CsvNumber(props.R8(CFoodRecord::ServingWeightProp(k)));
    }
    return line;
}

std::vector<int> FoodsToExport(CDietDb& db, int option, const std::vector<int>& listed,
                               const std::vector<int>& selected) {
    return CsvExportPositions(option, db.Db(DbId::Foods), listed, selected);
}

int ExportFoods(CDietDb& db, const std::vector<int>& positions, const QString& path,
                ICsvProgress* progress) {
    CFoodRecord food;
    auto write = [&](const CExportCategories& categories, int position, int running,
                     CCsvExportFile& out) {
        if (!db.Foods().ReadFood(position, food))
            return false;
        int index = -1;
        QString category = categories.NameOf(food.GetCategoryId(), &index);
        if (index < 0)
            category = UndefinedFoodCategory(food.GetCategoryId(), index);
        out.Line(FoodCsvLine(food, running, category));
        return true;
    };
    return ExportCsv(db,
                     {FoodsCsv::Marker, FoodsCsvHeader(), FoodsCsv::ExportingText,
                      FoodsCsv::Exported, CategoryKind::Foods},
                     positions, path, progress, write);
}

CsvImportResult ImportFoods(CDietDb& db, const QString& path, int option, ICsvProgress* progress) {
    CTextFile file;
    if (!StartCsvImport(file, path, FoodsCsv::ImportingText, progress))
        return {};
    CFoodsImporter importer(db, path, option, progress);
    return importer.Run(file);
}

struct CFoodsImportWriter::Parts {
    Parts(CDietDb& database, int importOption, ICsvProgress* display)
        : db(database), option(importOption), progress(display), batch(database),
          positions(database) {}
    void Commit() {
        if (!batch.Commit(progress))
            positions.Forget();
    }
    CDietDb& db;
    int option;
    ICsvProgress* progress;
    CImportBatch batch;
    CFoodPositions positions;
    int skippedExisting = 0;
};

CFoodsImportWriter::CFoodsImportWriter(CDietDb& db, int option, ICsvProgress* progress)
    : m_parts(std::make_unique<Parts>(db, option, progress)) {}

CFoodsImportWriter::~CFoodsImportWriter() {
    m_parts->Commit();
}

CFoodsImportWriter::Outcome CFoodsImportWriter::Write(const CFoodRecord& food) {
    Parts& p = *m_parts;
    const qint32 categoryId = food.GetCategoryId();
    int pos = -1;
    if (p.option != ImportDoNotCheck) {
        pos = p.positions.Find(categoryId, food.GetName(), food.GetType());
        if (pos >= 0 && p.option == ImportSkip) {
            ++p.skippedExisting;
            return Outcome::Skipped;
        }
    }
    int newPos = -1;
    if (!p.db.Foods().WriteFood(pos, food, &newPos))
        return Outcome::Failed;
    p.batch.Wrote(true, pos >= 0);
    p.positions.Written(categoryId, pos, newPos, food.GetName(), food.GetType());
    return Outcome::Written;
}

void CFoodsImportWriter::CommitIfDue() {
    if (m_parts->batch.Due())
        m_parts->Commit();
}

void CFoodsImportWriter::Say(const QString& text) {
    m_parts->Commit();
    CsvSay(m_parts->progress, text);
}

int CFoodsImportWriter::Imported() const {
    return m_parts->batch.Imported();
}

int CFoodsImportWriter::Existing() const {
    return m_parts->batch.Replaced() + m_parts->skippedExisting;
}
