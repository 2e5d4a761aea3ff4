#include "core/foods/NutrientNamesStore.h"

#include "core/base/Prompt.h"
#include "core/db/DietDb.h"
#include "core/foods/NutrientTable.h"
#include "core/storage/Property.h"

#include <QCoreApplication>

namespace {
const char* const kSaveFailure =
    QT_TRANSLATE_NOOP("CNutrientNamesStore", "Cannot save nutrient name.");
const char* const kRebuildFailure =
    QT_TRANSLATE_NOOP("CNutrientNamesStore", "Cannot rebuild the nutrient names (error# %d).");

enum Prop { PropIndex, PropIndexCopy, PropName };

// A name that fills the buffer is shown as its first 60 characters and "...", cut as every
// record text is.
QString ShownName(const QString& stored) {
    return FitText(stored, CNutrientNamesStore::NameBufferChars - 1, 60);
}

// A stored name the user has not changed is shown in the program's language; a name the
// user gave stays as typed.
QString Translated(int index, const QString& stored) {
    if (index == NutrientIndex::Energy) {
        for (int unit : {EnergyUnitKcal, EnergyUnitKj})
            if (stored == StoredEnergyName(EnergyUnitWord(unit)))
                return EnergyDisplayName(EnergyUnitWord(unit));
        return stored;
    }
    return stored == StoredNutrientName(index) ? DefaultNutrientName(index) : stored;
}
} // namespace

CNutrientNamesStore::CNutrientNamesStore(CDietDb& db) : m_db(db) {
    m_db.SetOpenCheck(DbId::NutrientNames, [this] { return CheckAndRebuild(); });
}

bool CNutrientNamesStore::CheckAndRebuild() {
    if (m_db.RecordCount(DbId::NutrientNames) == NutrientCount)
        return true;
    // All or nothing: a rebuild stopped half-way could leave one record per nutrient in
    // number but not in indexes, which no later start would look at again.
    if (!m_db.BeginBatch()) {
        Prompt().Message(m_db.ErrorMessage(kRebuildFailure));
        return false;
    }
    if (!Rebuild()) {
        m_db.RollbackBatch();
        return false;
    }
    return m_db.CommitBatch();
}

std::vector<int> CNutrientNamesStore::KeptRecords() {
    std::vector<int> kept(size_t(NutrientCount), -1);
    CPropertyArray props;
    for (int pos = 0; pos < m_db.RecordCount(DbId::NutrientNames); ++pos) {
        // A record that cannot be read holds no name to keep; its index gets the default.
        if (m_db.ReadChecked(DbId::NutrientNames, pos, PropertyCount, props, false) !=
            CDietDb::ReadResult::Ok)
            continue;
        const int index = props.I4(PropIndex);
        if (IsValidNutrientIndex(index) && kept[size_t(index)] < 0)
            kept[size_t(index)] = pos;
    }
    return kept;
}

bool CNutrientNamesStore::Rebuild() {
    const std::vector<int> kept = KeptRecords();
    std::vector<bool> keep(size_t(m_db.RecordCount(DbId::NutrientNames)), false);
    for (int pos : kept)
        if (pos >= 0)
            keep[size_t(pos)] = true;
    bool deleted = true;
    m_db.DeleteRecordsIf(
        DbId::NutrientNames, 0, int(keep.size()), [&keep](int pos) { return !keep[size_t(pos)]; },
        [&deleted](int) { deleted = false; });
    if (!deleted) {
        Prompt().Message(m_db.ErrorMessage(kRebuildFailure));
        return false;
    }
    // A failed write says so itself.
    for (int i = 0; i < NutrientCount; ++i)
        if (kept[size_t(i)] < 0 && !SetName(-1, i, StoredNutrientName(i)))
            return false;
    return true;
}

QString CNutrientNamesStore::DisplayName(int index) {
    if (!IsValidNutrientIndex(index))
        return QString();
    CPropertyArray props;
    if (m_db.ReadChecked(DbId::NutrientNames, index, PropertyCount, props) !=
        CDietDb::ReadResult::Ok)
        return QString();
    return ShownName(Translated(index, props.Text(PropName)));
}

QString CNutrientNamesStore::StoredName(int index) {
    if (!IsValidNutrientIndex(index))
        return QString();
    CPropertyArray props;
    if (m_db.ReadChecked(DbId::NutrientNames, index, PropertyCount, props) !=
        CDietDb::ReadResult::Ok)
        return QString();
    return ShownName(props.Text(PropName));
}

const QString& CNutrientNamesStore::DisplayNameToBuffer(int index) {
    m_nameBuffer = DisplayName(index);
    return m_nameBuffer;
}

QString CNutrientNamesStore::ShortName(int index) {
    if (index >= 0 && index < StandardNutrientCount)
        return StandardShortName(index);
    if (IsUserDefinedNutrient(index))
        return DisplayName(index);
    return QCoreApplication::translate("CNutrientNamesStore", InvalidNutrientIndexText);
}

bool CNutrientNamesStore::SetName(int pos, int index, const QString& name) {
    CPropertyArray props{PropType::I4, PropType::I4, PropType::Text};
    props.SetI4(PropIndex, index);
    props.SetI4(PropIndexCopy, index);
    props.SetText(PropName, name);
    if (m_db.WriteRecord(DbId::NutrientNames, pos, props, nullptr))
        return true;
    // The message shows no number, so its cause is added here, on a line of its own.
    const QString cause = m_db.Volume().LastErrorCause();
    Prompt().Message(QCoreApplication::translate("CNutrientNamesStore", kSaveFailure) +
                     (cause.isEmpty() ? QString() : QLatin1Char('\n') + cause));
    return false;
}

bool CNutrientNamesStore::EnergyNameUpdate(const QString& unitWord) {
    return SetName(0, NutrientIndex::Energy, StoredEnergyName(unitWord));
}

CNutrientNamesStore& CDietDb::NutrientNames() {
    return StoreIn<CNutrientNamesStore>(StoreSlot::NutrientNames);
}
