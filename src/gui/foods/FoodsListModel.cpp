#include "gui/foods/FoodsListModel.h"

#include "core/db/DbChanges.h"
#include "core/db/DietDb.h"
#include "core/foods/FoodRecord.h"
#include "core/foods/FoodsStore.h"

#include <QFont>

namespace {
// The first serving's nutrients are shown for a food whose first serving weighs within
// these bounds (grams); other foods show their values as stored.
constexpr double MinShownServingWeight = 0.001;
constexpr double MaxShownServingWeight = 1000.0;
} // namespace

CFoodsListModel::CFoodsListModel(CDietDb* db, QObject* parent)
    : QAbstractTableModel(parent), m_db(db),
      m_watch(new CDbWatch(db ? &db->Changes() : nullptr, DbId::Foods, this)) {
    connect(m_watch, &CDbWatch::Stale, this, &CFoodsListModel::Stale);
    m_headers = {tr("Name"), tr("Type"), tr("Serving")};
}

void CFoodsListModel::SetNutrientColumns(const std::vector<int>& nutrients,
                                         const QStringList& headers) {
    beginResetModel();
    ApplyNutrientColumns(nutrients, headers);
    endResetModel();
}

void CFoodsListModel::SetFormat(const CNumberFormatter& formatter, int energyUnit) {
    beginResetModel();
    ApplyFormat(formatter, energyUnit);
    endResetModel();
}

void CFoodsListModel::Reset() {
    beginResetModel();
    TakeFoodList();
    endResetModel();
}

void CFoodsListModel::SetColumnsAndReset(const CNumberFormatter& formatter, int energyUnit,
                                         const std::vector<int>& nutrients,
                                         const QStringList& headers) {
    beginResetModel();
    ApplyFormat(formatter, energyUnit);
    ApplyNutrientColumns(nutrients, headers);
    TakeFoodList();
    endResetModel();
}

void CFoodsListModel::ApplyNutrientColumns(const std::vector<int>& nutrients,
                                           const QStringList& headers) {
    m_nutrients.clear();
    m_headers = {tr("Name"), tr("Type"), tr("Serving")};
    for (size_t i = 0; i < nutrients.size() && FirstNutrientColumn + int(i) < MaxColumns; ++i) {
        m_nutrients.push_back(nutrients[i]);
        m_headers << (int(i) < headers.size() ? headers[int(i)] : QString());
    }
    m_cache.clear();
}

void CFoodsListModel::ApplyFormat(const CNumberFormatter& formatter, int energyUnit) {
    m_formatter = formatter;
    m_energyUnit = energyUnit;
    m_cache.clear();
}

void CFoodsListModel::TakeFoodList() {
    m_entries = m_db ? m_db->Foods().FoodList() : std::vector<FoodListEntry>();
    m_watch->Mark();
    m_cache.clear();
    m_reads = 0;
}

bool CFoodsListModel::IsStale() const {
    return m_watch->IsStale();
}

int CFoodsListModel::NutrientOfColumn(int column) const {
    const int i = column - FirstNutrientColumn;
    return i >= 0 && i < int(m_nutrients.size()) ? m_nutrients[size_t(i)] : -1;
}

QStringList CFoodsListModel::RowTexts(const CFoodRecord& food) const {
    QStringList texts;
    texts.reserve(columnCount());
    texts << food.GetName() << food.GetType() << food.GetServingNameW(0);
    const double weight = food.GetServingWeight(0);
    const bool perServing = weight > MinShownServingWeight && weight < MaxShownServingWeight;
    for (int nutrient : m_nutrients) {
        double value =
            DisplayedNutrientValue(nutrient, food.GetNutrientValue(nutrient), m_energyUnit);
        if (perServing)
            value *= weight * 0.01;
        texts << m_formatter.Format(value, true);
    }
    return texts;
}

const QStringList* CFoodsListModel::CachedRow(int row) const {
    if (!m_db || row < 0 || row >= int(m_entries.size()))
        return nullptr;
    auto found = m_cache.constFind(row);
    if (found != m_cache.constEnd())
        return &found.value();
    if (m_cache.size() >= CacheRows) {
        // Forget the rows far from this one and keep its neighbours, which are on screen
        // with it: clearing everything would read the rows just painted a second time.
        for (auto it = m_cache.begin(); it != m_cache.end();)
            it = qAbs(it.key() - row) > CacheRows / 4 ? m_cache.erase(it) : std::next(it);
    }
    CFoodRecord food;
    ++m_reads;
    QStringList texts;
    // A food that cannot be read has been reported once by storage; its row stays empty
    // instead of asking again on every repaint.
    if (m_db->Foods().ReadFood(m_entries[size_t(row)].position, food))
        texts = RowTexts(food);
    return &m_cache.insert(row, texts).value();
}

QString CFoodsListModel::CellText(int row, int column) const {
    const QStringList* texts = CachedRow(row);
    return texts && column >= 0 && column < texts->size() ? texts->at(column) : QString();
}

QString CFoodsListModel::TypicalCellText(int column) const {
    switch (column) {
    case NameColumn:
        return QStringLiteral("Oatmeal, cooked with milk");
    case TypeColumn:
        return QStringLiteral("Breakfast cereal");
    case ServingColumn:
        return QStringLiteral("1 cup (240 g)");
    default:
        return m_formatter.Format(1234.0, true);
    }
}

int CFoodsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

int CFoodsListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant CFoodsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return CellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return index.column() >= FirstNutrientColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                     : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant CFoodsListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return m_headers[section];
    case Qt::TextAlignmentRole:
        return section >= FirstNutrientColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                              : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}
