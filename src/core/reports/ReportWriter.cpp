#include "core/reports/ReportWriter.h"

#include "core/base/DatePickerFormat.h"
#include "core/base/Prompt.h"
#include "core/base/TextFile.h"
#include "core/db/DietDb.h"
#include "core/diet/DietEntry.h"
#include "core/diet/DietLog.h"
#include "core/diet/DietViewSettings.h"
#include "core/exercise/ExerciseEntry.h"
#include "core/exercise/ExerciseLog.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/profile/UserProfile.h"
#include "core/weight/WeightEntry.h"
#include "core/weight/WeightLog.h"

#include <QCoreApplication>
#include <array>

namespace {

const QString kComma = QStringLiteral(",");

// The unit word of the weight columns and of the weight change column. With stones and
// pounds the weight takes two columns, which "st,lb" heads, while the change is one column
// in pounds: its title names pounds so that every later title stays over its column.
QString WeightUnitWord(int weightUnit) {
    switch (weightUnit) {
    case WeightKilograms:
        return QStringLiteral("kg");
    case WeightStonesPounds:
        return QStringLiteral("st,lb");
    default:
        return QStringLiteral("lb");
    }
}
QString WeightChangeUnitWord(int weightUnit) {
    return weightUnit == WeightKilograms ? QStringLiteral("kg") : QStringLiteral("lb");
}
QString LengthUnitWord(int heightUnit) {
    return heightUnit == HeightCentimeters ? QStringLiteral("cm") : QStringLiteral("in");
}

QString EnergyBurnedTitle(int energyUnit) {
    return energyUnit == EnergyKj ? QStringLiteral("Energy burned (kJ)")
                                  : QStringLiteral("Energy burned (kcal)");
}

int DaysInRange(const ReportOptions& options) {
    const qint64 days = options.from.daysTo(options.to) + 1;
    return days > 0 ? int(qMin<qint64>(days, 1'000'000'000)) : 0;
}

int TypeCount(int dataTypes) {
    return ((dataTypes & ReportData::Diet) ? 1 : 0) + ((dataTypes & ReportData::Weight) ? 1 : 0) +
           ((dataTypes & ReportData::Exercises) ? 1 : 0);
}

} // namespace

ReportOptions DefaultReportOptions(const QDate& today) {
    ReportOptions options;
    options.from = today;
    options.to = today;
    return options;
}

QString CheckReportOptions(const ReportOptions& options) {
    if ((options.dataTypes & ReportData::All) == 0)
        return QCoreApplication::translate("ReportWriter", NoReportDataText);
    if (!options.from.isValid() || !options.to.isValid() || options.from.daysTo(options.to) < 0)
        return QCoreApplication::translate("ReportWriter", ReportDatesText);
    return QString();
}

QString ReportFileName(const QString& profileName, const QDate& to) {
    const auto two = [](int value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    return profileName + two(to.year() % 100) + two(to.month()) + two(to.day()) +
           QStringLiteral(".csv");
}

int ReportStepCount(const ReportOptions& options) {
    const int days = DaysInRange(options);
    if (options.combineBy == ReportCombine::ByType)
        return 1 + days * TypeCount(options.dataTypes);
    return 1 + days;
}

QString ReportMealName(int meal) {
    static const char* const names[MealCount] = {"Breakfast", "Morning", "Lunch",
                                                 "Afternoon", "Dinner",  "Evening"};
    return IsValidMeal(meal) ? QString::fromLatin1(names[meal]) : QString();
}

QString ReportField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// ---------------------------------------------------------------------------------------

CReportWriter::CReportWriter(CDietDb& db, const QString& profileName, const CUserProfile& profile,
                             const DietViewSettings& dietSettings, const QString& dateFormat)
    : m_db(db), m_profileName(profileName), m_profile(profile), m_dateFormat(dateFormat) {
    if (m_dateFormat.isEmpty())
        m_dateFormat = DatePickerFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
    for (int i = 0; i < NutrientCount; ++i) {
        if (dietSettings.m_nutrientDisplayed[size_t(i)] == 0)
            continue;
        m_nutrients.push_back(i);
        // Energy is named after the profile's unit, whatever the names store holds.
        const QString name = i == NutrientIndex::Energy
                                 ? StoredEnergyName(EnergyUnitWord(profile.GetEnergyUnit()))
                                 : m_db.NutrientNames().StoredName(i);
        m_nutrientNames << ReportField(name);
    }
}

CReportWriter::~CReportWriter() = default;

bool CReportWriter::Create(const QString& path) {
    m_file = std::make_unique<CTextFile>();
    if (m_file->Open(path, CTextFile::Mode::Write))
        return true;
    m_file.reset();
    Prompt().Message(QCoreApplication::translate("ReportWriter", CannotCreateFileText));
    return false;
}

CReportWriter::Result CReportWriter::Write(const ReportOptions& options, const Step& step) {
    if (!m_file)
        return Result::CannotCreate;
    const bool finished = WriteHeader(options) && GoOn(step) &&
                          (options.combineBy == ReportCombine::ByType ? WriteByType(options, step)
                                                                      : WriteByDate(options, step));
    const std::unique_ptr<CTextFile> file = std::move(m_file);
    if (!finished && !file->WriteFailed()) {
        // Half a report must not be taken for a whole one.
        file->Discard();
        return Result::Cancelled;
    }
    if (!file->Close()) {
        Prompt().Message(QCoreApplication::translate("ReportWriter", CannotWriteFileText));
        return Result::CannotWrite;
    }
    return Result::Written;
}

bool CReportWriter::GoOn(const Step& step) {
    // A disk that is full stays full: the remaining days would only be read for nothing.
    return !m_file->WriteFailed() && (!step || step());
}

CReportWriter::Result CReportWriter::Write(const QString& path, const ReportOptions& options,
                                           const Step& step) {
    return Create(path) ? Write(options, step) : Result::CannotCreate;
}

bool CReportWriter::WriteHeader(const ReportOptions& options) {
    // The blank after the comma belongs to the field, so it goes inside the quotes.
    Line(QStringLiteral("KelvraDiet report:,") + ReportField(QLatin1Char(' ') + m_profileName));
    Line(QStringLiteral("From: ,") + Date(options.from));
    Line(QStringLiteral("To: ,") + Date(options.to));
    Line(QString());
    return !m_file->WriteFailed();
}

bool CReportWriter::WriteByDate(const ReportOptions& options, const Step& step) {
    const int days = DaysInRange(options);
    for (int k = 0; k < days; ++k) {
        WriteDayByDate(options.from.addDays(k), options.dataTypes);
        if (!GoOn(step))
            return false;
    }
    return true;
}

void CReportWriter::WriteDayByDate(const QDate& day, int dataTypes) {
    bool dated = false;
    if (dataTypes & ReportData::Diet)
        WriteDietDay(day, dated);
    if (dataTypes & ReportData::Exercises)
        WriteExerciseDay(day, dated);
    if (dataTypes & ReportData::Weight)
        WriteWeightDay(day, dated);
    if (dated)
        Line(QString());
}

std::vector<std::vector<int>> CReportWriter::MealPositions(const QDate& day) {
    CDietLog& store = m_db.DietLog();
    std::vector<std::vector<int>> meals(MealCount);
    // One load of the whole day serves all six meals unless the day is longer than a load
    // holds; then each meal is loaded on its own, with its own cap, as a meal tab shows it.
    const DietDayList whole = store.ReadDietDay(day, AllMeals);
    if (int(whole.size()) < MaxDietEntriesPerDay) {
        for (const DietEntrySummary& entry : whole)
            if (IsValidMeal(entry.meal))
                meals[size_t(entry.meal)].push_back(entry.position);
        return meals;
    }
    for (int meal = 0; meal < MealCount; ++meal) {
        for (const DietEntrySummary& entry : store.ReadDietDay(day, meal))
            meals[size_t(meal)].push_back(entry.position);
    }
    return meals;
}

void CReportWriter::WriteDietDay(const QDate& day, bool& dated) {
    CDietLog& store = m_db.DietLog();
    const std::vector<std::vector<int>> meals = MealPositions(day);
    std::array<double, NutrientCount> dayTotal{};
    bool any = false;
    CDietEntry entry;
    for (int meal = 0; meal < MealCount; ++meal) {
        if (meals[size_t(meal)].empty())
            continue;
        if (!dated) {
            Line(Date(day));
            dated = true;
        }
        Line(DietHeader(meal));
        std::array<double, NutrientCount> subtotal{};
        for (int pos : meals[size_t(meal)]) {
            if (!store.ReadDietEntry(pos, entry))
                continue;
            Line(DietEntryFields(entry));
            for (int nutrient : m_nutrients) {
                const double value = entry.GetNutrientValue(nutrient);
                subtotal[size_t(nutrient)] += value;
                dayTotal[size_t(nutrient)] += value;
            }
        }
        Line(QStringLiteral("Subtotal,,") + Amounts(subtotal.data()));
        any = true;
    }
    if (any)
        Line(QStringLiteral("Total,,") + Amounts(dayTotal.data()));
}

void CReportWriter::WriteExerciseDay(const QDate& day, bool& dated) {
    CExerciseLog& store = m_db.ExerciseLog();
    const ExerciseList exercises = store.ReadExercises(day);
    if (exercises.empty())
        return;
    if (!dated) {
        Line(Date(day));
        dated = true;
    }
    Line(ExerciseHeader(QStringLiteral("Exercises")));
    double minutes = 0.0;
    double kcal = 0.0;
    for (const ExerciseSummary& exercise : exercises) {
        Line(ExerciseFields(exercise));
        minutes += exercise.duration;
        kcal += exercise.energy;
    }
    Line(QStringLiteral("Total,") + DurationText(minutes) + kComma +
         Amount(EnergyForDisplay(kcal, m_profile.GetEnergyUnit())));
}

void CReportWriter::WriteWeightDay(const QDate& day, bool& dated) {
    CWeightLog& store = m_db.WeightLog();
    const WeightList weights = store.ReadWeights(day, day);
    if (weights.empty())
        return;
    if (!dated) {
        Line(Date(day));
        dated = true;
    }
    Line(WeightHeader());
    CWeightEntry entry;
    for (const WeightSummary& weight : weights)
        if (store.ReadWeightEntry(weight.position, entry))
            Line(WeightFields(entry));
}

bool CReportWriter::WriteByType(const ReportOptions& options, const Step& step) {
    CDietLog& diet = m_db.DietLog();
    CExerciseLog& exercises = m_db.ExerciseLog();
    CWeightLog& weights = m_db.WeightLog();
    const int days = DaysInRange(options);
    if (options.dataTypes & ReportData::Diet) {
        Line(QStringLiteral("Diet"));
        Line(QStringList{QStringLiteral("Date,Meal,Name,Serving"), m_nutrientNames.join(kComma)}
                 .join(kComma));
        CDietEntry entry;
        for (int k = 0; k < days; ++k) {
            const QDate day = options.from.addDays(k);
            const QString date = Date(day);
            for (const DietEntrySummary& summary : diet.ReadDietDay(day, AllMeals))
                if (diet.ReadDietEntry(summary.position, entry))
                    Line(date + kComma + ReportMealName(entry.GetMeal()) + kComma +
                         DietEntryFields(entry));
            if (!GoOn(step))
                return false;
        }
        Line(QString());
    }
    if (options.dataTypes & ReportData::Exercises) {
        Line(QStringLiteral("Exercises"));
        Line(ExerciseHeader(QStringLiteral("Date,Name")));
        for (int k = 0; k < days; ++k) {
            const QDate day = options.from.addDays(k);
            const QString date = Date(day);
            for (const ExerciseSummary& exercise : exercises.ReadExercises(day))
                Line(date + kComma + ExerciseFields(exercise));
            if (!GoOn(step))
                return false;
        }
        Line(QString());
    }
    if (options.dataTypes & ReportData::Weight) {
        Line(QStringLiteral("Weights"));
        Line(QStringLiteral("Date,") + WeightHeader());
        // Day by day rather than in one load of the range: a load holds at most 1024
        // entries, and a report of years would silently end there.
        CWeightEntry entry;
        for (int k = 0; k < days; ++k) {
            const QDate day = options.from.addDays(k);
            const QString date = Date(day);
            for (const WeightSummary& weight : weights.ReadWeights(day, day))
                if (weights.ReadWeightEntry(weight.position, entry))
                    Line(date + kComma + WeightFields(entry));
            if (!GoOn(step))
                return false;
        }
        Line(QString());
    }
    return true;
}

// --- Lines ------------------------------------------------------------------------------

QString CReportWriter::DietHeader(int meal) const {
    return QStringList{ReportMealName(meal), QStringLiteral("Serving"),
                       m_nutrientNames.join(kComma)}
        .join(kComma);
}

QString CReportWriter::ExerciseHeader(const QString& first) const {
    return first + QStringLiteral(",Ex. time,") + EnergyBurnedTitle(m_profile.GetEnergyUnit()) +
           kComma;
}

QString CReportWriter::WeightHeader() const {
    const int weightUnit = m_profile.GetWeightUnit();
    const QString length = LengthUnitWord(m_profile.GetHeightUnit());
    QString header = QStringLiteral("Weight (") + WeightUnitWord(weightUnit) +
                     QStringLiteral("),Weight change (") + WeightChangeUnitWord(weightUnit) +
                     QStringLiteral("),");
    QStringList titles;
    for (int slot = 0; slot < EditedMeasurementCount; ++slot)
        titles << MeasurementTitle(slot, length);
    return header + titles.join(kComma);
}

QString CReportWriter::DietEntryFields(const CDietEntry& entry) const {
    std::array<double, NutrientCount> amounts{};
    for (int nutrient : m_nutrients)
        amounts[size_t(nutrient)] = entry.GetNutrientValue(nutrient);
    const QString serving = m_profile.FormatNumber(entry.GetQuantity(), false) + QLatin1Char('x') +
                            entry.GetServingName();
    return QStringList{NameAndType(entry.GetName(), entry.GetType()), ReportField(serving),
                       Amounts(amounts.data())}
        .join(kComma);
}

QString CReportWriter::ExerciseFields(const ExerciseSummary& exercise) const {
    return NameAndType(exercise.name, exercise.type) + kComma + DurationText(exercise.duration) +
           kComma + ExerciseEnergyText(exercise.energy);
}

QString CReportWriter::WeightFields(const CWeightEntry& entry) const {
    const int weightUnit = m_profile.GetWeightUnit();
    const double change = entry.GetWeight() - m_profile.GetStartWeight();
    QString fields = WeightText(entry.GetWeight()) + kComma +
                     Amount(weightUnit == WeightKilograms ? change : KgToPounds(change)) + kComma;
    const bool inches = m_profile.GetHeightUnit() != HeightCentimeters;
    QStringList measures;
    for (int slot = 0; slot < EditedMeasurementCount; ++slot)
        measures << Measure(MeasurementForDisplay(slot, entry.GetMeasurement(slot), inches));
    return fields + measures.join(kComma);
}

QString CReportWriter::DurationText(double minutes) const {
    const int whole = TruncateToInt(minutes);
    return QStringLiteral("%1:%2")
        .arg(whole / 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString CReportWriter::ExerciseEnergyText(double kcal) const {
    if (kcal == 0.0)
        return QString();
    if (m_profile.GetEnergyUnit() == EnergyKj)
        return QString::number(TruncateToInt(KcalToKj(kcal) + 0.5));
    return QString::number(TruncateToInt(kcal));
}

QString CReportWriter::WeightText(double kg) const {
    switch (m_profile.GetWeightUnit()) {
    case WeightKilograms:
        return Amount(kg);
    case WeightStonesPounds:
        return QString::number(KgToWholeStones(kg)) + kComma + Amount(KgToRemainingPounds(kg));
    default:
        return Amount(KgToPounds(kg));
    }
}

void CReportWriter::Line(const QString& text) {
    if (m_file)
        m_file->WriteConverted(text);
}

QString CReportWriter::Amount(double value) const {
    return m_profile.FormatNumber(value, false);
}

QString CReportWriter::Measure(double value) const {
    return m_profile.FormatNumber(value, true);
}

QString CReportWriter::Amounts(const double* values) const {
    QStringList amounts;
    for (int nutrient : m_nutrients)
        amounts << Amount(
            DisplayedNutrientValue(nutrient, values[nutrient], m_profile.GetEnergyUnit()));
    return amounts.join(kComma);
}

QString CReportWriter::Date(const QDate& day) const {
    return ReportField(DateText(day, m_dateFormat));
}

QString CReportWriter::NameAndType(const QString& name, const QString& type) const {
    return ReportField(type.isEmpty() ? name : name + QLatin1Char(' ') + type);
}
