#include "core/foods/NutrientTable.h"

#include <QCoreApplication>

namespace {
struct NutrientEntry {
    const char* displayName;
    const char* shortName;
};

const NutrientEntry kStandard[StandardNutrientCount] = {
    {QT_TRANSLATE_NOOP("NutrientTable", "Energy "), QT_TRANSLATE_NOOP("NutrientTable", "Energy")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Protein (g)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Protein")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Total lipid (g)"),
     QT_TRANSLATE_NOOP("NutrientTable", "T.Lipid")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Carbohydrate (g)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Carbo.")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Total dietary fiber (g)"),
     QT_TRANSLATE_NOOP("NutrientTable", "T.Fiber")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Alcohol (g)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Alcohol")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Sugar (g)"), QT_TRANSLATE_NOOP("NutrientTable", "Sugar")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Ash (g)"), QT_TRANSLATE_NOOP("NutrientTable", "Ash")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Water (gm)"), QT_TRANSLATE_NOOP("NutrientTable", "Water")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Calcium (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Calcium")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Iron (mg)"), QT_TRANSLATE_NOOP("NutrientTable", "Iron")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Magnesium (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Magn.")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Phosphorus (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Phosp.")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Potassium (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Potass.")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Sodium (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Sodium")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Zinc (mg)"), QT_TRANSLATE_NOOP("NutrientTable", "Zinc")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Copper (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Copper")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Manganese (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Mang.")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Selenium (mcg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Selen.")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Vitamin C (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Vit.C")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Thiamin (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Thiam.")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Riboflavin (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Ribofl.")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Niacin (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Niacin")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Pantothenic acid (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "P.acid")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Vitamin B6 (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Vit.B6")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Folate (mcg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Folate")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Vitamin B12 (mcg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Vit.B12")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Vitamin A (IU)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Vit.A")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Vitamin E (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Vit.E")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Vitamin D (UI)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Vit.D")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Saturated fatty acid (g)"),
     QT_TRANSLATE_NOOP("NutrientTable", "S.f.acid")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Monounsaturated fatty acids (g)"),
     QT_TRANSLATE_NOOP("NutrientTable", "M.f.acid")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Polyunsaturated fatty acids (g)"),
     QT_TRANSLATE_NOOP("NutrientTable", "P.f.acid")},
    {QT_TRANSLATE_NOOP("NutrientTable", "Cholesterol (mg)"),
     QT_TRANSLATE_NOOP("NutrientTable", "Chol.")},
};
} // namespace

QString DefaultNutrientName(int index) {
    if (index >= 0 && index < StandardNutrientCount)
        return QCoreApplication::translate("NutrientTable", kStandard[index].displayName);
    if (IsUserDefinedNutrient(index))
        return QCoreApplication::translate("NutrientTable", "User defined %1")
            .arg(index - StandardNutrientCount + 1);
    return QString();
}

QString StoredNutrientName(int index) {
    if (index >= 0 && index < StandardNutrientCount)
        return QString::fromLatin1(kStandard[index].displayName);
    if (IsUserDefinedNutrient(index))
        return QStringLiteral("User defined %1").arg(index - StandardNutrientCount + 1);
    return QString();
}

QString StandardShortName(int index) {
    if (index >= 0 && index < StandardNutrientCount)
        return QCoreApplication::translate("NutrientTable", kStandard[index].shortName);
    return QString();
}

QString EnergyUnitWord(int energyUnit) {
    return energyUnit == EnergyUnitKj ? QStringLiteral("kJ") : QStringLiteral("kcal");
}

QString StoredEnergyName(const QString& unitWord) {
    return QStringLiteral("Energy (") + unitWord + QLatin1Char(')');
}

QString EnergyDisplayName(const QString& unitWord) {
    return QCoreApplication::translate("NutrientTable", "Energy ") + QLatin1Char('(') + unitWord +
           QLatin1Char(')');
}

double DisplayedNutrientValue(int index, double stored, int energyUnit) {
    if (index == NutrientIndex::Energy && energyUnit == EnergyUnitKj)
        return stored * KjPerKcal;
    return stored;
}

double StoredNutrientValue(int index, double typed, int energyUnit) {
    if (index == NutrientIndex::Energy && energyUnit == EnergyUnitKj)
        return typed * KcalPerKj;
    return typed;
}

QString NutrientValueMessage(const QString& displayName) {
    return QCoreApplication::translate("NutrientTable", "Please enter correct value for %1.")
        .arg(displayName);
}
