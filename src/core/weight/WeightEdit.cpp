#include "core/weight/WeightEdit.h"

#include "core/profile/Targets.h"

#include <QCoreApplication>

WeightEditFields WeightEditFieldsFor(const CWeightEntry& entry, const CUserProfile& profile) {
    const CNumberFormatter format = profile.NumberFormatter();
    const bool inches = profile.GetHeightUnit() == HeightFeetInches;
    WeightEditFields fields;
    fields.date = entry.GetDate();
    fields.time = entry.GetTime();
    const WeightEditTexts weight =
        WeightToEdits(entry.GetWeight(), profile.GetWeightUnit(), format);
    fields.weight = weight.first;
    fields.weightUnit = weight.firstUnit;
    fields.pounds = weight.second;
    fields.poundsUnit = weight.secondUnit;
    fields.twoWeightFields = weight.twoEdits;
    for (int k = 0; k < EditedMeasurementCount; ++k) {
        fields.measurements[size_t(k)] =
            format(MeasurementForDisplay(k, entry.GetMeasurement(k), inches), true);
    }
    fields.lengthUnit = HeightUnitName(inches ? HeightNameInch : HeightNameCentimeter, true, false);
    return fields;
}

bool ReadWeightEditFields(const WeightEditFields& fields, const CUserProfile& profile,
                          CWeightEntry& entry, QString* message) {
    entry.SetDateTime(fields.date, fields.time);
    const double kg = WeightFromEdits(fields.weight, fields.pounds, profile.GetWeightUnit());
    entry.SetWeight(kg);
    if (!(kg >= MinEntryWeightKg && kg <= MaxEntryWeightKg)) {
        if (message)
            *message = QCoreApplication::translate("WeightEdit", WrongWeightMessage);
        return false;
    }
    const bool inches = profile.GetHeightUnit() == HeightFeetInches;
    for (int k = 0; k < EditedMeasurementCount; ++k) {
        const double value = ReadNumberText(fields.measurements[size_t(k)]);
        entry.SetMeasurement(k, MeasurementFromDisplay(k, value, inches));
    }
    return true;
}
