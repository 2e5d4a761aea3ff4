#pragma once
// The report: the active profile's diet, weight and exercise logs of a range of days written
// as one comma-separated file for a spreadsheet, grouped by date or by type. The file is
// written once and never read back by the program.
//
// The options dialog and the frame's command only gather the options and a file name and
// show the progress; everything they decide and everything written is here, so a test runs
// it without a window.
//
// Fields are separated by "," and each line ends in CR LF, as 8-bit text. A field taken from
// the data (names, types, servings, nutrient names, the profile name, dates) that holds a
// comma or a double quote is written in double quotes, its quotes doubled, so that it stays
// in its column. The program's own texts are written as they are: the weight unit word
// "st,lb" deliberately heads the two columns of stones and pounds.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CDietDb;
class CDietEntry;
class CTextFile;
class CUserProfile;
class CWeightEntry;
struct DietViewSettings;
struct ExerciseSummary;

// The data types of a report, a bit set.
namespace ReportData {
enum Value : int { Diet = 1, Weight = 2, Exercises = 4, All = 7 };
} // namespace ReportData

enum class ReportCombine : int { ByDate = 0, ByType = 1 };

struct ReportOptions {
    QDate from;
    QDate to;
    int dataTypes = ReportData::All;
    ReportCombine combineBy = ReportCombine::ByDate;
};

// What the command starts with: from and to `today`, all three types, by date.
ReportOptions DefaultReportOptions(const QDate& today);

// The options dialog's check at OK: the message that keeps the dialog open, or the empty text.
inline constexpr const char* NoReportDataText =
    QT_TRANSLATE_NOOP("ReportWriter", "Please select data type to export.");
inline constexpr const char* ReportDatesText =
    QT_TRANSLATE_NOOP("ReportWriter", "Please select correct From date and To date.");
QString CheckReportOptions(const ReportOptions& options);

// The proposed file name: the profile name with the to date as "%02d%02d%02d" of the year
// modulo 100, month and day, and ".csv" (Anna060305.csv).
QString ReportFileName(const QString& profileName, const QDate& to);
// The save dialog's filter.
inline constexpr const char* ReportFileFilter = QT_TRANSLATE_NOOP("CReportDlg", "CSV file (*.csv)");
inline constexpr const char* CannotCreateFileText =
    QT_TRANSLATE_NOOP("ReportWriter", "Cannot create file.");
inline constexpr const char* CannotWriteFileText =
    QT_TRANSLATE_NOOP("ReportWriter", "Cannot write file.");

// The progress window's texts and the number of steps a report takes: one for the header and
// one per day, per chosen type when grouped by type.
inline constexpr const char* ReportProgressTitle =
    QT_TRANSLATE_NOOP("CReportDlg", "KelvraDiet: Report");
inline constexpr const char* ReportProgressCaption = QT_TRANSLATE_NOOP("CReportDlg", "Progress");
inline constexpr const char* ReportProgressText = QT_TRANSLATE_NOOP("CReportDlg", "Saving data...");
int ReportStepCount(const ReportOptions& options);

// The report's meal names: "Breakfast", "Morning", "Lunch", "Afternoon", "Dinner",
// "Evening"; the empty text for any other value.
QString ReportMealName(int meal);

// A field as the report writes it: in double quotes, with its quotes doubled, when it holds
// a comma or a double quote; else as it is.
QString ReportField(const QString& text);

// Writes one report. It loads the days through the storage object, replacing the storage's
// day lists, so the active view must reload afterwards.
class CReportWriter {
public:
    // Called after the header and after each day; false (the progress window's Cancel) stops
    // the report.
    using Step = std::function<bool()>;
    enum class Result { Written, CannotCreate, CannotWrite, Cancelled };

    // `dateFormat` is a date picker format (DateText); the system locale's when empty.
    CReportWriter(CDietDb& db, const QString& profileName, const CUserProfile& profile,
                  const DietViewSettings& dietSettings, const QString& dateFormat = QString());
    ~CReportWriter();

    // Begins the file at `path`; a file already there is replaced only by a whole report.
    // False, after "Cannot create file.", when it cannot be created.
    bool Create(const QString& path);
    // Writes the report into the created file and closes it. A cancelled report leaves no
    // file of its own and the file it was to replace as it was; so does a report that could
    // not be written whole (a full disk), after "Cannot write file.".
    Result Write(const ReportOptions& options, const Step& step = {});
    // Create and Write in one.
    Result Write(const QString& path, const ReportOptions& options, const Step& step = {});

    // The line texts of the report's parts, for the writer and its tests.
    QString DietHeader(int meal) const;
    // `first` heads the name column: "Exercises" by date, "Date,Name" by type. The header
    // ends with a comma.
    QString ExerciseHeader(const QString& first) const;
    QString WeightHeader() const;
    QString DietEntryFields(const CDietEntry& entry) const;
    QString ExerciseFields(const ExerciseSummary& exercise) const;
    QString WeightFields(const CWeightEntry& entry) const;
    QString DurationText(double minutes) const;
    QString ExerciseEnergyText(double kcal) const;
    QString WeightText(double kg) const;

private:
    bool WriteHeader(const ReportOptions& options);
    // Whether to go on after a part: nothing failed to be written and `step` agrees.
    bool GoOn(const Step& step);
    bool WriteByDate(const ReportOptions& options, const Step& step);
    bool WriteByType(const ReportOptions& options, const Step& step);
    // One day of the "Date" grouping; writes nothing for a day without data.
    void WriteDayByDate(const QDate& day, int dataTypes);
    void WriteDietDay(const QDate& day, bool& dated);
    void WriteExerciseDay(const QDate& day, bool& dated);
    void WriteWeightDay(const QDate& day, bool& dated);
    // The positions of the day's diet entries of each meal, in time order, as a load of that
    // meal gives them.
    std::vector<std::vector<int>> MealPositions(const QDate& day);

    // A line that cannot be written is remembered by the file (CTextFile::WriteFailed).
    void Line(const QString& text);
    QString Amount(double value) const;  // decimal format, zero as a number
    QString Measure(double value) const; // decimal format, zero as an empty field
    QString Amounts(const double* values) const;
    QString Date(const QDate& day) const;
    QString NameAndType(const QString& name, const QString& type) const;

    CDietDb& m_db;
    QString m_profileName;
    const CUserProfile& m_profile;
    QString m_dateFormat;
    std::unique_ptr<CTextFile> m_file;
    std::vector<int> m_nutrients; // the reported nutrients, in NutrientIndex order
    QStringList m_nutrientNames;  // their display names, as fields
};
