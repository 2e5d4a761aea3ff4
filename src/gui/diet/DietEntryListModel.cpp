#include "gui/diet/DietEntryListModel.h"
#include "core/profile/UserProfile.h"
#include "gui/widgets/KindIcons.h"

#include "core/app/KelvraDietDoc.h"
#include "core/db/DbChanges.h"
#include "core/diet/DietItem.h"
#include "core/foods/NutrientNamesStore.h"

#include <QLocale>
#include <array>

CDietEntryListModel::CDietEntryListModel(CKelvraDietDoc* doc, const std::vector<int>& displayed,
                                         QObject* parent)
    : QAbstractTableModel(parent), m_doc(doc), m_displayed(displayed),
      m_watch(new CDbWatch(doc && doc->Db() ? &doc->Db()->Changes() : nullptr, DbId::Diet, this)) {
    connect(m_watch, &CDbWatch::Stale, this, &CDietEntryListModel::Stale);
}

bool CDietEntryListModel::IsStale() const {
    return m_watch->IsStale();
}

void CDietEntryListModel::ReadDay() {
    CDietDb* db = m_doc ? m_doc->Db() : nullptr;
    if (db && m_date.isValid()) {
        m_entries = db->DietLog().ReadDietDay(m_date, m_meal, &m_totals);
    } else {
        m_entries.clear();
        m_totals.fill(0.0);
    }
    m_watch->Follow(db ? &db->Changes() : nullptr);
    m_cachedRow = -1;
}

void CDietEntryListModel::Rebuild() {
    beginResetModel();
    m_titles = QStringList{tr("Name"), tr("Serving")};
    for (int nutrient : m_displayed) {
        QString title;
        if (m_doc && m_doc->Db())
            title = m_doc->Db()->NutrientNames().DisplayName(nutrient);
        m_titles << title;
    }
    ReadDay();
    endResetModel();
}

int CDietEntryListModel::Load(const QDate& date, int meal) {
    beginResetModel();
    m_date = date;
    m_meal = meal;
    ReadDay();
    endResetModel();
    return int(m_entries.size());
}

int CDietEntryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

int CDietEntryListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_titles.size());
}

const CDietEntry* CDietEntryListModel::EntryAt(int row) const {
    if (row == m_cachedRow)
        return &m_cached;
    if (!m_doc || !m_doc->Db() || row < 0 || row >= int(m_entries.size()))
        return nullptr;
    ++m_entriesRead;
    if (!m_doc->Db()->DietLog().ReadDietEntry(m_entries[size_t(row)].position, m_cached)) {
        m_cachedRow = -1;
        return nullptr;
    }
    m_cachedRow = row;
    return &m_cached;
}

QVariant CDietEntryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_entries.size()))
        return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return int((column >= FirstNutrientColumn ? Qt::AlignRight : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    const bool toolTip = role == Qt::ToolTipRole && column <= ServingColumn;
    if (role != Qt::DisplayRole && !toolTip &&
        !(role == Qt::DecorationRole && column == NameColumn))
        return {};

    const CDietEntry* entry = EntryAt(index.row());
    if (!entry)
        return {};
    if (role == Qt::DecorationRole)
        return KindIcon(entry->GetItemKind());

    const CUserProfile& profile = m_doc->UserProfile();
    const CNumberFormatter format = profile.NumberFormatter();
    if (column == NameColumn)
        return EntryNameText(*entry);
    if (column == ServingColumn)
        return EntryServingText(*entry, format);
    const int k = column - FirstNutrientColumn;
    if (k < 0 || k >= int(m_displayed.size()))
        return {};
    return EntryNutrientText(*entry, m_displayed[size_t(k)], profile.GetEnergyUnit(), format);
}

QVariant CDietEntryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical)
        return MealHeader(section, role);
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_titles.size()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_titles[section];
    if (role == Qt::TextAlignmentRole)
        return int((section >= FirstNutrientColumn ? Qt::AlignRight : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    return {};
}

QVariant CDietEntryListModel::MealHeader(int row, int role) const {
    if (!m_showMeal || role != Qt::DisplayRole || row < 0 || row >= int(m_entries.size()))
        return {};
    const DietEntrySummary& summary = m_entries[size_t(row)];
    // Minutes are enough to tell entries apart; some locales' short form has seconds.
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    return MealLabel(summary.meal) + QLatin1Char(' ') +
           QLocale().toString(summary.DateTime().time(), format);
}
