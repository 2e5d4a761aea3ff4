/*
 * Feeds a table view with menu or recipe rows or with the members of one, reading a row from the
 * store only when its text is first asked for. The entries give the row count, the store position
 * and the icon kind. CellText goes through CachedRow, which reads the record and has RowTexts turn
 * it into finished strings for the whole row. Those strings depend on the entries, the nutrient
 * columns and the number format, so each setter empties the cache inside a model reset.
 */
#include "gui/menus/ItemRowsListModel.h"

#include "core/db/DbChanges.h"
#include "core/diet/DietEntry.h"
#include "core/menus/ItemRowCommands.h"
#include "core/menus/RecipeRecord.h"
#include "gui/widgets/KindIcons.h"

#include <QIcon>

namespace {
// Rows kept in the cache; far more than a screen holds.
constexpr int kCacheRows = 512;
} // namespace

// A null store is accepted: the watch then gets no change source, and CachedRow finds no texts, so
// the cells stay blank.
CItemRowsListModel::CItemRowsListModel(CItemRowStore* store, Layout layout, int maxColumns,
                                       QObject* parent)
    : QAbstractTableModel(parent), m_store(store),
      m_watch(new CDbWatch(store ? &store->Storage().Changes() : nullptr,
                           store ? store->Database() : DbId::Menus, this)),
      m_layout(layout), m_maxColumns(maxColumns) {
    connect(m_watch, &CDbWatch::Stale, this, &CItemRowsListModel::Stale);
    m_headers = FixedHeaders();
}

bool CItemRowsListModel::IsStale() const {
    return m_watch->IsStale();
}

QStringList CItemRowsListModel::FixedHeaders() const {
    if (m_layout == Layout::Items)
        return {tr("Name")};
    return {tr("Name"), tr("Serving")};
}

// The column limit counts the fixed columns too: with a limit of 10 and the two headers Name and
// Serving, the first 8 nutrients are taken and the rest dropped. A nutrient without a header gets
// an empty one, which keeps m_nutrients and m_headers in step.
void CItemRowsListModel::SetNutrientColumns(const std::vector<int>& nutrients,
                                            const QStringList& headers) {
    beginResetModel();
    m_nutrients.clear();
    m_headers = FixedHeaders();
    for (size_t i = 0; i < nutrients.size() && m_headers.size() < m_maxColumns; ++i) {
        m_nutrients.push_back(nutrients[i]);
        m_headers << (int(i) < headers.size() ? headers[int(i)] : QString());
    }
    m_cache.clear();
    endResetModel();
}

void CItemRowsListModel::SetFormat(const CNumberFormatter& formatter, int energyUnit) {
    beginResetModel();
    m_formatter = formatter;
    m_energyUnit = energyUnit;
    m_cache.clear();
    endResetModel();
}

// Cached texts are keyed by row number, not by store position, so they would show under the wrong
// entries if they outlived the old list.
void CItemRowsListModel::SetEntries(const ItemRowList& entries) {
    beginResetModel();
    m_entries = entries;
    m_watch->Mark();
    m_cache.clear();
    m_reads = 0;
    endResetModel();
}

const ItemRowEntry* CItemRowsListModel::EntryAt(int row) const {
    return row >= 0 && row < int(m_entries.size()) ? &m_entries[size_t(row)] : nullptr;
}

// Gives -1 for the fixed columns and for columns past the last nutrient.
int CItemRowsListModel::NutrientOfColumn(int column) const {
    const int i = column - FirstNutrientColumn();
    return i >= 0 && i < int(m_nutrients.size()) ? m_nutrients[size_t(i)] : -1;
}

// The texts must come in the order of m_headers, fixed columns first and then m_nutrients, because
// CellText picks them by column number.
QStringList CItemRowsListModel::RowTexts(const CItemRowRecord& row) const {
    QStringList texts;
    texts.reserve(columnCount());
    if (m_layout == Layout::Items) {
        texts << row.GetName();
    } else {
        texts << MemberNameText(row.GetName(), row.GetType(), MemberNameSeparator(*m_store))
              << MemberServingText(row.GetServingX(), row.GetServingName(), m_formatter);
    }
    for (int nutrient : m_nutrients)
        texts << m_formatter.Format(
            DisplayedNutrientValue(nutrient, row.GetNutrientValue(nutrient), m_energyUnit), true);
    return texts;
}

// The pointer leads into the cache and holds only until the cache changes, so callers take their
// text from it at once. Null means there is no such entry or no store.
const QStringList* CItemRowsListModel::CachedRow(int row) const {
    const ItemRowEntry* entry = EntryAt(row);
    if (!entry || !m_store)
        return nullptr;
    auto found = m_cache.constFind(row);
    if (found != m_cache.constEnd())
        return &found.value();
    // A full cache drops rows more than 128 away from the wanted one: for row 1000, rows 872 to
    // 1128 stay. At most 256 remain, so this pass does not run again on the next new row.
    if (m_cache.size() >= kCacheRows) {
        // Keep the neighbours of this row, which are on screen with it.
        for (auto it = m_cache.begin(); it != m_cache.end();)
            it = qAbs(it.key() - row) > kCacheRows / 4 ? m_cache.erase(it) : std::next(it);
    }
    CMenuRecord menu;
    CRecipeRecord recipe;
    // The store's kind decides which record type is filled; both are used through their common
    // base, and only the texts outlive this call.
    CItemRowRecord& record = m_store->IsMenus() ? static_cast<CItemRowRecord&>(menu) : recipe;
    ++m_reads;
    QStringList texts;
    // A row that cannot be read has been reported once; it stays empty instead of asking
    // again on every repaint.
    if (m_store->ReadRow(entry->position, record))
        texts = RowTexts(record);
    // After a failed read this caches an empty list, for which CellText returns an empty string in
    // every column.
    return &m_cache.insert(row, texts).value();
}

QString CItemRowsListModel::CellText(int row, int column) const {
    const QStringList* texts = CachedRow(row);
    return texts && column >= 0 && column < texts->size() ? texts->at(column) : QString();
}

// Sample texts by column, given without reading a row.
QString CItemRowsListModel::TypicalCellText(int column) const {
    if (column == 0)
        return QStringLiteral("Club sandwich with fries");
    if (column < FirstNutrientColumn())
        return QStringLiteral("1 cup (240 g)");
    return m_formatter.Format(1234.0, true);
}

// The table is flat, so a valid parent has no children.
int CItemRowsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

int CItemRowsListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant CItemRowsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return CellText(index.row(), index.column());
    // The icon comes from the entry alone, so it needs no database read and shows even for a row
    // whose record could not be read.
    case Qt::DecorationRole: {
        if (index.column() != 0)
            return {};
        const ItemRowEntry* entry = EntryAt(index.row());
        if (!entry)
            return {};
        // Menus and recipes carry their own image, members that of their kind.
        int kind = ItemKind::Food;
        if (entry->itemType == MenuItemType::Menu)
            kind = ItemKind::Menu;
        else if (entry->itemType == MenuItemType::Recipe)
            kind = ItemKind::Recipe;
        return KindIcon(kind);
    }
    case Qt::TextAlignmentRole:
        return index.column() >= FirstNutrientColumn() ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant CItemRowsListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers are left to the base class, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return m_headers[section];
    case Qt::TextAlignmentRole:
        return section >= FirstNutrientColumn() ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}
