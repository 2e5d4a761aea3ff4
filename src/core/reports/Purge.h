#pragma once
// Purge: removes the entries of a range of days from the active profile's diet, weight
// and exercise logs. The dialog gathers the options; the frame's command asks, purges with
// a wait cursor and shows the counts. What it decides and does is here, so that a test runs
// it without a window.
//
// Each log is purged in one transaction of its own: a purge that is stopped half way (the
// program killed, the machine off) leaves either all or none of that log's entries of the
// range deleted.

#include <QDate>
#include <QLocale>
#include <QString>

class CDietDb;

struct PurgeOptions {
    QDate begin; // both days included; only the date parts count
    QDate end;
    bool diet = false;
    bool exercises = false;
    bool weights = false;
};

// What the dialog starts with: both dates `today`, nothing checked.
PurgeOptions DefaultPurgeOptions(const QDate& today);

struct PurgeCounts {
    int diet = 0;
    int weights = 0;
    int exercises = 0;
    bool operator==(const PurgeCounts&) const = default;
};

inline constexpr const char* PurgeConfirmText =
    QT_TRANSLATE_NOOP("Purge", "You are about to remove data entries. Are you sure?");

// Purges the checked logs in the order diet, weights, exercises; an unchecked log counts 0.
// A record that cannot be deleted is reported by storage ("Cannot delete record. Error=%d")
// and not counted. An end before the begin purges nothing.
PurgeCounts PurgeLogs(CDietDb& db, const PurgeOptions& options);

// How many entries of the range each checked log holds: what a purge with `options` will
// take (an unchecked log counts 0). Counted before the user is asked.
PurgeCounts CountPurgeEntries(CDietDb& db, const PurgeOptions& options);

// Whether a purge of these counts (CountPurgeEntries) would look at any entry: only then is
// a copy of the data kept before it.
bool PurgeWouldRemove(const PurgeCounts& counts);

// The question asked before a purge: PurgeConfirmText, then a line with what each checked
// log will lose, the days written in `pickerFormat` (base/DatePickerFormat.h):
// "Diet: 412 entries from 01/12/2025 to 31/12/2025; Weights: 30; Exercises: 58".
QString PurgeQuestionText(const PurgeOptions& options, const PurgeCounts& counts,
                          const QString& pickerFormat, const QLocale& locale = QLocale::system());

// "Total purged:\n\nDiet entries: %d\nWeight entries: %d\nExercises: %d\n\n".
QString PurgeCountsText(const PurgeCounts& counts);
