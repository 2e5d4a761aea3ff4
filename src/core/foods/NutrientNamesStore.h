#pragma once
// CNutrientNamesStore: the display names of the 54 nutrients, one record per NutrientIndex
// (so a name's position is its index): property 0 and 1 the index, property 2 the name.

#include "core/db/DietDb.h"
#include <QString>
#include <vector>

class CDietDb;

class CNutrientNamesStore : public CStore {
public:
    static constexpr int PropertyCount = Layout::NutrientNamesProps;
    // A stored name this long or longer is shown as its first 60 characters and "...".
    static constexpr int NameBufferChars = 64;

    explicit CNutrientNamesStore(CDietDb& db);

    // Run when the database has been opened. Unless it holds one record per nutrient, it
    // is rebuilt to one record per nutrient index, in one transaction: the first sound
    // record of each index keeps its name, the indexes without one get their default names,
    // and every other record goes. False (and the database as it was) when that failed.
    bool CheckAndRebuild();

    // The display name of nutrient `index`: the stored one, in the program's language while
    // it is the default; an empty text when it cannot be read.
    QString DisplayName(int index);
    // The name as stored, for files (the report): a default name stays English.
    QString StoredName(int index);
    // The same, kept in the name buffer until the next call; gives the buffer.
    const QString& DisplayNameToBuffer(int index);
    const QString& NameBuffer() const { return m_nameBuffer; }
    // The fixed short name of nutrients 0..33, the display name of 34..53, else
    // "Invalid index".
    QString ShortName(int index);

    // Writes (index, index, name) over the record at `pos`, or as a new record with -1;
    // "Cannot save nutrient name." on failure.
    bool SetName(int pos, int index, const QString& name);
    // Names nutrient 0 after the energy unit word: "Energy (kcal)", "Energy (kJ)".
    bool EnergyNameUpdate(const QString& unitWord);

private:
    // For each nutrient index, the position of the record whose name it keeps, or -1.
    std::vector<int> KeptRecords();
    bool Rebuild();

    CDietDb& m_db;
    QString m_nameBuffer;
};
