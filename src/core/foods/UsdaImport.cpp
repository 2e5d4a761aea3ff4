/*
 * Turns a FoodData Central download, zipped or unpacked, into foods of the program's database. The
 * public functions at the end recognise a download, unpack a zip into a temporary folder and find
 * the folder with food.csv; CUsdaImporter::Run then reads the tables through CUsdaTable. The read
 * order matters: nutrient.csv gives the map from nutrient id to source and unit factor, food.csv
 * gives the list of foods, and the amounts and portions are then joined to them by id. The foods
 * stay in memory until the tables are read, and writing starts after that. A cancel, a broken
 * table or too many bad rows end the chain early.
 */
#include "core/foods/UsdaImport.h"

#include "core/db/DietDb.h"
#include "core/foods/FoodRecord.h"
#include "core/foods/FoodsCsv.h"
#include "core/foods/NutrientTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace {

// These names serve twice: Unpack asks the archive for them, and IsUsdaDownload accepts a chosen
// file by them.
const QStringList& TableNames() {
    static const QStringList names = {QStringLiteral("food.csv"),
                                      QStringLiteral("food_nutrient.csv"),
                                      QStringLiteral("nutrient.csv"),
                                      QStringLiteral("food_category.csv"),
                                      QStringLiteral("food_portion.csv"),
                                      QStringLiteral("measure_unit.csv"),
                                      QStringLiteral("wweia_food_category.csv")};
    return names;
}

const QString kFoodFile = QStringLiteral("food.csv");
const QString kFoodNutrientFile = QStringLiteral("food_nutrient.csv");
const QString kNutrientFile = QStringLiteral("nutrient.csv");

// Serving names hold this many characters, as in the foods file.
constexpr int MaxServingChars = 63;
// Cancel is looked at once per this many rows of a table, and per this many foods written.
constexpr int RowsPerCancelCheck = 4096;
constexpr int FoodsPerCancelCheck = 128;

// --- Reading a table ----------------------------------------------------------------------

// One table of the download: RFC 4180 records (fields in double quotes, a quote inside one
// doubled, line breaks inside quotes kept), UTF-8, read in large blocks. Fields are byte
// ranges of the current record, so a row of food_nutrient.csv costs no allocation.
class CUsdaTable {
public:
    // Reads the first record as the header and maps column names to positions, so callers find
    // columns by name and their order in the file does not matter. If a name occurs twice, the
    // last column wins.
    bool Open(const QString& path) {
        m_file.setFileName(path);
        if (!QFileInfo(path).isFile() || !m_file.open(QIODevice::ReadOnly))
            return false;
        if (!Next())
            return true; // an empty table: no columns, no rows
        // A byte order mark would become part of the first column's name and hide it from
        // Column(). Next() drops quotes, so the mark is the first three bytes of the record even
        // when that name is quoted. This must come before the loop that reads the names.
        if (m_record.startsWith("\xEF\xBB\xBF"))
            m_starts[0] += 3;
        for (int i = 0; i < int(m_starts.size()); ++i)
            m_header.insert(QByteArray(Field(i).data(), Field(i).size()), i);
        m_line = 0;
        return true;
    }
    qint64 Size() const { return m_file.size(); }
    // Gives -1 for a column the table lacks. Field(-1) is empty, so optional columns can be read
    // without a check of their own.
    int Column(const char* name) const { return m_header.value(QByteArray(name), -1); }
    // The next record; false at the end of the file.
    bool Next();
    // The view points into m_record and holds until the next call of Next(). A row with fewer
    // fields than the header gives empty fields for the rest.
    std::string_view Field(int column) const {
        if (column < 0 || column >= int(m_starts.size()))
            return {};
        return std::string_view(m_record.constData() + m_starts[size_t(column)],
                                size_t(m_ends[size_t(column)] - m_starts[size_t(column)]));
    }
    // Unlike Field, this makes a copy, which stays valid after Next().
    QString Text(int column) const {
        const std::string_view field = Field(column);
        return QString::fromUtf8(field.data(), qsizetype(field.size())).trimmed();
    }
    // The line of the file the current record starts on (the header is line 1).
    int Line() const { return m_line + 1; }
    // Counts the bytes of the lines handed out, not of the blocks read, so progress moves smoothly
    // within a block.
    qint64 BytesRead() const { return m_consumed; }
    // A failed read looks like the end of the file to Next(), so this has to be asked once Next()
    // has returned false.
    bool HadReadError() const { return m_readError; }

private:
    bool ReadLine(QByteArray& out);

    QFile m_file;
    QHash<QByteArray, int> m_header;
    QByteArray m_buffer;
    qsizetype m_bufferPos = 0;
    bool m_eof = false;
    bool m_readError = false;
    qint64 m_consumed = 0;
    QByteArray m_lineText;
    // The bytes of the current record's fields joined together, without separating commas or
    // enclosing quotes. m_starts and m_ends hold offsets and not pointers, because the array may
    // move while it grows.
    QByteArray m_record;
    std::vector<qsizetype> m_starts;
    std::vector<qsizetype> m_ends;
    int m_line = -1;
    int m_nextLine = 0;
};

// Gives the next line without its line end. It searches the buffered block for a line feed; when
// there is none, it keeps the rest in `out`, loads another block and goes on, so a line may span
// any number of blocks.
bool CUsdaTable::ReadLine(QByteArray& out) {
    constexpr qint64 BlockSize = 1 << 20;
    out.clear();
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n', m_bufferPos);
        if (end >= 0) {
            out.append(m_buffer.constData() + m_bufferPos, end - m_bufferPos);
            // The line feed counts too: with the position at 3 and the line feed at 7, the line
            // has 4 bytes and 5 are consumed.
            m_consumed += end + 1 - m_bufferPos;
            m_bufferPos = end + 1;
            break;
        }
        out.append(m_buffer.constData() + m_bufferPos, m_buffer.size() - m_bufferPos);
        m_consumed += m_buffer.size() - m_bufferPos;
        m_buffer.clear();
        m_bufferPos = 0;
        // A last line without a line feed is still delivered; after that `out` stays empty and the
        // result is false.
        if (m_eof)
            return !out.isEmpty();
        m_buffer = m_file.read(BlockSize);
        if (m_buffer.isEmpty()) {
            // An empty block means either the end or an error, and only the file's error state
            // tells them apart.
            m_readError = m_file.error() != QFileDevice::NoError;
            m_eof = true;
        }
    }
    // Lines ending in CR LF would otherwise carry the CR into their last field.
    if (out.endsWith('\r'))
        out.chop(1);
    return true;
}

bool CUsdaTable::Next() {
    m_record.clear();
    m_starts.clear();
    m_ends.clear();
    bool inQuotes = false;
    bool haveLine = false;
    m_line = m_nextLine;
    while (ReadLine(m_lineText)) {
        ++m_nextLine;
        if (!haveLine && !inQuotes && m_lineText.trimmed().isEmpty())
            continue; // a blank line is no record
        // ReadLine has removed the line end, so a break inside quotes is put back as a single line
        // feed and the open field goes on. Otherwise this is the record's first line, and its
        // first field starts here.
        if (inQuotes)
            m_record.append('\n');
        else
            m_starts.push_back(m_record.size());
        haveLine = true;
        const char* text = m_lineText.constData();
        const qsizetype size = m_lineText.size();
        for (qsizetype i = 0; i < size; ++i) {
            const char c = text[i];
            if (inQuotes) {
                if (c != '"') {
                    // Inside quotes a comma is plain text and ends no field.
                    m_record.append(c);
                } else if (i + 1 < size && text[i + 1] == '"') {
                    m_record.append('"');
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else if (c == '"') {
                inQuotes = true;
            } else if (c == ',') {
                // The comma is not stored, so the next field starts at the very offset where this
                // one ends. Two commas in a row give an empty field.
                m_ends.push_back(m_record.size());
                m_starts.push_back(m_record.size());
            } else {
                m_record.append(c);
            }
        }
        if (!inQuotes) {
            m_ends.push_back(m_record.size());
            return true;
        }
    }
    // A quote left open at the end of the file ends there.
    if (haveLine)
        m_ends.push_back(m_record.size());
    return haveLine;
}

// Takes the whole field or nothing: "12" gives 12, while "12 ", "12.0", "+12" and an empty field
// give nullopt.
std::optional<qint64> ReadId(std::string_view field) {
    qint64 value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// A number field: nullopt when empty, or (with `bad` set) when it is no number.
std::optional<double> ReadAmount(std::string_view field, bool& bad) {
    bad = false;
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    if (field.empty())
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The test is written as !(value >= 0.0) so that NaN, which from_chars accepts as a number,
    // fails it as negative amounts do. An infinite value fails the upper limit. The end check
    // rejects trailing text such as "5 g".
    if (error != std::errc() || end != field.data() + field.size() || !(value >= 0.0) ||
        value > MaxTypedNutrientValue) {
        bad = true;
        return std::nullopt;
    }
    return value;
}

// --- The nutrients ------------------------------------------------------------------------

// The USDA nutrients the program reads, by nutrient number (nutrient_nbr, the number of the
// Standard Reference, which every release keeps) and the unit the slot is held in.
enum Source : int {
    // The values serve as positions in SourceValues::amount and as bit numbers in its mask, so
    // they must run from 0 without gaps, with SourceCount last.
    EnergyKcal,
    EnergyAtwaterSpecific,
    EnergyAtwaterGeneral,
    EnergyKj,
    Protein,
    Fat,
    FatNlea,
    Carbohydrate,
    CarbohydrateBySummation,
    Fiber,
    FiberAoac,
    Alcohol,
    Sugars,
    SugarsNlea,
    Ash,
    Water,
    Calcium,
    Iron,
    Magnesium,
    Phosphorus,
    Potassium,
    Sodium,
    Zinc,
    Copper,
    Manganese,
    Selenium,
    VitaminC,
    Thiamin,
    Riboflavin,
    Niacin,
    PantothenicAcid,
    VitaminB6,
    Folate,
    VitaminB12,
    VitaminAIu,
    Retinol,
    BetaCarotene,
    AlphaCarotene,
    BetaCryptoxanthin,
    VitaminE,
    VitaminDIu,
    VitaminDUg,
    Saturated,
    Monounsaturated,
    Polyunsaturated,
    Cholesterol,
    SourceCount
};
static_assert(SourceCount <= 64, "the present sources are a 64-bit mask");

// A row of nutrient.csv belongs to a source when its number matches as text, so 205 and 205.2 are
// two sources, and when its unit can be converted to the one named here.
struct SourceNutrient {
    Source source;
    const char* number;
    const char* unit; // G, MG, UG (amounts of one another), KCAL, KJ or IU
};

// ReadNutrients searches this by number, so the order of the rows does not matter. A row left out
// would still compile, as an entry without number and unit.
constexpr std::array<SourceNutrient, SourceCount> kSources = {{
    {EnergyKcal, "208", "KCAL"},
    {EnergyAtwaterSpecific, "958", "KCAL"},
    {EnergyAtwaterGeneral, "957", "KCAL"},
    {EnergyKj, "268", "KJ"},
    {Protein, "203", "G"},
    {Fat, "204", "G"},
    {FatNlea, "298", "G"},
    {Carbohydrate, "205", "G"},
    {CarbohydrateBySummation, "205.2", "G"},
    {Fiber, "291", "G"},
    {FiberAoac, "293", "G"},
    {Alcohol, "221", "G"},
    {Sugars, "269", "G"},
    {SugarsNlea, "269.3", "G"},
    {Ash, "207", "G"},
    {Water, "255", "G"},
    {Calcium, "301", "MG"},
    {Iron, "303", "MG"},
    {Magnesium, "304", "MG"},
    {Phosphorus, "305", "MG"},
    {Potassium, "306", "MG"},
    {Sodium, "307", "MG"},
    {Zinc, "309", "MG"},
    {Copper, "312", "MG"},
    {Manganese, "315", "MG"},
    {Selenium, "317", "UG"},
    {VitaminC, "401", "MG"},
    {Thiamin, "404", "MG"},
    {Riboflavin, "405", "MG"},
    {Niacin, "406", "MG"},
    {PantothenicAcid, "410", "MG"},
    {VitaminB6, "415", "MG"},
    {Folate, "417", "UG"},
    {VitaminB12, "418", "UG"},
    {VitaminAIu, "318", "IU"},
    {Retinol, "319", "UG"},
    {BetaCarotene, "321", "UG"},
    {AlphaCarotene, "322", "UG"},
    {BetaCryptoxanthin, "334", "UG"},
    {VitaminE, "323", "MG"},
    {VitaminDIu, "324", "IU"},
    {VitaminDUg, "328", "UG"},
    {Saturated, "606", "G"},
    {Monounsaturated, "645", "G"},
    {Polyunsaturated, "646", "G"},
    {Cholesterol, "601", "MG"},
}};

// The slots read from one source, or from a second where a food has no row of the first.
struct SlotRule {
    // The slot is a NutrientIndex of the food record; `first` and `second` are positions in
    // SourceValues. Many names exist in both, so the qualified one is the slot.
    int slot;
    Source first;
    std::optional<Source> second;
};

// Energy and vitamins A and D are absent because they are worked out from several sources;
// SetNutrients sets them separately. The size must equal the number of rows: a zeroed entry left
// over would put EnergyKcal into slot 0.
constexpr std::array<SlotRule, 30> kSlotRules = {{
    {NutrientIndex::Protein, Protein, std::nullopt},
    {NutrientIndex::TotalLipid, Fat, FatNlea},
    {NutrientIndex::Carbohydrate, Carbohydrate, CarbohydrateBySummation},
    {NutrientIndex::TotalDietaryFiber, Fiber, FiberAoac},
    {NutrientIndex::Alcohol, Alcohol, std::nullopt},
    {NutrientIndex::Sugar, Sugars, SugarsNlea},
    {NutrientIndex::Ash, Ash, std::nullopt},
    {NutrientIndex::Water, Water, std::nullopt},
    {NutrientIndex::Calcium, Calcium, std::nullopt},
    {NutrientIndex::Iron, Iron, std::nullopt},
    {NutrientIndex::Magnesium, Magnesium, std::nullopt},
    {NutrientIndex::Phosphorus, Phosphorus, std::nullopt},
    {NutrientIndex::Potassium, Potassium, std::nullopt},
    {NutrientIndex::Sodium, Sodium, std::nullopt},
    {NutrientIndex::Zinc, Zinc, std::nullopt},
    {NutrientIndex::Copper, Copper, std::nullopt},
    {NutrientIndex::Manganese, Manganese, std::nullopt},
    {NutrientIndex::Selenium, Selenium, std::nullopt},
    {NutrientIndex::VitaminC, VitaminC, std::nullopt},
    {NutrientIndex::Thiamin, Thiamin, std::nullopt},
    {NutrientIndex::Riboflavin, Riboflavin, std::nullopt},
    {NutrientIndex::Niacin, Niacin, std::nullopt},
    {NutrientIndex::PantothenicAcid, PantothenicAcid, std::nullopt},
    {NutrientIndex::VitaminB6, VitaminB6, std::nullopt},
    {NutrientIndex::Folate, Folate, std::nullopt},
    {NutrientIndex::VitaminB12, VitaminB12, std::nullopt},
    {NutrientIndex::VitaminE, VitaminE, std::nullopt},
    {NutrientIndex::SaturatedFattyAcid, Saturated, std::nullopt},
    {NutrientIndex::MonounsaturatedFattyAcids, Monounsaturated, std::nullopt},
    {NutrientIndex::PolyunsaturatedFattyAcids, Polyunsaturated, std::nullopt},
}};
// Cholesterol is read like them; it is kept apart only to keep the table's size plain.
constexpr SlotRule kCholesterolRule = {NutrientIndex::Cholesterol, Cholesterol, std::nullopt};

// Grams per unit of the mass units; 0 for the others.
double GramsPer(const QString& unit) {
    // The comparison is exact, so the unit must already be in upper case, as UnitFactor passes it.
    if (unit == QLatin1String("G"))
        return 1.0;
    if (unit == QLatin1String("MG"))
        return 1e-3;
    if (unit == QLatin1String("UG"))
        return 1e-6;
    return 0.0;
}

// The factor from a row's unit to the unit a source is held in, or nullopt when the row's
// unit is another kind of unit (the row is then no such source).
std::optional<double> UnitFactor(const QString& rowUnit, const char* wanted) {
    const QString unit = rowUnit.trimmed().toUpper();
    const QString target = QString::fromLatin1(wanted);
    // Equal units come first because KCAL, KJ and IU have no mass and would fail below.
    if (unit == target)
        return 1.0;
    const double from = GramsPer(unit);
    const double to = GramsPer(target);
    // An example: a row in G for a source held in MG gets 1 / 0.001 = 1000, so 0.12 G becomes 120
    // MG. A KJ row for a KCAL source has no mass on either side and gives nullopt.
    if (from > 0.0 && to > 0.0)
        return from / to;
    return std::nullopt;
}

// The amounts of one food's mapped nutrients, per 100 g in the units of kSources.
struct SourceValues {
    std::array<double, SourceCount> amount{};
    // Bit s is set once source s has a row. This keeps a measured zero apart from a missing row,
    // on which the choice of fallbacks depends.
    std::uint64_t present = 0;
    bool Has(Source s) const { return (present >> s) & 1U; }
    // A missing source reads as 0, so sums can be formed without testing each part.
    double Of(Source s) const { return Has(s) ? amount[size_t(s)] : 0.0; }
    void Set(Source s, double value) {
        if (Has(s))
            return; // the first row of a nutrient counts
        amount[size_t(s)] = value;
        // The 1 is widened before the shift, since the mask has more sources than an int has bits.
        present |= std::uint64_t(1) << s;
    }
};

// Energy in kcal: the food's kcal row, else Atwater's specific then general factors, else
// the kJ row, else the general factors (4, 9, 4, 7 kcal per g) applied to what it holds.
double EnergyKcalOf(const SourceValues& v) {
    // The list is the order of preference. A row that is present counts even when its amount is 0.
    for (Source s : {EnergyKcal, EnergyAtwaterSpecific, EnergyAtwaterGeneral})
        if (v.Has(s))
            return v.Of(s);
    // 1 kcal is 4.184 kJ, so 418.4 kJ gives 100 kcal.
    if (v.Has(EnergyKj))
        return v.Of(EnergyKj) / 4.184;
    const double fat = v.Has(Fat) ? v.Of(Fat) : v.Of(FatNlea);
    const double carbohydrate =
        v.Has(Carbohydrate) ? v.Of(Carbohydrate) : v.Of(CarbohydrateBySummation);
    // With 10 g protein, 5 g fat and 20 g carbohydrate this is 40 + 45 + 80 = 165 kcal. A food
    // without any of these rows gets 0.
    return 4.0 * v.Of(Protein) + 9.0 * fat + 4.0 * carbohydrate + 7.0 * v.Of(Alcohol);
}

// Vitamin A in IU: the IU row, else from its parts (1 IU is 0.3 ug retinol, 0.6 ug
// beta-carotene or 1.2 ug of the other provitamin A carotenoids).
double VitaminAIuOf(const SourceValues& v) {
    if (v.Has(VitaminAIu))
        return v.Of(VitaminAIu);
    // For example, 30 ug retinol, 60 ug beta-carotene and 12 ug alpha-carotene give 100 + 100 + 10
    // = 210 IU.
    return v.Of(Retinol) / 0.3 + v.Of(BetaCarotene) / 0.6 +
           (v.Of(AlphaCarotene) + v.Of(BetaCryptoxanthin)) / 1.2;
}

// Vitamin D in IU: the IU row, else 40 IU per ug of D2 + D3.
double VitaminDIuOf(const SourceValues& v) {
    return v.Has(VitaminDIu) ? v.Of(VitaminDIu) : 40.0 * v.Of(VitaminDUg);
}

// The second source stands in when the first has no row, not when it is 0: a food with a Fat row
// of 0 keeps 0 whatever FatNlea holds.
double SlotValue(const SourceValues& v, const SlotRule& rule) {
    if (v.Has(rule.first) || !rule.second)
        return v.Of(rule.first);
    return v.Of(*rule.second);
}

// Writes each slot it covers even when the food has no such row; the value is then 0.
void SetNutrients(const SourceValues& v, CFoodRecord& food) {
    food.SetNutrientValue(NutrientIndex::Energy, EnergyKcalOf(v));
    for (const SlotRule& rule : kSlotRules)
        food.SetNutrientValue(rule.slot, SlotValue(v, rule));
    food.SetNutrientValue(kCholesterolRule.slot, SlotValue(v, kCholesterolRule));
    food.SetNutrientValue(NutrientIndex::VitaminA, VitaminAIuOf(v));
    food.SetNutrientValue(NutrientIndex::VitaminD, VitaminDIuOf(v));
}

// --- The download -------------------------------------------------------------------------

const char* TypeOf(const QString& dataType) {
    // A nullptr tells ReadFoods to leave the row out. ReadFoods also compares the pointer itself,
    // not the text, with UsdaType::Survey, so these very constants must be returned.
    if (dataType == QLatin1String("sr_legacy_food"))
        return UsdaType::SrLegacy;
    if (dataType == QLatin1String("foundation_food"))
        return UsdaType::Foundation;
    if (dataType == QLatin1String("survey_fndds_food"))
        return UsdaType::Survey;
    return nullptr;
}

// The folder at or below `root` (at most `depth` folders down) that holds food.csv.
QString FolderWithFoods(const QString& root, int depth) {
    const QDir dir(root);
    // The folder itself is tried before its subfolders, so the highest food.csv on a branch wins.
    // With a depth of 0 nothing below it is looked at.
    if (QFileInfo(dir.filePath(kFoodFile)).isFile())
        return dir.absolutePath();
    if (depth <= 0)
        return QString();
    // Sorting by name makes the choice repeatable when several subfolders hold a food.csv. Each
    // branch is searched to its full depth before the next one.
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString found = FolderWithFoods(dir.filePath(sub), depth - 1);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// Judges by the name's ending alone and does not look inside the file.
bool IsZip(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0;
}

// Unpacks the download's tables from `zip` into `into`. The archive is handed to unzip through
// a link of a fixed name: unzip reads wildcards in an archive's name, and no name of the
// user's may change what it opens. No shell is involved; unzip asks nothing (no password,
// no overwrite question) since its input is empty.
QString Unpack(const QString& zip, const QString& into) {
    // Returns the message for the user, or an empty string on success. The link lies in the
    // temporary folder and goes away with it.
    const QString link = QDir(into).filePath(QStringLiteral("download.zip"));
    // The target must be absolute, because a relative one would be looked up from the folder of
    // the link.
    if (!QFile::link(QFileInfo(zip).absoluteFilePath(), link))
        return CsvText(QT_TRANSLATE_NOOP("CsvFields", "Cannot unpack %1."))
            .arg(QFileInfo(zip).fileName());
    QStringList args = {QStringLiteral("-qq"), QStringLiteral("-o"), link};
    // Each table is asked for twice, bare for the top of the archive and with a folder in front,
    // so one of the two patterns usually finds nothing.
    for (const QString& name : TableNames())
        args << name << QStringLiteral("*/") + name;
    // The tables get a subfolder of their own; ImportUsdaFoods must look in the same "files".
    args << QStringLiteral("-d") << QDir(into).filePath(QStringLiteral("files"));
    QProcess unzip;
    unzip.setStandardInputFile(QProcess::nullDevice());
    unzip.start(QStringLiteral("unzip"), args);
    if (!unzip.waitForStarted())
        return CsvText(QT_TRANSLATE_NOOP(
                           "CsvFields",
                           "Cannot unpack %1: the program \"unzip\" was not found. Unpack "
                           "the download and choose its food.csv."))
            .arg(QFileInfo(zip).fileName());
    // No time limit: the default of 30 seconds could end the wait while a large archive is still
    // being unpacked.
    unzip.waitForFinished(-1);
    // unzip ends with 1 after warnings (a member name it made safe, for one) and with 11
    // when some of the names were not in the archive: a download lacks the optional tables,
    // and each table is looked for at the top and one folder down.
    const int code = unzip.exitCode();
    // An archive with none of the tables passes too (code 11); ImportUsdaFoods then reports that
    // it found no food.csv. Both texts go into one arg call, so a "%2" in the file name is not
    // taken for a placeholder.
    if (unzip.exitStatus() != QProcess::NormalExit || (code != 0 && code != 1 && code != 11))
        return CsvText(QT_TRANSLATE_NOOP("CsvFields", "Cannot unpack %1 (unzip: %2)."))
            .arg(QFileInfo(zip).fileName(),
                 QString::fromLocal8Bit(unzip.readAllStandardError()).trimmed());
    return QString();
}

// One serving of a food. `order` comes from seq_num, or from the position among the food's
// portions when that is missing.
struct Portion {
    int order;
    QString name;
    double grams;
};

// A food as gathered from several tables. ReadFoods fills the first four fields, ReadFoodNutrients
// the values and ReadPortions the portions. `type` is one of the pointers of TypeOf, and `line` is
// kept for the message when writing fails.
struct Food {
    QString name;
    QString category;
    const char* type;
    int line;
    SourceValues values;
    std::vector<Portion> portions;
};

// Carries out one import and is meant for a single Run, since its counts, byte totals and food
// list grow and are not reset. The reading steps return false when the import must not go on, and
// m_result or m_failed then holds the reason. The progress object may be null.
class CUsdaImporter {
public:
    CUsdaImporter(CDietDb& db, const QString& folder, int option, ICsvProgress* progress)
        : m_folder(folder), m_option(option), m_progress(progress), m_writer(db, option, progress),
          m_categories(db, CategoryKind::Foods, QDir(folder).filePath(kFoodFile)) {}

    CsvImportResult Run();

private:
    QString PathOf(const QString& name) const { return QDir(m_folder).filePath(name); }
    bool OpenTable(CUsdaTable& table, const QString& name, bool required);
    bool NeedColumns(const CUsdaTable& table, const QString& name,
                     std::initializer_list<const char*> columns);
    QHash<qint64, QString> ReadNames(const QString& file, const char* idColumn,
                                     const char* nameColumn);
    bool ReadNutrients();
    bool ReadFoods();
    bool ReadFoodNutrients();
    bool ReadPortions();
    void WriteFoods();
    void BuildFood(const Food& source, qint32 categoryId, CFoodRecord& food) const;
    // Counts an error of a row and says it; false once there were too many.
    bool RowError(const QString& text);
    // Reports progress once per `every` rows; false (after "Import cancelled.") when the
    // user cancelled.
    bool Continue(qint64 pos, int row, int every = RowsPerCancelCheck);
    // The end of a table read through: its bytes count as done; false after "Cannot read
    // <name>." when it could not be read to its end.
    bool ReadThrough(const CUsdaTable& table, const QString& name);
    // For faults that make a table unusable. Run answers m_failed with opened = false, whereas a
    // cancel or too many bad rows still end in the normal report.
    void Fail(const QString& text) {
        m_writer.Say(text);
        m_failed = true;
    }
    bool Finished() const { return m_failed || m_result.cancelled || m_result.stopped; }

    QString m_folder;
    int m_option;
    ICsvProgress* m_progress;
    CFoodsImportWriter m_writer;
    CImportCategories m_categories;
    CsvImportResult m_result;
    bool m_failed = false;
    // Where the next table starts on the progress scale.
    qint64 m_readBytes = 0;  // of the tables read to the end
    qint64 m_totalBytes = 0; // of food.csv, food_nutrient.csv and food_portion.csv
    QHash<qint64, std::pair<Source, double>> m_nutrientSources; // nutrient id -> source, factor
    std::vector<Food> m_foods;
    // Positions and not pointers, because m_foods moves its elements as it grows. Nothing is
    // removed from it, so a position stays right.
    QHash<qint64, int> m_foodIndex; // fdc_id -> position in m_foods
};

// A missing optional table is silent: the caller gets false and no failure is set.
bool CUsdaImporter::OpenTable(CUsdaTable& table, const QString& name, bool required) {
    if (table.Open(PathOf(name)))
        return true;
    if (required)
        Fail(CsvText(QT_TRANSLATE_NOOP("CsvFields", "Cannot open %1.")).arg(name));
    return false;
}

// Reports the first missing column and stops. An empty table has no columns, so a required table
// that is empty fails here too.
bool CUsdaImporter::NeedColumns(const CUsdaTable& table, const QString& name,
                                std::initializer_list<const char*> columns) {
    for (const char* column : columns)
        if (table.Column(column) < 0) {
            Fail(CsvText(
                     QT_TRANSLATE_NOOP("CsvFields",
                                       "%1 has no column \"%2\": it is no FoodData Central table."))
                     .arg(name, QLatin1String(column)));
            return false;
        }
    return true;
}

bool CUsdaImporter::RowError(const QString& text) {
    ++m_result.errors;
    m_writer.Say(text);
    // As many as CsvMaxErrors are tolerated; the next one stops the import.
    if (m_result.errors <= CsvMaxErrors)
        return true;
    m_result.stopped = true;
    m_writer.Say(QString::fromLatin1(CsvMsg::TooManyErrors));
    return false;
}

// Called for the three tables whose sizes make up m_totalBytes. Calling it for another one would
// push the progress past its share.
bool CUsdaImporter::ReadThrough(const CUsdaTable& table, const QString& name) {
    if (table.HadReadError()) {
        Fail(CsvText(QT_TRANSLATE_NOOP("CsvFields", "Cannot read %1.")).arg(name));
        return false;
    }
    m_readBytes += table.Size();
    return true;
}

bool CUsdaImporter::Continue(qint64 pos, int row, int every) {
    // The test comes before any call to the progress object, which keeps the cost per row small.
    // Without a progress object the import cannot be cancelled.
    if (row % every != 0)
        return true;
    if (m_progress) {
        m_progress->SetPos(pos);
        if (m_progress->Cancelled()) {
            m_result.cancelled = true;
            m_writer.Say(QString::fromLatin1(CsvMsg::ImportCancelled));
            return false;
        }
    }
    return true;
}

// Reads a small lookup table from id to name. A missing file or id column gives an empty map, and
// callers treat an unknown id as having no name. For a repeated id the last row counts.
QHash<qint64, QString> CUsdaImporter::ReadNames(const QString& file, const char* idColumn,
                                                const char* nameColumn) {
    QHash<qint64, QString> names;
    CUsdaTable table;
    if (!OpenTable(table, file, false))
        return names;
    const int id = table.Column(idColumn);
    const int name = table.Column(nameColumn);
    while (table.Next()) {
        ++m_result.linesRead;
        if (const std::optional<qint64> key = ReadId(table.Field(id)))
            names.insert(*key, table.Text(name));
    }
    return names;
}

// Builds the map ReadFoodNutrients needs, because food_nutrient.csv names nutrients by id while
// kSources knows their numbers. Several ids may lead to the same source; SourceValues::Set then
// keeps the first amount a food has.
bool CUsdaImporter::ReadNutrients() {
    CUsdaTable table;
    if (!OpenTable(table, kNutrientFile, true) ||
        !NeedColumns(table, kNutrientFile, {"id", "unit_name", "nutrient_nbr"}))
        return false;
    const int id = table.Column("id");
    const int unit = table.Column("unit_name");
    const int number = table.Column("nutrient_nbr");
    while (table.Next()) {
        ++m_result.linesRead;
        const std::optional<qint64> key = ReadId(table.Field(id));
        if (!key)
            continue;
        const QString nbr = table.Text(number);
        for (const SourceNutrient& source : kSources) {
            if (nbr != QLatin1String(source.number))
                continue;
            // A row with the right number but another kind of unit gets no entry, so its amounts
            // are skipped later instead of being stored on a wrong scale.
            if (const std::optional<double> factor = UnitFactor(table.Text(unit), source.unit))
                m_nutrientSources.insert(*key, {source.source, *factor});
        }
    }
    return true;
}

// Collects the foods and their positions by fdc_id. The category names are read first, as each
// food takes its name from them at once.
bool CUsdaImporter::ReadFoods() {
    const QHash<qint64, QString> categories =
        ReadNames(QStringLiteral("food_category.csv"), "id", "description");
    const QHash<qint64, QString> surveyCategories =
        ReadNames(QStringLiteral("wweia_food_category.csv"), "wweia_food_category",
                  "wweia_food_category_description");
    CUsdaTable table;
    if (!OpenTable(table, kFoodFile, true) ||
        !NeedColumns(table, kFoodFile, {"fdc_id", "data_type", "description"}))
        return false;
    const int fdcId = table.Column("fdc_id");
    const int dataType = table.Column("data_type");
    const int description = table.Column("description");
    // Not among the required columns: without it foods are filed under their type.
    const int categoryId = table.Column("food_category_id");
    int row = 0;
    while (table.Next()) {
        ++m_result.linesRead;
        // food.csv is the first table on the progress scale, so its own bytes are the position.
        if (!Continue(table.BytesRead(), ++row))
            return false;
        const char* type = TypeOf(table.Text(dataType));
        // This comes before the id and name checks, so a faulty row of a type that is left out
        // does not count as an error.
        if (!type)
            continue;
        const std::optional<qint64> id = ReadId(table.Field(fdcId));
        Food food{CsvCut(table.Text(description)), QString(), type, table.Line(), {}, {}};
        if (!id || food.name.isEmpty()) {
            if (!RowError(CsvText(QT_TRANSLATE_NOOP(
                                      "CsvFields", "Invalid food in line %1 of food.csv. Skipped."))
                              .arg(table.Line())))
                return false;
            continue;
        }
        const std::optional<qint64> category = ReadId(table.Field(categoryId));
        // Survey foods number their categories by another table, so the same id can mean different
        // things and the type decides which map is asked.
        const QHash<qint64, QString>& names =
            type == UsdaType::Survey ? surveyCategories : categories;
        food.category = category ? CsvCut(names.value(*category)) : QString();
        // Covers a missing id, an unknown id and a category without a name, so WriteFoods always
        // has a category name to look up.
        if (food.category.isEmpty())
            food.category = QString::fromLatin1(type);
        // Rows with errors were dropped above, so a bad row does not block a later good one with
        // the same fdc_id.
        if (m_foodIndex.contains(*id))
            continue; // a food is the first line of its fdc_id
        // The size before the push is the position the food is about to take, so the two lines
        // must stay in this order.
        m_foodIndex.insert(*id, int(m_foods.size()));
        m_foods.push_back(std::move(food));
    }
    return ReadThrough(table, kFoodFile);
}

// Joins each row to a source and a food by id, and therefore needs ReadNutrients and ReadFoods to
// have run.
bool CUsdaImporter::ReadFoodNutrients() {
    CUsdaTable table;
    if (!OpenTable(table, kFoodNutrientFile, true) ||
        !NeedColumns(table, kFoodNutrientFile, {"fdc_id", "nutrient_id", "amount"}))
        return false;
    const int fdcId = table.Column("fdc_id");
    const int nutrientId = table.Column("nutrient_id");
    const int amountColumn = table.Column("amount");
    int row = 0;
    while (table.Next()) {
        ++m_result.linesRead;
        if (!Continue(m_readBytes + table.BytesRead(), ++row))
            return false;
        const std::optional<qint64> nutrient = ReadId(table.Field(nutrientId));
        const auto source =
            nutrient ? m_nutrientSources.constFind(*nutrient) : m_nutrientSources.constEnd();
        const std::optional<qint64> id = ReadId(table.Field(fdcId));
        const auto food = id ? m_foodIndex.constFind(*id) : m_foodIndex.constEnd();
        // The amount is not looked at before this test, so a bad amount in a row that is not
        // wanted raises no error.
        if (source == m_nutrientSources.constEnd() || food == m_foodIndex.constEnd())
            continue; // a nutrient the program has no slot for, or a food it leaves out
        bool bad = false;
        const std::optional<double> amount = ReadAmount(table.Field(amountColumn), bad);
        if (bad) {
            if (!RowError(
                    CsvText(QT_TRANSLATE_NOOP("CsvFields",
                                              "Invalid amount in line %1 of food_nutrient.csv. "
                                              "Skipped."))
                        .arg(table.Line())))
                return false;
            continue;
        }
        // An empty amount leaves the source absent, so a second source or a computed value can
        // still fill the slot. The factor brings the amount to the unit in kSources.
        if (amount)
            m_foods[size_t(*food)].values.Set(source->first, *amount * source->second);
    }
    return ReadThrough(table, kFoodNutrientFile);
}

// Attaches servings to the foods already read. The whole table is optional, so this returns false
// just for a cancel, too many bad rows or a read error.
bool CUsdaImporter::ReadPortions() {
    const QHash<qint64, QString> units =
        ReadNames(QStringLiteral("measure_unit.csv"), "id", "name");
    CUsdaTable table;
    if (!OpenTable(table, QStringLiteral("food_portion.csv"), false))
        return true; // a download without portions gives foods of "100 g" alone
    // The columns are not demanded. Without fdc_id or gram_weight each row is passed over, while
    // the others merely make the name or the order poorer.
    const int fdcId = table.Column("fdc_id");
    const int seq = table.Column("seq_num");
    const int amount = table.Column("amount");
    const int unit = table.Column("measure_unit_id");
    const int description = table.Column("portion_description");
    const int modifier = table.Column("modifier");
    const int grams = table.Column("gram_weight");
    const QString file = QStringLiteral("food_portion.csv");
    int row = 0;
    while (table.Next()) {
        ++m_result.linesRead;
        if (!Continue(m_readBytes + table.BytesRead(), ++row))
            return false;
        const std::optional<qint64> id = ReadId(table.Field(fdcId));
        const auto food = id ? m_foodIndex.constFind(*id) : m_foodIndex.constEnd();
        if (food == m_foodIndex.constEnd())
            continue;
        bool bad = false;
        const std::optional<double> weight = ReadAmount(table.Field(grams), bad);
        if (bad) {
            if (!RowError(
                    CsvText(QT_TRANSLATE_NOOP("CsvFields",
                                              "Invalid gram weight in line %1 of food_portion.csv. "
                                              "Skipped."))
                        .arg(table.Line())))
                return false;
            continue;
        }
        if (!weight || *weight <= 0.0)
            continue; // a portion without a weight is of no use as a serving
        // `bad` is not tested again: an amount that is empty or no number becomes 0, and
        // UsdaPortionName leaves it out of the name.
        const std::optional<double> count = ReadAmount(table.Field(amount), bad);
        const std::optional<qint64> unitId = ReadId(table.Field(unit));
        const QString name =
            UsdaPortionName(count.value_or(0.0), unitId ? units.value(*unitId) : QString(),
                            table.Text(description), table.Text(modifier));
        if (name.isEmpty())
            continue;
        std::vector<Portion>& portions = m_foods[size_t(*food)].portions;
        const std::optional<qint64> order = ReadId(table.Field(seq));
        // Without seq_num, the third portion kept for a food gets order 3. The vector's size is
        // read before the push.
        portions.push_back({order ? int(*order) : int(portions.size()) + 1, name, *weight});
    }
    return ReadThrough(table, file);
}

void CUsdaImporter::BuildFood(const Food& source, qint32 categoryId, CFoodRecord& food) const {
    // WriteFoods passes the same record for each food, so what the previous one left must be
    // cleared first.
    food.Clear();
    food.SetCategoryId(categoryId);
    food.SetName(source.name);
    food.SetType(QString::fromLatin1(source.type));
    SetNutrients(source.values, food);
    // The nutrient values are per 100 g, so the first serving states just that amount.
    food.SetServingName(0, QStringLiteral("100 g"));
    food.SetServingWeight(0, 100.0);
    std::vector<Portion> portions = source.portions;
    // The sort must be stable so that portions of equal order stay as they were in the file. It
    // comes before the cut, so the portions with the lowest order are the ones kept.
    std::stable_sort(portions.begin(), portions.end(),
                     [](const Portion& a, const Portion& b) { return a.order < b.order; });
    // One of the MaxServings places is taken by "100 g"; portion k goes to place k + 1.
    const int count = qMin(int(portions.size()), qMin(UsdaMaxPortions, MaxServings - 1));
    for (int k = 0; k < count; ++k) {
        food.SetServingName(k + 1, portions[size_t(k)].name);
        food.SetServingWeight(k + 1, portions[size_t(k)].grams);
    }
}

// Runs after the tables have been read without a failure. The first food that cannot be written
// ends the import, but foods written before it still count in the report.
void CUsdaImporter::WriteFoods() {
    const qint64 base = m_totalBytes;
    const qint64 foods = qMax<qint64>(1, qint64(m_foods.size()));
    CFoodRecord food;
    for (size_t i = 0; i < m_foods.size(); ++i) {
        // Writing fills the second half of the scale. With 1000 bytes in total and 512 foods, food
        // 256 stands at 1000 + 1000 * 256 / 512 = 1500 of 2000. As i starts at 0, a cancel is
        // noticed before the first food is written.
        if (!Continue(base + m_totalBytes * qint64(i) / foods, int(i), FoodsPerCancelCheck))
            return;
        const Food& source = m_foods[i];
        const qint32 categoryId = m_categories.IdOf(source.category);
        if (categoryId >= 0) {
            BuildFood(source, categoryId, food);
            // Whatever is not Failed counts as done, and a commit is offered after each such food.
            // A negative category id or a failed write falls through to the messages below.
            if (m_writer.Write(food) != CFoodsImportWriter::Outcome::Failed) {
                m_writer.CommitIfDue();
                continue;
            }
        }
        m_writer.Say(
            CsvText(QT_TRANSLATE_NOOP("CsvFields", "Cannot add food from line %1 of food.csv."))
                .arg(source.line));
        m_writer.Say(QString::fromLatin1(CsvMsg::ImportStopped));
        m_result.stopped = true;
        return;
    }
    if (m_progress)
        m_progress->SetPos(2 * m_totalBytes);
}

CsvImportResult CUsdaImporter::Run() {
    m_result.opened = true;
    // The three tables that report progress. A missing food_portion.csv has size 0 and adds
    // nothing.
    for (const QString& name : {kFoodFile, kFoodNutrientFile, QStringLiteral("food_portion.csv")})
        m_totalBytes += QFileInfo(PathOf(name)).size();
    // Twice the bytes: one half for reading, the other for writing.
    if (m_progress)
        m_progress->Start(CsvText(CsvMsg::ImportTitle), CsvText(UsdaMsg::ImportingText),
                          2 * m_totalBytes);
    // Each step uses what the earlier ones stored, and the first false ends the chain, so
    // WriteFoods runs only when the four steps have succeeded.
    if (ReadNutrients() && ReadFoods() && ReadFoodNutrients() && ReadPortions())
        WriteFoods();
    // Every failure of a table comes before the first write: nothing was imported.
    if (m_failed) {
        m_result.opened = false;
        return m_result;
    }
    // After a cancel or stop this point is reached as well, so the report gives what was written
    // until then, which is 0 if it happened while reading.
    m_result.imported = m_writer.Imported();
    m_result.existing = m_writer.Existing();
    m_writer.Say(ImportReport("foods", m_option, m_result.imported, m_result.existing));
    return m_result;
}

} // namespace

// A zip is accepted by its name. A folder needs a food.csv in it or one folder down. A single file
// must bear a table's name and have both food.csv and food_nutrient.csv beside it, so a lone file
// called food.csv is refused.
bool IsUsdaDownload(const QString& path) {
    const QFileInfo info(path);
    if (IsZip(path))
        return true;
    if (info.isDir())
        return !FolderWithFoods(path, 1).isEmpty();
    if (!info.isFile() || !TableNames().contains(info.fileName(), Qt::CaseInsensitive))
        return false;
    const QDir dir = info.absoluteDir();
    return QFileInfo(dir.filePath(kFoodFile)).isFile() &&
           QFileInfo(dir.filePath(kFoodNutrientFile)).isFile();
}

QString UsdaPortionName(double amount, const QString& unit, const QString& description,
                        const QString& modifier) {
    // A description is used as it stands; otherwise the name is put together from the other parts.
    // Amount 1, unit "cup" and modifier "chopped" give "1 cup chopped".
    QString name = description.trimmed();
    if (name.isEmpty()) {
        QStringList parts;
        if (amount > 0.0)
            parts << QString::number(amount, 'g', 6);
        // "undetermined" is a placeholder in the unit table, not a measure. With amount 2 and no
        // modifier just "2" would remain, which names nothing, so the result is empty and
        // ReadPortions drops the portion.
        if (!unit.trimmed().isEmpty() &&
            unit.trimmed().compare(QLatin1String("undetermined"), Qt::CaseInsensitive) != 0)
            parts << unit.trimmed();
        if (!modifier.trimmed().isEmpty())
            parts << modifier.trimmed();
        // An amount alone names no portion.
        if (parts.size() <= 1 && amount > 0.0)
            return QString();
        name = parts.join(QLatin1Char(' '));
    }
    return name.left(MaxServingChars);
}

// Accepts a zip, a folder or one of the tables, brings each down to a folder to search, and runs
// the importer on the folder found there.
CsvImportResult ImportUsdaFoods(CDietDb& db, const QString& path, int option,
                                ICsvProgress* progress) {
    // Deletes the unpacked tables when it goes out of scope. It is declared before the importer,
    // so it outlives the reading.
    QTemporaryDir unpacked;
    QString root = path;
    if (IsZip(path)) {
        QString failure = unpacked.isValid()
                              ? Unpack(path, unpacked.path())
                              : CsvText(QT_TRANSLATE_NOOP("CsvFields", "Cannot unpack %1."))
                                    .arg(QFileInfo(path).fileName());
        if (!failure.isEmpty()) {
            CsvSay(progress, failure);
            return {};
        }
        root = QDir(unpacked.path()).filePath(QStringLiteral("files"));
    } else if (!QFileInfo(path).isDir()) {
        // For a chosen table, the folder it lies in is the download.
        root = QFileInfo(path).absolutePath();
    }
    // The search goes up to three folders down, as a download may wrap its tables in folders of
    // its own.
    const QString folder = FolderWithFoods(root, 3);
    if (folder.isEmpty()) {
        CsvSay(progress, CsvText(QT_TRANSLATE_NOOP("CsvFields", "No food.csv found in %1."))
                             .arg(QFileInfo(path).fileName()));
        return {};
    }
    CUsdaImporter importer(db, folder, option, progress);
    return importer.Run();
}
