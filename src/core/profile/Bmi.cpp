#include "core/profile/Bmi.h"

#include <QCoreApplication>

#include <algorithm>

double BodyMassIndex(double kg, double heightCm) {
    const double metres = heightCm * 0.01;
    return kg / (metres * metres);
}

QString HealthRiskText(double bmi) {
    if (bmi < 20.0 || bmi > 27.0)
        return QCoreApplication::translate("Bmi", "High");
    if (bmi <= 25.0)
        return QCoreApplication::translate("Bmi", "Low");
    return QCoreApplication::translate("Bmi", "Moderate");
}

BmiColor HealthRiskColor(double bmi) {
    if (bmi < 20.0 || bmi > 27.0)
        return {255, 75, 75};
    if (bmi <= 25.0)
        return {0, 255, 0};
    return {255, 255, 0};
}

QString BmiResultText(double bmi) {
    return QCoreApplication::translate("Bmi", "Your BMI is %1")
        .arg(QString::asprintf("%6.2f", bmi));
}

BmiTable BmiTableFor(const CUserProfile& profile, double weightKg) {
    BmiTable table;
    table.weightKg = weightKg;
    table.pounds = profile.GetWeightUnit() != WeightKilograms;
    const double lowest =
        std::min({profile.GetStartWeight(), profile.GetGoalWeight(), weightKg}) - 10.0;
    const double highest =
        std::max({profile.GetStartWeight(), profile.GetGoalWeight(), weightKg}) + 10.0;
    if (table.pounds) {
        table.lower = TruncateToInt(KgToPounds(lowest));
        table.upper = TruncateToInt(KgToPounds(highest));
        table.rowCount = (table.upper - table.lower + 1) / 2;
    } else {
        table.lower = TruncateToInt(lowest);
        table.upper = TruncateToInt(highest);
        table.rowCount = table.upper - table.lower + 1;
    }
    return table;
}

BmiRow BmiTableRow(const BmiTable& table, int row, double heightCm) {
    BmiRow result;
    if (row <= 0) {
        result.weight = QCoreApplication::translate("Bmi", "Weight");
        result.bmi = QCoreApplication::translate("Bmi", "BMI");
        result.risk = QCoreApplication::translate("Bmi", "Health risk");
        result.color = BmiHeadingColor;
        return result;
    }
    const int weight = table.lower + (table.pounds ? 2 : 1) * (row - 1);
    const double kg = table.pounds ? PoundsToKg(weight) : weight;
    const double bmi = BodyMassIndex(kg, heightCm);
    const int dayWeight = TruncateToInt(table.pounds ? KgToPounds(table.weightKg) : table.weightKg);
    result.weight = QString::asprintf("%d", weight);
    result.bmi = QString::asprintf("%6.2f", bmi);
    result.risk = HealthRiskText(bmi);
    if (weight == dayWeight)
        result.risk += QStringLiteral(" <--");
    result.color = HealthRiskColor(bmi);
    return result;
}
