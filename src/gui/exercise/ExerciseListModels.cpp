#include "gui/exercise/ExerciseListModels.h"

#include "core/db/DbChanges.h"
#include "core/exercise/ExerciseCalc.h"
#include "core/exercise/ExlibStore.h"

#include <QPainter>
#include <QStyleOptionHeaderV2>

// --- The library list ---------------------------------------------------------------------

CExlibListModel::CExlibListModel(CDietDb* db, QObject* parent)
    : QAbstractTableModel(parent), m_db(db),
      m_watch(new CDbWatch(db ? &db->Changes() : nullptr, DbId::Exlib, this)),
      m_icon(QStringLiteral(":/icons/tab-exlib.png")) {
    connect(m_watch, &CDbWatch::Stale, this, &CExlibListModel::Stale);
}

bool CExlibListModel::IsStale() const {
    return m_watch->IsStale();
}

void CExlibListModel::SetFormat(const CNumberFormatter& formatter, int energyUnit) {
    m_formatter = formatter;
    m_energyUnit = energyUnit;
    Reload();
}

void CExlibListModel::Reload() {
    beginResetModel();
    m_entries = m_db ? m_db->Exlib().ExlibList() : std::vector<ExlibListEntry>();
    m_watch->Mark();
    m_cachedRow = -1;
    endResetModel();
}

QString CExlibListModel::CellText(int row, int column) const {
    if (!m_db || row < 0 || row >= int(m_entries.size()))
        return QString();
    const ExlibListEntry& entry = m_entries[size_t(row)];
    switch (column) {
    case NameColumn:
        return entry.name;
    case TypeColumn:
        return entry.type;
    case EnergyColumn:
        if (m_cachedRow != row) {
            CExlibRecord record;
            if (!m_db->Exlib().ReadExlibRecord(entry.position, record))
                return QString();
            m_cached = record;
            m_cachedRow = row;
        }
        return ExlibEnergyText(m_cached, m_energyUnit, m_formatter);
    default:
        return QString();
    }
}

QString CExlibListModel::TypicalCellText(int column) const {
    switch (column) {
    case NameColumn:
        return QStringLiteral("Bicycling, stationary");
    case TypeColumn:
        return QStringLiteral("moderate effort");
    case EnergyColumn: {
        CExlibRecord sample;
        sample.SetEnergyPerMinute(12.34);
        return ExlibEnergyText(sample, m_energyUnit, m_formatter);
    }
    default:
        return QString();
    }
}

int CExlibListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

int CExlibListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CExlibListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // A name or type cut short by its column shows whole in its tooltip.
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && index.column() != EnergyColumn))
        return CellText(index.row(), index.column());
    if (role == Qt::DecorationRole && index.column() == NameColumn)
        return m_icon;
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == EnergyColumn ? Qt::AlignRight : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    return {};
}

QVariant CExlibListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        static const char* const titles[] = {QT_TRANSLATE_NOOP("CExlibListModel", "Name"),
                                             QT_TRANSLATE_NOOP("CExlibListModel", "Type"),
                                             QT_TRANSLATE_NOOP("CExlibListModel", "Energy")};
        return section >= 0 && section < ColumnCount ? tr(titles[section]) : QString();
    }
    if (role == Qt::TextAlignmentRole)
        return int((section == EnergyColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

// --- The day's exercises ------------------------------------------------------------------

CExercisesListModel::CExercisesListModel(CDietDb* db, QObject* parent)
    : QAbstractTableModel(parent), m_db(db),
      m_watch(new CDbWatch(db ? &db->Changes() : nullptr, DbId::Exercises, this)),
      m_icon(QStringLiteral(":/icons/tab-exercises.png")) {
    connect(m_watch, &CDbWatch::Stale, this, &CExercisesListModel::Stale);
}

bool CExercisesListModel::IsStale() const {
    return m_watch->IsStale();
}

void CExercisesListModel::SetEnergyUnit(int energyUnit) {
    beginResetModel();
    m_energyUnit = energyUnit;
    endResetModel();
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int CExercisesListModel::Load(const QDate& date) {
    beginResetModel();
    m_entries = m_db ? m_db->ExerciseLog().ReadExercises(date) : ExerciseList();
    m_watch->Mark();
    endResetModel();
    return int(m_entries.size());
}

QString CExercisesListModel::CellText(int row, int column) const {
    if (row < 0 || row >= int(m_entries.size()))
        return QString();
    const ExerciseSummary& entry = m_entries[size_t(row)];
    switch (column) {
    case ExerciseColumn:
        return ExerciseNameText(entry.name, entry.type);
    case TimeColumn:
        return ExerciseTimeText(entry.duration);
    case EnergyColumn:
        return ExerciseEnergyText(entry.energy, m_energyUnit);
    default:
        return QString();
    }
}

QString CExercisesListModel::TypicalCellText(int column) const {
    switch (column) {
    case ExerciseColumn:
        return ExerciseNameText(QStringLiteral("Bicycling"), QStringLiteral("moderate effort"));
    case TimeColumn:
        return ExerciseTimeText(90.0);
    case EnergyColumn:
        return ExerciseEnergyText(1234.0, m_energyUnit);
    default:
        return QString();
    }
}

int CExercisesListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

int CExercisesListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CExercisesListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && index.column() == ExerciseColumn))
        return CellText(index.row(), index.column());
    if (role == Qt::DecorationRole && index.column() == ExerciseColumn)
        return m_icon;
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == ExerciseColumn ? Qt::AlignLeft : Qt::AlignRight) |
                   Qt::AlignVCenter);
    return {};
}

QVariant CExercisesListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case ExerciseColumn:
            return tr("Exercise");
        case TimeColumn:
            return tr("Ex. time");
        case EnergyColumn:
            return ExerciseEnergyTitle(m_energyUnit);
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole)
        return int((section == ExerciseColumn ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return {};
}

// --- The header ---------------------------------------------------------------------------

CExerciseListHeader::CExerciseListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    QFont bold = font();
    bold.setPixelSize(12);
    bold.setBold(true);
    setFont(bold);
    setHighlightSections(false);
    setStretchLastSection(false);
    setSectionsMovable(false);
}

void CExerciseListHeader::paintSection(QPainter* painter, const QRect& rect,
                                       int logicalIndex) const {
    if (!rect.isValid())
        return;
    QStyleOptionHeaderV2 option;
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    const QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    option.text = QFontMetrics(font()).elidedText(option.text, Qt::ElideRight, label.width() - 2);
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
}
