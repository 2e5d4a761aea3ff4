#pragma once
// CWeightListModel: the weight view's virtual list. Its rows are the weights storage loaded
// for the period; a cell reads its entry only when it is asked for, and the last entry read
// is kept, so the eleven cells of a row cost one record read. The view tells it after every
// load (Reload) and after the units changed (Rebuild).

#include "weight/WeightEntry.h"

#include <QAbstractTableModel>
#include <QIcon>

class CKelvraDietDoc;

class CWeightListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CWeightListModel(CKelvraDietDoc* doc, QObject* parent = nullptr);

    // The list now holds `rows` loaded weights; the cached entry is forgotten.
    void Reload(int rows);
    // Titles and date format follow the profile again.
    void Rebuild(int rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The record reads made for cells since the last reload.
    int EntryReads() const { return m_reads; }

private:
    const CWeightEntry* EntryAt(int row) const;

    CKelvraDietDoc* m_doc;
    int m_rows = 0;
    QString m_pickerFormat;
    QIcon m_icon;
    mutable int m_cachedRow = -1;
    mutable CWeightEntry m_cached;
    mutable int m_reads = 0;
};
