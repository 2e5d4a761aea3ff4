#pragma once
// The rows of the two exercise lists, produced on demand from storage's loaded lists:
// CExlibListModel over the library list of one category or name (CExlibStore::ExlibList()),
// CExercisesListModel over the exercise log's day list (CProfileStore::GetExerciseList()).
// Each view tells its model after every reload of the list (Reload()).

#include "exercise/ExlibRecord.h"
#include "profile/Units.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QIcon>

class CDietDb;

class CExlibListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn = 0, TypeColumn, EnergyColumn, ColumnCount };

    CExlibListModel(CDietDb* db, QObject* parent = nullptr);

    void SetFormat(const CNumberFormatter& formatter, int energyUnit);
    // The library list was loaded again: take its row count, forget the cached record.
    void Reload();
    QString CellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    CDietDb* m_db;
    int m_rows = 0;
    CNumberFormatter m_formatter;
    int m_energyUnit = EnergyKcal;
    QIcon m_icon;
    // The last record read for display: cells of one row read it once.
    mutable int m_cachedRow = -1;
    mutable CExlibRecord m_cached;
};

class CExercisesListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ExerciseColumn = 0, TimeColumn, EnergyColumn, ColumnCount };

    explicit CExercisesListModel(CDietDb* db, QObject* parent = nullptr);

    void SetEnergyUnit(int energyUnit);
    // The day's list was loaded again.
    void Reload();
    QString CellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    CDietDb* m_db;
    int m_rows = 0;
    int m_energyUnit = EnergyKcal;
    QIcon m_icon;
};

// The lists' bold header: a title too long for its column ends in "..." instead of losing
// its start (the energy titles are right-aligned, and the columns are as narrow as stored).
class CExerciseListHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit CExerciseListHeader(QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
