#include "core/app/PlainExport.h"

#include "core/foods/NutrientTable.h"
#include "core/storage/FileTime.h"
#include "core/storage/RecordCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kNutrients = 54;
constexpr int kServings = 10;
constexpr qint32 kFirstItemId = 65536; // menu and recipe ids; category ids lie below
constexpr quint32 kProfileType = 4097;
constexpr quint32 kDietType = 4098;
constexpr quint32 kWeightType = 4100;
constexpr quint32 kExercisesType = 4104;
constexpr qint32 kUserProfileKey = 262144;
constexpr int kUserProfileProps = 159;
constexpr int kFirstTargetProp = 105;

// The columns' names come from this program's own table of nutrients, never from the data:
// a user's name for a nutrient goes into the nutrients table as a value.
QString ColumnWord(const QString& name) {
    QString word;
    for (const QChar c : name.toLower()) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            word += c;
        else if (!word.isEmpty() && !word.endsWith(QLatin1Char('_')))
            word += QLatin1Char('_');
    }
    while (word.endsWith(QLatin1Char('_')))
        word.chop(1);
    return word;
}

QString NutrientColumnList() {
    QStringList columns;
    for (int i = 0; i < kNutrients; ++i)
        columns << PlainNutrientColumn(i) + QStringLiteral(" REAL NOT NULL");
    return columns.join(QStringLiteral(", "));
}

QString ServingColumnList() {
    QStringList columns;
    for (int k = 1; k <= kServings; ++k)
        columns << QStringLiteral("serving_%1_name TEXT NOT NULL, serving_%1_grams REAL NOT NULL")
                       .arg(k);
    return columns.join(QStringLiteral(", "));
}

QString Schema() {
    const QString nutrients = NutrientColumnList();
    return QStringLiteral(
               "CREATE TABLE nutrients(nutrient INTEGER PRIMARY KEY, column_name TEXT NOT NULL "
               "UNIQUE, name TEXT NOT NULL);"
               "CREATE TABLE categories(kind INTEGER NOT NULL, category_id INTEGER NOT NULL, "
               "name TEXT NOT NULL, PRIMARY KEY(kind, category_id));"
               "CREATE TABLE foods(food_id INTEGER PRIMARY KEY, category_id INTEGER NOT NULL, "
               "name TEXT NOT NULL, type TEXT NOT NULL, %1, %2);"
               "CREATE TABLE menus(menu_id INTEGER PRIMARY KEY, category_id INTEGER NOT NULL, "
               "name TEXT NOT NULL, serving TEXT NOT NULL, %1);"
               "CREATE TABLE menu_members(menu_id INTEGER NOT NULL REFERENCES menus(menu_id), "
               "position INTEGER NOT NULL, kind INTEGER NOT NULL, category_id INTEGER NOT NULL, "
               "name TEXT NOT NULL, type TEXT NOT NULL, serving TEXT NOT NULL, quantity REAL NOT "
               "NULL, %1, PRIMARY KEY(menu_id, position));"
               "CREATE TABLE recipes(recipe_id INTEGER PRIMARY KEY, category_id INTEGER NOT NULL, "
               "name TEXT NOT NULL, serving TEXT NOT NULL, instructions TEXT NOT NULL, %1);"
               "CREATE TABLE recipe_ingredients(recipe_id INTEGER NOT NULL REFERENCES "
               "recipes(recipe_id), position INTEGER NOT NULL, kind INTEGER NOT NULL, category_id "
               "INTEGER NOT NULL, name TEXT NOT NULL, type TEXT NOT NULL, serving TEXT NOT NULL, "
               "quantity REAL NOT NULL, %1, PRIMARY KEY(recipe_id, position));"
               "CREATE TABLE exercise_library(exercise_id INTEGER PRIMARY KEY, category_id "
               "INTEGER NOT NULL, name TEXT NOT NULL, type TEXT NOT NULL, kcal_per_minute REAL "
               "NOT NULL, met REAL NOT NULL);"
               "CREATE TABLE profiles(profile_id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);"
               "CREATE TABLE targets(profile_id INTEGER NOT NULL REFERENCES profiles(profile_id), "
               "nutrient INTEGER NOT NULL REFERENCES nutrients(nutrient), target REAL NOT NULL, "
               "PRIMARY KEY(profile_id, nutrient));"
               "CREATE TABLE diet_entries(entry_id INTEGER PRIMARY KEY, profile_id INTEGER NOT "
               "NULL REFERENCES profiles(profile_id), day TEXT NOT NULL, time TEXT NOT NULL, meal "
               "INTEGER NOT NULL, kind INTEGER NOT NULL, category TEXT NOT NULL, name TEXT NOT "
               "NULL, type TEXT NOT NULL, serving TEXT NOT NULL, quantity REAL NOT NULL, %1);"
               "CREATE TABLE weights(weight_id INTEGER PRIMARY KEY, profile_id INTEGER NOT NULL "
               "REFERENCES profiles(profile_id), day TEXT NOT NULL, time TEXT NOT NULL, weight_kg "
               "REAL NOT NULL, chest_cm REAL NOT NULL, waist_cm REAL NOT NULL, hips_cm REAL NOT "
               "NULL, bicep_cm REAL NOT NULL, forearm_cm REAL NOT NULL, thigh_cm REAL NOT NULL, "
               "calf_cm REAL NOT NULL, body_fat_percent REAL NOT NULL, user_1 REAL NOT NULL, "
               "user_2 REAL NOT NULL, user_3 REAL NOT NULL, user_4 REAL NOT NULL, user_5 REAL NOT "
               "NULL);"
               "CREATE TABLE exercises(exercise_entry_id INTEGER PRIMARY KEY, profile_id INTEGER "
               "NOT NULL REFERENCES profiles(profile_id), day TEXT NOT NULL, time TEXT NOT NULL, "
               "category TEXT NOT NULL, name TEXT NOT NULL, type TEXT NOT NULL, minutes REAL NOT "
               "NULL, kcal REAL NOT NULL);")
        .arg(nutrients, ServingColumnList());
}

// One record's properties, or zero and empty values for those it lacks, so that a record
// of an odd shape still exports what it has.
class Record {
public:
    explicit Record(CPropertyArray props) : m_props(std::move(props)) {}
    bool Has(int i) const { return i < m_props.Count(); }
    qint64 Integer(int i) const { return Has(i) ? m_props.At(i).integer : 0; }
    double Real(int i) const { return Has(i) ? m_props.At(i).real : 0.0; }
    QString Text(int i) const { return Has(i) ? m_props.At(i).text : QString(); }
    int Count() const { return m_props.Count(); }

private:
    CPropertyArray m_props;
};

// A prepared INSERT and the values bound to it in order.
class Insert {
public:
    Insert(sqlite3* db, const QString& table, int columns) {
        QStringList marks;
        for (int i = 0; i < columns; ++i)
            marks << QStringLiteral("?");
        const QByteArray sql = QStringLiteral("INSERT INTO %1 VALUES(%2)")
                                   .arg(table, marks.join(QLatin1Char(',')))
                                   .toUtf8();
        m_ok = sqlite3_prepare_v2(db, sql.constData(), -1, &m_statement, nullptr) == SQLITE_OK;
    }
    ~Insert() { sqlite3_finalize(m_statement); }
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    Insert& Int(qint64 value) {
        m_ok = m_ok && sqlite3_bind_int64(m_statement, ++m_column, value) == SQLITE_OK;
        return *this;
    }
    Insert& Real(double value) {
        m_ok = m_ok && sqlite3_bind_double(m_statement, ++m_column, value) == SQLITE_OK;
        return *this;
    }
    Insert& Text(const QString& value) {
        const QByteArray utf8 = value.toUtf8();
        m_ok = m_ok && sqlite3_bind_text(m_statement, ++m_column, utf8.constData(),
                                         int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK;
        return *this;
    }
    Insert& Reals(const Record& record, int first, int count) {
        for (int i = 0; i < count; ++i)
            Real(record.Real(first + i));
        return *this;
    }
    bool Run() {
        m_ok = m_ok && sqlite3_step(m_statement) == SQLITE_DONE;
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        m_column = 0;
        if (m_ok)
            ++m_rows;
        return m_ok;
    }
    qint64 Rows() const { return m_rows; }

private:
    sqlite3_stmt* m_statement = nullptr;
    int m_column = 0;
    bool m_ok = false;
    qint64 m_rows = 0;
};

struct SourceDatabase {
    qint64 oid = 0;
    QString name;
    quint32 type = 0;
};

class Exporter {
public:
    Exporter(sqlite3* source, sqlite3* target) : m_source(source), m_target(target) {}

    bool Run(PlainExportRows& rows) {
        if (!ReadDatabases())
            return false;
        bool ok = ExportNutrients() && ExportCategories() && ExportFoods(rows) &&
                  ExportItemRows(QStringLiteral("Menus"), false) &&
                  ExportItemRows(QStringLiteral("Recipes"), true) && ExportLibrary() &&
                  ExportProfiles(rows);
        rows.total = m_total;
        return ok;
    }
    QString Cause() const { return m_cause; }

private:
    bool Fail(const QString& what) {
        if (m_cause.isEmpty())
            m_cause = what;
        return false;
    }
    bool TargetFailed() { return Fail(QString::fromUtf8(sqlite3_errmsg(m_target))); }

    bool ReadDatabases() {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_source, "SELECT oid, name, type FROM databases ORDER BY name", -1,
                               &statement, nullptr) != SQLITE_OK)
            return Fail(QStringLiteral("The file is not a KelvraDiet data file."));
        while (sqlite3_step(statement) == SQLITE_ROW)
            m_databases.push_back({sqlite3_column_int64(statement, 0),
                                   QString::fromUtf8(reinterpret_cast<const char*>(
                                       sqlite3_column_text(statement, 1))),
                                   quint32(sqlite3_column_int64(statement, 2))});
        sqlite3_finalize(statement);
        return true;
    }

    const SourceDatabase* Find(const QString& name) const {
        for (const SourceDatabase& db : m_databases)
            if (db.name.compare(name, Qt::CaseInsensitive) == 0)
                return &db;
        return nullptr;
    }

    // Every record of the database `oid` in the volume's order.
    bool ForEachRecord(qint64 oid, const std::function<bool(const Record&)>& visit) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_source,
                               "SELECT props FROM records WHERE db = ? ORDER BY sort_key, oid", -1,
                               &statement, nullptr) != SQLITE_OK)
            return Fail(QString::fromUtf8(sqlite3_errmsg(m_source)));
        sqlite3_bind_int64(statement, 1, oid);
        bool ok = true;
        while (ok && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 0));
            const int size = sqlite3_column_bytes(statement, 0);
            CPropertyArray props;
            int count = 0;
            if (!record_codec::Unpack(data, size, 0, 1 << 16, props, count)) {
                ok = Fail(QStringLiteral("A record of the data file is damaged."));
                break;
            }
            ok = visit(Record(std::move(props)));
        }
        sqlite3_finalize(statement);
        return ok;
    }
    bool ForEachRecord(const QString& name, const std::function<bool(const Record&)>& visit) {
        const SourceDatabase* db = Find(name);
        return !db || ForEachRecord(db->oid, visit);
    }

    bool Done(Insert& insert) {
        if (!insert.Run())
            return TargetFailed();
        ++m_total;
        return true;
    }

    bool ExportNutrients() {
        QHash<int, QString> names;
        ForEachRecord(QStringLiteral("NutrientNames"), [&names](const Record& r) {
            names.insert(int(r.Integer(0)), r.Text(2));
            return true;
        });
        Insert insert(m_target, QStringLiteral("nutrients"), 3);
        for (int i = 0; i < kNutrients; ++i) {
            insert.Int(i).Text(PlainNutrientColumn(i)).Text(names.value(i, StoredNutrientName(i)));
            if (!Done(insert))
                return false;
        }
        return true;
    }

    bool ExportCategories() {
        Insert insert(m_target, QStringLiteral("categories"), 3);
        return ForEachRecord(QStringLiteral("Categories"), [&](const Record& r) {
            insert.Int(r.Integer(0)).Int(r.Integer(1)).Text(r.Text(2));
            return Done(insert);
        });
    }

    bool ExportFoods(PlainExportRows& rows) {
        Insert insert(m_target, QStringLiteral("foods"), 4 + kNutrients + 2 * kServings);
        qint64 id = 0;
        const bool ok = ForEachRecord(QStringLiteral("Foods"), [&](const Record& r) {
            insert.Int(++id)
                .Int(r.Integer(0))
                .Text(r.Text(1))
                .Text(r.Text(2))
                .Reals(r, 3, kNutrients);
            for (int k = 0; k < kServings; ++k)
                insert.Text(r.Text(57 + 2 * k)).Real(r.Real(58 + 2 * k));
            return Done(insert);
        });
        rows.foods = id;
        return ok;
    }

    // A menu or recipe row is filed under its category (an id below the items' ids); its
    // members under the id of their menu or recipe.
    bool ExportItemRows(const QString& database, bool recipes) {
        const QString owners = recipes ? QStringLiteral("recipes") : QStringLiteral("menus");
        const QString members =
            recipes ? QStringLiteral("recipe_ingredients") : QStringLiteral("menu_members");
        Insert owner(m_target, owners, (recipes ? 5 : 4) + kNutrients);
        Insert member(m_target, members, 8 + kNutrients);
        std::vector<Record> memberRows;
        const qint64 ownerKind = recipes ? 2 : 1;
        bool ok = ForEachRecord(database, [&](const Record& r) {
            if (r.Integer(0) >= kFirstItemId || r.Integer(1) != ownerKind) {
                memberRows.push_back(r);
                return true;
            }
            owner.Int(r.Integer(2)).Int(r.Integer(0)).Text(r.Text(3)).Text(r.Text(59));
            if (recipes)
                owner.Text(r.Text(61));
            owner.Reals(r, 5, kNutrients);
            return Done(owner);
        });
        QHash<qint64, int> positions;
        for (const Record& r : memberRows) {
            if (!ok)
                break;
            member.Int(r.Integer(0))
                .Int(positions[r.Integer(0)]++)
                .Int(r.Integer(1))
                .Int(r.Integer(2))
                .Text(r.Text(3))
                .Text(r.Text(4))
                .Text(r.Text(59))
                .Real(r.Real(60))
                .Reals(r, 5, kNutrients);
            ok = Done(member);
        }
        return ok;
    }

    bool ExportLibrary() {
        Insert insert(m_target, QStringLiteral("exercise_library"), 6);
        qint64 id = 0;
        return ForEachRecord(QStringLiteral("Exlib"), [&](const Record& r) {
            insert.Int(++id)
                .Int(r.Integer(0))
                .Text(r.Text(1))
                .Text(r.Text(2))
                .Real(r.Real(3))
                .Real(r.Real(4));
            return Done(insert);
        });
    }

    static void Stamp(Insert& insert, const Record& r) {
        const QDateTime when = FileTimeToDateTime(r.Integer(0));
        insert.Text(when.date().toString(Qt::ISODate))
            .Text(when.time().toString(QStringLiteral("HH:mm:ss")));
    }

    bool ExportProfiles(PlainExportRows& rows) {
        Insert profile(m_target, QStringLiteral("profiles"), 2);
        Insert target(m_target, QStringLiteral("targets"), 3);
        Insert diet(m_target, QStringLiteral("diet_entries"), 11 + kNutrients);
        Insert weight(m_target, QStringLiteral("weights"), 18);
        Insert exercise(m_target, QStringLiteral("exercises"), 9);
        qint64 profileId = 0;
        for (const SourceDatabase& db : m_databases) {
            if (db.type != kProfileType)
                continue;
            ++profileId;
            profile.Int(profileId).Text(db.name);
            if (!Done(profile))
                return false;
            bool ok = ForEachRecord(db.oid, [&](const Record& r) {
                if (r.Integer(0) != kUserProfileKey || r.Count() != kUserProfileProps)
                    return true;
                for (int i = 0; i < kNutrients && m_cause.isEmpty(); ++i) {
                    target.Int(profileId).Int(i).Real(r.Real(kFirstTargetProp + i));
                    Done(target);
                }
                return m_cause.isEmpty();
            });
            const SourceDatabase* log = Find(db.name + QStringLiteral("_Diet"));
            ok = ok &&
                 (!log || log->type != kDietType || ForEachRecord(log->oid, [&](const Record& r) {
                     diet.Int(diet.Rows() + 1).Int(profileId);
                     Stamp(diet, r);
                     diet.Int(r.Integer(1))
                         .Int(r.Integer(2))
                         .Text(r.Text(3))
                         .Text(r.Text(4))
                         .Text(r.Text(5))
                         .Text(r.Text(60))
                         .Real(r.Real(61))
                         .Reals(r, 6, kNutrients);
                     return Done(diet);
                 }));
            log = Find(db.name + QStringLiteral("_Weight"));
            ok = ok &&
                 (!log || log->type != kWeightType || ForEachRecord(log->oid, [&](const Record& r) {
                     weight.Int(weight.Rows() + 1).Int(profileId);
                     Stamp(weight, r);
                     weight.Reals(r, 1, 14);
                     return Done(weight);
                 }));
            log = Find(db.name + QStringLiteral("_Exercises"));
            ok = ok &&
                 (!log || log->type != kExercisesType ||
                  ForEachRecord(log->oid, [&](const Record& r) {
                      exercise.Int(exercise.Rows() + 1).Int(profileId);
                      Stamp(exercise, r);
                      exercise.Text(r.Text(1)).Text(r.Text(2)).Text(r.Text(3)).Real(r.Real(4)).Real(
                          r.Real(5));
                      return Done(exercise);
                  }));
            if (!ok)
                return false;
        }
        rows.dietEntries = diet.Rows();
        return true;
    }

    sqlite3* m_source;
    sqlite3* m_target;
    std::vector<SourceDatabase> m_databases;
    QString m_cause;
    qint64 m_total = 0;
};

// Closes a connection however the export ends.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

QString SqliteCause(sqlite3* db, const QString& path) {
    return QStringLiteral("%1: %2").arg(
        QDir::toNativeSeparators(path),
        QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory"));
}

} // namespace

QString PlainNutrientColumn(int index) {
    if (index == NutrientIndex::Energy)
        return QStringLiteral("energy_kcal"); // the volume keeps energy in kcal
    return ColumnWord(StoredNutrientName(index));
}

bool ExportAllData(const QString& volumePath, const QString& path, QString* cause,
                   PlainExportRows* rows) {
    auto fail = [cause](const QString& why) {
        if (cause)
            *cause = why;
        return false;
    };
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(volumePath).absoluteFilePath())
        return fail(QStringLiteral("The export cannot replace the data file itself."));
    Connection source;
    // The path is given to SQLite as a file name, never as SQL text.
    if (sqlite3_open_v2(volumePath.toUtf8().constData(), &source.db, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK)
        return fail(SqliteCause(source.db, volumePath));
    sqlite3_busy_timeout(source.db, 5000);
    if (sqlite3_exec(source.db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(SqliteCause(source.db, volumePath));

    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    PlainExportRows counted;
    QString why;
    {
        Connection target;
        if (sqlite3_open_v2(part.toUtf8().constData(), &target.db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            why = SqliteCause(target.db, part);
        } else if (sqlite3_exec(target.db, Schema().toUtf8().constData(), nullptr, nullptr,
                                nullptr) != SQLITE_OK ||
                   sqlite3_exec(target.db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
            why = SqliteCause(target.db, part);
        } else {
            Exporter exporter(source.db, target.db);
            if (!exporter.Run(counted))
                why = exporter.Cause();
            else if (sqlite3_exec(target.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
                why = SqliteCause(target.db, part);
        }
    }
    if (why.isEmpty() &&
        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0)
        why = QStringLiteral("%1 could not be written.").arg(QDir::toNativeSeparators(path));
    if (!why.isEmpty()) {
        QFile::remove(part);
        return fail(why);
    }
    if (rows)
        *rows = counted;
    return true;
}
