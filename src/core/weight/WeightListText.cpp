#include "core/weight/WeightListText.h"

#include "core/weight/WeightPeriod.h"

#include <QCoreApplication>
#include <iterator>

namespace {

QString LengthUnitName(int heightUnit) {
    return HeightUnitName(heightUnit == HeightFeetInches ? HeightNameInch : HeightNameCentimeter,
                          true, false);
}

bool IsMeasurementColumn(int column) {
    return column >= WeightColumnFirstMeasurement && column < WeightColumnCount;
}

} // namespace

namespace {
// The edited measurements' column titles as the list shows them, slot by slot (the report
// keeps the English names of MeasurementTitle()).
const char* const kShownMeasurementTitles[] = {
    QT_TRANSLATE_NOOP("WeightListText", "Chest (%1)"),
    QT_TRANSLATE_NOOP("WeightListText", "Waist (%1)"),
    QT_TRANSLATE_NOOP("WeightListText", "Hips (%1)"),
    QT_TRANSLATE_NOOP("WeightListText", "Bicep (%1)"),
    QT_TRANSLATE_NOOP("WeightListText", "Forearm (%1)"),
    QT_TRANSLATE_NOOP("WeightListText", "Thigh (%1)"),
    QT_TRANSLATE_NOOP("WeightListText", "Calf (%1)"),
    QT_TRANSLATE_NOOP("WeightListText", "Body fat(%)"),
};
static_assert(std::size(kShownMeasurementTitles) == size_t(EditedMeasurementCount));

QString ShownMeasurementTitle(int slot, const QString& lengthUnit) {
    if (slot < 0 || slot >= EditedMeasurementCount)
        return MeasurementTitle(slot, lengthUnit);
    const QString title =
        QCoreApplication::translate("WeightListText", kShownMeasurementTitles[slot]);
    return Measurement(slot).unit == MeasurementUnit::Length ? title.arg(lengthUnit) : title;
}
} // namespace

QString WeightColumnTitle(int column, int weightUnit, int heightUnit) {
    switch (column) {
    case WeightColumnDate:
        return QCoreApplication::translate("WeightListText", "Date");
    case WeightColumnWeight:
        return QCoreApplication::translate("WeightListText", "Weight(%1)")
            .arg(WeightUnitName(weightUnit == WeightStonesPounds ? WeightNameStonesPounds
                                                                 : weightUnit,
                                true, false));
    case WeightColumnChange:
        return QCoreApplication::translate("WeightListText", "Weight change(%1)")
            .arg(WeightUnitName(weightUnit == WeightKilograms ? WeightKilograms : WeightPounds,
                                true, false));
    default:
        if (IsMeasurementColumn(column))
            return ShownMeasurementTitle(column - WeightColumnFirstMeasurement,
                                         LengthUnitName(heightUnit));
        return QString();
    }
}

QString WeightText(double kg, int weightUnit, const CNumberFormatter& format) {
    switch (weightUnit) {
    case WeightKilograms:
        return format(kg, false);
    case WeightStonesPounds:
        return QStringLiteral("%1,%2")
            .arg(KgToWholeStones(kg))
            .arg(format(KgToRemainingPounds(kg), false));
    default:
        return format(KgToPounds(kg), false);
    }
}

QString WeightCellText(int column, const CWeightEntry& entry, const CUserProfile& profile,
                       const QString& pickerFormat) {
    const CNumberFormatter format = profile.NumberFormatter();
    switch (column) {
    case WeightColumnDate:
        return DateText(entry.GetDateTime(), pickerFormat);
    case WeightColumnWeight:
        return WeightText(entry.GetWeight(), profile.GetWeightUnit(), format);
    case WeightColumnChange: {
        const double change = entry.GetWeight() - profile.GetStartWeight();
        return format(profile.GetWeightUnit() == WeightKilograms ? change : KgToPounds(change),
                      false);
    }
    default:
        if (IsMeasurementColumn(column)) {
            const int slot = column - WeightColumnFirstMeasurement;
            return format(MeasurementForDisplay(slot, entry.GetMeasurement(slot),
                                                profile.GetHeightUnit() == HeightFeetInches),
                          true);
        }
        return QString();
    }
}
