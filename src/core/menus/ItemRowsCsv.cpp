#include "core/menus/ItemRowsCsv.h"

#include "core/base/NameCase.h"
#include "core/db/DietDb.h"
#include "core/menus/ItemRowCommands.h"
#include "core/menus/ItemRowStore.h"
#include "core/menus/MenuRecord.h"
#include "core/menus/RecipeRecord.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// Texts of 1 to these many characters are taken from the file.
constexpr int MaxNameChars = 127;
constexpr int MaxServingChars = 63;
constexpr int MaxNumberChars = 19;
constexpr int MaxInstructionsChars = 2047;

// The Serves field: empty (as 1) or a whole number of 1..999.
bool ReadServes(const QString& field, int& serves) {
    if (field.isEmpty()) {
        serves = 1;
        return true;
    }
    if (!CsvLengthIn(field, MaxNumberChars))
        return false;
    bool ok = false;
    const double value = field.toDouble(&ok);
    if (!ok || !CRecipeRecord::IsValidServes(value))
        return false;
    serves = int(value);
    return true;
}

int ServesOf(const CItemRowsCsvKind& kind, const CItemRowRecord& row) {
    return kind.recipes ? static_cast<const CRecipeRecord&>(row).GetServes() : 1;
}

std::unique_ptr<CItemRowRecord> NewRow(const CItemRowsCsvKind& kind) {
    if (kind.recipes)
        return std::make_unique<CRecipeRecord>();
    return std::make_unique<CMenuRecord>();
}

int OwnerItemType(const CItemRowsCsvKind& kind) {
    return kind.recipes ? MenuItemType::Recipe : MenuItemType::Menu;
}

bool SameWord(const QString& field, const char* word) {
    return field.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

QString Nutrients(const CItemRowRecord& row) {
    QString text;
    text.reserve(NutrientCount * 7);
    const CPropertyArray& props = row.Properties();
    for (int i = 0; i < NutrientCount; ++i)
        text += CsvNumber(props.R8(CItemRowRecord::NutrientProp(i)));
    return text;
}

// The members (ingredients) of a menu (recipe) id, by name ignoring case. Read straight from
// the database rather than through the storage object's lists, which the views index.
std::vector<std::unique_ptr<CItemRowRecord>> MembersOf(const CItemRowsCsvKind& kind, CDietDb& db,
                                                       qint32 id) {
    std::vector<std::unique_ptr<CItemRowRecord>> members;
    CItemRowStore& store = kind.Store(db);
    const CDatabase& rows = db.Db(kind.recipes ? DbId::Recipes : DbId::Menus);
    const int first = store.FirstRowOfParent(id);
    if (first < 0)
        return members;
    for (int pos = first; pos < rows.RecordCount() && rows.KeyAt(pos) == id; ++pos) {
        auto member = NewRow(kind);
        if (!store.ReadRow(pos, *member))
            continue;
        const int type = member->GetItemType();
        if (type == MenuItemType::Food || type == MenuItemType::Recipe)
            members.push_back(std::move(member));
    }
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        return CompareNamesIgnoringCase(a->GetName(), b->GetName()) < 0;
    });
    return members;
}

// The first row of a "Parent ID" named exactly `name`, or -1. Reads only the names, which
// keeps the lookups of an import of thousands of rows quick.
int RowByName(const CItemRowsCsvKind& kind, CDietDb& db, qint32 parentId, const QString& name) {
    const DbId id = kind.recipes ? DbId::Recipes : DbId::Menus;
    const CDatabase& rows = db.Db(id);
    const int first = rows.FindFirstKey(parentId);
    if (first < 0)
        return -1;
    const int count = kind.recipes ? CRecipeRecord::PropertyCount : CMenuRecord::PropertyCount;
    CPropertyArray props;
    for (int pos = first; pos < rows.RecordCount() && rows.KeyAt(pos) == parentId; ++pos) {
        if (db.ReadCheckedRange(id, pos, count, CItemRowRecord::NameProp, CItemRowRecord::NameProp,
                                props, false) == CDietDb::ReadResult::Ok &&
            props.Text(0) == name)
            return pos;
    }
    return -1;
}

class CItemRowsImporter : public CCsvImporter {
public:
    CItemRowsImporter(const CItemRowsCsvKind& kind, CDietDb& db, const QString& path, int option,
                      ICsvProgress* progress)
        : CCsvImporter(db, {kind.marker, kind.nounPlural, kind.Categories(), false}, path, option,
                       progress),
          m_kind(kind), m_store(kind.Store(db)), m_row(NewRow(kind)) {}

private:
    CsvLineOutcome ImportLine(const QString& text, int n) override;

    // The members of a menu line skipped for an error are skipped with it: they belong to
    // the menu the line would have written.
    void LineRefused() override {
        if (m_ownerLine)
            m_skippingMembers = true;
    }
    void LineTooLong(const QString& start) override {
        m_ownerLine = IsOwnerLineStart(start);
        if (m_ownerLine)
            m_last.valid = false;
    }
    // The ids read before the lost writes may no longer be the database's.
    void CommitLost() override { m_idsRead = false; }
    // Whether the start of a line names a menu (recipe) line rather than a member line.
    bool IsOwnerLineStart(const QString& start) const;
    // A new id for a menu (recipe) of the category: the written form when nothing uses it,
    // else a free one, as the dialogs choose; -1 when every id is taken.
    qint32 NewOwnerId(qint32 categoryId);
    void IdTaken(qint32 id);
    // An error that ends the import.
    CsvLineOutcome Fail(const char* format, int n) {
        return Stop(format, n, CsvMsg::TooManyErrors);
    }
    // The menu a member line names: the one the file's last menu line wrote when it has that
    // category and name, else the first of them in the database. False when there is none.
    bool FindOwner(qint32 categoryId, const QString& name, qint32& id, bool& writtenByImport);

    const CItemRowsCsvKind& m_kind;
    CItemRowStore& m_store;
    std::unique_ptr<CItemRowRecord> m_row;
    bool m_ownerLine = false;
    bool m_skippingMembers = false;
    // Every id in use in the store, sorted: read at the first new menu, then kept up to
    // date with the ids this import gives out.
    std::vector<qint64> m_ids;
    bool m_idsRead = false;
    // The menu (recipe) the last menu (recipe) line wrote.
    struct Owner {
        bool valid = false;
        qint32 categoryId = 0;
        QString name;
        qint32 id = 0;
    } m_last;
};

bool CItemRowsImporter::FindOwner(qint32 categoryId, const QString& name, qint32& id,
                                  bool& writtenByImport) {
    if (m_last.valid && m_last.categoryId == categoryId && m_last.name == name) {
        id = m_last.id;
        writtenByImport = true;
        return true;
    }
    writtenByImport = false;
    const int pos = RowByName(m_kind, m_db, categoryId, name);
    if (pos < 0)
        return false;
    auto owner = NewRow(m_kind);
    if (!m_store.ReadRow(pos, *owner) || owner->GetItemType() != OwnerItemType(m_kind))
        return false;
    id = owner->GetItemId();
    return true;
}

bool CItemRowsImporter::IsOwnerLineStart(const QString& start) const {
    CCsvFieldReader reader(start);
    QString field;
    if (!reader.Next(field) || !reader.Next(field) || !SameWord(field, m_kind.ownerWord))
        return false;
    if (!m_kind.recipes)
        return true;
    // A "Recipe" line with a food name is an ingredient.
    for (int k = 2; k <= 4; ++k)
        if (!reader.Next(field))
            return true;
    return field.isEmpty();
}

qint32 CItemRowsImporter::NewOwnerId(qint32 categoryId) {
    if (!m_idsRead) {
        m_ids = ItemRowIdsInUse(m_db, m_store);
        m_idsRead = true;
    }
    return ChooseItemRowId(categoryId, m_store.NextParentIdBase(), m_ids);
}

void CItemRowsImporter::IdTaken(qint32 id) {
    if (!m_idsRead)
        return;
    const auto at = std::lower_bound(m_ids.begin(), m_ids.end(), qint64(id));
    if (at == m_ids.end() || *at != id)
        m_ids.insert(at, id);
}

CsvLineOutcome CItemRowsImporter::ImportLine(const QString& text, int n) {
    CItemRowRecord& row = *m_row;
    row.Clear();
    m_ownerLine = false;
    CCsvFieldReader reader(text);
    QString field;
    const QString line = QString::number(n);

    // 0: the id, where the header and the end marker stand; 1: what the line is.
    CsvLineOutcome outcome;
    if (!RecordStarts(reader, field, outcome))
        return outcome;
    int memberType = -1;
    if (SameWord(field, m_kind.ownerWord)) {
        // In a recipes file a "Recipe" line with a food name is an ingredient that is a
        // recipe; a recipe line has none.
        if (m_kind.recipes) {
            CCsvFieldReader peek(text);
            QString name;
            for (int k = 0; k <= 4 && peek.Next(name); ++k) {
            }
            if (peek.Count() == 5 && !name.isEmpty())
                memberType = MenuItemType::Recipe;
        }
    } else if (SameWord(field, "Food")) {
        memberType = MenuItemType::Food;
    } else if (!m_kind.recipes && SameWord(field, "Recipe")) {
        memberType = MenuItemType::Recipe;
    } else {
        return Fail(ItemRowsCsv::InvalidItemType, n);
    }
    m_ownerLine = memberType < 0;
    if (m_ownerLine) {
        m_skippingMembers = false;
        m_last.valid = false;
        // Between one menu with its members and the next is where a batch may end.
        if (m_batch.Due())
            Commit();
        if (CommitFailed())
            return CsvLineOutcome::Stop;
        row.SetItemType(OwnerItemType(m_kind));
    } else {
        if (m_skippingMembers)
            return CsvLineOutcome::Skipped;
        row.SetItemType(memberType);
    }

    // 2: the category, created when missing.
    if (!reader.Next(field))
        return TooFewFields(reader.Count(), n);
    if (!CsvLengthIn(field, MaxNameChars))
        return Fail(ItemRowsCsv::InvalidCategory, n);
    const qint32 categoryId = m_categories.IdOf(field);
    if (categoryId < 0)
        return Fail(ItemRowsCsv::InvalidCategory, n);
    if (m_ownerLine) {
        row.SetParentId(categoryId);
        // An id another menu or members already have would join them to this menu.
        const qint32 id = NewOwnerId(categoryId);
        if (id < 0)
            return Fail(m_kind.cannotAdd, n);
        row.SetItemId(id);
    } else {
        row.SetItemId(categoryId);
    }

    // 3: the menu name; a member line finds its menu by it.
    if (!reader.Next(field))
        return TooFewFields(reader.Count(), n);
    if (!CsvLengthIn(field, MaxNameChars))
        return Fail(m_kind.invalidName, n);
    row.SetName(field); // as the row keeps it, which is what a lookup must compare
    bool ownerWrittenByImport = false;
    if (!m_ownerLine) {
        qint32 ownerId = 0;
        if (!FindOwner(categoryId, row.GetName(), ownerId, ownerWrittenByImport))
            return Fail(m_kind.ownerNotFound, n);
        row.SetParentId(ownerId);
    }

    // 4: the member's name.
    if (!reader.Next(field))
        return TooFewFields(reader.Count(), n);
    if (!m_ownerLine) {
        if (!CsvLengthIn(field, MaxNameChars))
            return Reject(ItemRowsCsv::InvalidFoodName, {line});
        row.SetName(field);
    }

    // 5..58: the nutrients; 59 the serving; 60 the number of servings.
    bool numbersWithin = true;
    for (int i = 0; i < NutrientCount; ++i) {
        if (!reader.Next(field))
            return TooFewFields(reader.Count(), n);
        const double value = CsvReadNumber(field);
        numbersWithin = numbersWithin && CsvNumberWithin(value, CsvMaxNutrientValue);
        row.SetNutrientValue(i, value);
    }
    if (!reader.Next(field))
        return TooFewFields(reader.Count(), n);
    if (!CsvLengthIn(field, MaxServingChars))
        return Reject(ItemRowsCsv::InvalidServingSize, {line});
    row.SetServingName(field);
    if (!reader.Next(field))
        return TooFewFields(reader.Count(), n);
    if (!CsvLengthIn(field, MaxNumberChars))
        return Reject(ItemRowsCsv::InvalidServings, {line});
    row.SetServingX(CsvReadNumber(field));
    numbersWithin = numbersWithin && CsvNumberWithin(row.GetServingX(), CsvMaxQuantity);

    // 61: the instructions of a recipe; 62, which older files lack, how many it serves.
    if (m_kind.recipes) {
        if (!reader.Next(field))
            return TooFewFields(reader.Count(), n);
        auto& recipe = static_cast<CRecipeRecord&>(row);
        if (m_ownerLine && CsvLengthIn(field, MaxInstructionsChars))
            recipe.SetInstructions(UnescapeInstructions(field));
        if (m_ownerLine) {
            int serves = 1;
            if (reader.Next(field) && !ReadServes(field, serves))
                return Reject(ItemRowsCsv::InvalidServes, {line});
            recipe.SetServes(serves);
        }
    }

    if (!numbersWithin)
        return Reject(CsvMsg::NumberOutOfRange, n);

    // An existing row of the same parent and name. The members of a menu this import wrote
    // are all new: the menu was new, or its old members were just removed.
    int pos = -1;
    if (m_option != ImportDoNotCheck && !(ownerWrittenByImport && !m_ownerLine)) {
        pos = RowByName(m_kind, m_db, row.GetParentId(), row.GetName());
        if (pos >= 0 && m_option == ImportSkip) {
            if (m_ownerLine) {
                SkippedExisting();
                m_skippingMembers = true;
            }
            return CsvLineOutcome::Skipped;
        }
        if (pos >= 0) {
            auto found = NewRow(m_kind);
            if (!m_store.ReadRow(pos, *found))
                return Fail(m_kind.cannotAdd, n);
            row.SetItemId(found->GetItemId());
            // Overwriting a menu gives it the file's members instead of the old ones.
            if (m_ownerLine && !m_store.DeleteMembers(found->GetItemId()))
                return Fail(m_kind.cannotAdd, n);
            if (m_ownerLine)
                pos = RowByName(m_kind, m_db, row.GetParentId(), row.GetName());
        }
    }
    if (!m_store.WriteRow(pos, row))
        return Fail(m_kind.cannotAdd, n);
    m_batch.Wrote(m_ownerLine, m_ownerLine && pos >= 0);
    if (m_ownerLine) {
        IdTaken(row.GetItemId());
        m_last = {true, categoryId, row.GetName(), row.GetItemId()};
    }
    return CsvLineOutcome::Written;
}

} // namespace

CItemRowStore& CItemRowsCsvKind::Store(CDietDb& db) const {
    return recipes ? db.Recipes() : db.Menus();
}

const CItemRowsCsvKind& MenusCsvKind() {
    static const CItemRowsCsvKind kind;
    return kind;
}

const CItemRowsCsvKind& RecipesCsvKind() {
    static const CItemRowsCsvKind kind = [] {
        CItemRowsCsvKind k;
        k.recipes = true;
        k.marker = "<Recipes>";
        k.ownerWord = "Recipe";
        k.nounPlural = QT_TRANSLATE_NOOP("CsvFields", "recipes");
        k.nameHeader = "Recipe name";
        k.noneToExport = QT_TRANSLATE_NOOP("CsvFields", "There are no recipes found to export.");
        k.exportingText = QT_TRANSLATE_NOOP("CsvFields", "Exporting recipes...");
        k.importingText = QT_TRANSLATE_NOOP("CsvFields", "Importing recipes...");
        k.exported = QT_TRANSLATE_NOOP("CsvFields", "Exported %d recipes.");
        k.invalidName = QT_TRANSLATE_NOOP("CsvFields", "Invalid recipe name in line %d. Skipped.");
        k.ownerNotFound =
            QT_TRANSLATE_NOOP("CsvFields", "Cannot find recipe for food in line %d. Skipped.");
        k.cannotAdd = QT_TRANSLATE_NOOP("CsvFields", "Cannot add recipe from line %d.");
        return k;
    }();
    return kind;
}

QString ItemRowsCsvHeader(const CItemRowsCsvKind& kind, bool withServes) {
    QStringList names = {QStringLiteral("NDB_No"), QStringLiteral("Item type"),
                         QStringLiteral("Category"), QString::fromLatin1(kind.nameHeader),
                         QStringLiteral("Food name")};
    names += CsvNutrientHeaders();
    names << QStringLiteral("Serving size") << QStringLiteral("Number of servings");
    if (kind.recipes)
        names << QStringLiteral("Instructions");
    if (kind.recipes && withServes)
        names << QStringLiteral("Serves");
    return names.join(QLatin1Char(','));
}

QString OwnerCsvLine(const CItemRowsCsvKind& kind, const CItemRowRecord& row,
                     const QString& category) {
    QString line = CsvInteger(row.GetItemId()) + QString::fromLatin1(kind.ownerWord) +
                   QLatin1Char(',') + CsvText(category) + CsvText(row.GetName()) +
                   QLatin1Char(',') + Nutrients(row) + CsvText(row.GetServingName());
    // A recipe row's "Serving X" holds how many it serves, written in a field of its own:
    // as an item the recipe is one serving.
    line += CsvNumber(kind.recipes ? 1.0 : row.GetServingX());
    if (kind.recipes) {
        const QString& instructions = static_cast<const CRecipeRecord&>(row).GetInstructions();
        const int serves = ServesOf(kind, row);
        const QString servesField =
            serves == 1 ? QString() : QString::number(serves) + QLatin1Char(',');
        // The quotes and the comma around the instructions take 3 bytes.
        const qsizetype room =
            ItemRowsCsv::MaxLineBytes - line.toUtf8().size() - 3 - servesField.size();
        line += CsvText(InstructionsWithin(instructions, room)) + servesField;
    }
    return line;
}

QString InstructionsWithin(const QString& instructions, qsizetype maxBytes) {
    const QString escaped = EscapeInstructions(instructions);
    if (escaped.toUtf8().size() <= maxBytes)
        return escaped;
    // Whole characters (and whole \r, \n pairs) while they and the "..." fit.
    const qsizetype keep = maxBytes - 3;
    QString out;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < instructions.size(); ++i) {
        QString piece;
        const QChar c = instructions.at(i);
        if (c == QLatin1Char('\r'))
            piece = QStringLiteral("\\r");
        else if (c == QLatin1Char('\n'))
            piece = QStringLiteral("\\n");
        else if (c.isHighSurrogate() && i + 1 < instructions.size())
            piece = instructions.mid(i++, 2);
        else
            piece = c;
        const qsizetype size = piece.toUtf8().size();
        if (bytes + size > keep)
            break;
        out += piece;
        bytes += size;
    }
    return out + QStringLiteral("...");
}

QString MemberCsvLine(const CItemRowsCsvKind& kind, const CItemRowRecord& member,
                      const CItemRowRecord& owner, const QString& category) {
    const char* word = member.GetItemType() == MenuItemType::Recipe ? "Recipe," : "Food,";
    QString line = CsvInteger(member.GetParentId()) + QString::fromLatin1(word) +
                   CsvText(category) + CsvText(owner.GetName()) + CsvText(member.GetName()) +
                   Nutrients(member) + CsvText(member.GetServingName()) +
                   CsvNumber(member.GetServingX());
    if (kind.recipes)
        line += QLatin1Char(',');
    return line;
}

bool IsOwnerRow(const CItemRowsCsvKind& kind, const CItemRowRecord& row) {
    return row.GetItemType() == OwnerItemType(kind) && row.GetParentId() >= 0 &&
           row.GetParentId() < ItemRowsCsv::FirstItemId;
}

std::vector<int> ItemRowsToExport(const CItemRowsCsvKind& kind, CDietDb& db, int option,
                                  const std::vector<int>& listed,
                                  const std::vector<int>& selected) {
    return CsvExportPositions(option, db.Db(kind.recipes ? DbId::Recipes : DbId::Menus), listed,
                              selected);
}

int ExportItemRows(const CItemRowsCsvKind& kind, CDietDb& db, const std::vector<int>& positions,
                   const QString& path, ICsvProgress* progress) {
    CItemRowStore& store = kind.Store(db);
    auto row = NewRow(kind);
    auto write = [&](const CExportCategories& categories, int position, int /*running*/,
                     CCsvExportFile& out) {
        if (!store.ReadRow(position, *row) || !IsOwnerRow(kind, *row))
            return false;
        int index = -1;
        QString category = categories.NameOf(row->GetParentId(), &index);
        if (index < 0)
            category = QString::fromLatin1(ItemRowsCsv::Undefined);
        out.Line(OwnerCsvLine(kind, *row, category));
        for (const auto& member : MembersOf(kind, db, row->GetItemId()))
            out.Line(MemberCsvLine(kind, *member, *row, category));
        return true;
    };
    // The Serves column is titled only when a recipe fills it, so a file of recipes that
    // each serve one is the one older programs wrote.
    bool withServes = false;
    for (size_t k = 0; kind.recipes && !withServes && k < positions.size(); ++k)
        withServes = store.ReadRow(positions[k], *row) && IsOwnerRow(kind, *row) &&
                     ServesOf(kind, *row) != 1;
    return ExportCsv(db,
                     {kind.marker, ItemRowsCsvHeader(kind, withServes), kind.exportingText,
                      kind.exported, kind.Categories()},
                     positions, path, progress, write);
}

CsvImportResult ImportItemRows(const CItemRowsCsvKind& kind, CDietDb& db, const QString& path,
                               int option, ICsvProgress* progress) {
    CTextFile file;
    if (!StartCsvImport(file, path, kind.importingText, progress))
        return {};
    CItemRowsImporter importer(kind, db, path, option, progress);
    return importer.Run(file);
}

QString EscapeInstructions(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return out;
}

QString UnescapeInstructions(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\\r"), QStringLiteral("\r"));
    out.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return out;
}
