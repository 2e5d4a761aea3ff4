#pragma once
// A volume of format 4 as this program wrote it before format 5, made from a volume of today:
// what format 5 added (the list table, the index of the keys, the list in the text index's
// triggers) is taken out again and the file marked as format 4. For the tests of the
// upgrade at mount.

#include <QString>
#include <sqlite3.h>

// Format 4's text index triggers, as that format's program made them.
inline const char kFormatFourTriggers[] = R"sql(
DROP TRIGGER records_text_insert;
DROP TRIGGER records_text_update;
DROP TRIGGER records_text_delete;
DROP TRIGGER databases_text_delete;
DROP TABLE record_list;
DROP TABLE record_list_unicode;
DROP INDEX records_keys;
CREATE TRIGGER IF NOT EXISTS records_text_insert AFTER INSERT ON records
WHEN NEW.db IN (SELECT db FROM text_indexed) BEGIN
  INSERT INTO record_text(rowid, name, type, db, sort_key)
    SELECT NEW.oid, record_value(NEW.props, x.name_prop), record_value(NEW.props, x.type_prop),
      NEW.db, NEW.sort_key
    FROM text_indexed x WHERE x.db = NEW.db;
  INSERT INTO record_text_odd(oid, db, sort_key)
    SELECT NEW.oid, NEW.db, NEW.sort_key FROM text_indexed x
    WHERE x.db = NEW.db AND record_out_of_shape(NEW.props, x.prop_count, x.shape);
END;
CREATE TRIGGER IF NOT EXISTS records_text_update AFTER UPDATE OF oid, db, sort_key, props ON records
WHEN OLD.db IN (SELECT db FROM text_indexed) OR NEW.db IN (SELECT db FROM text_indexed) BEGIN
  DELETE FROM record_text WHERE rowid = OLD.oid;
  DELETE FROM record_text_odd WHERE oid = OLD.oid;
  INSERT INTO record_text(rowid, name, type, db, sort_key)
    SELECT NEW.oid, record_value(NEW.props, x.name_prop), record_value(NEW.props, x.type_prop),
      NEW.db, NEW.sort_key
    FROM text_indexed x WHERE x.db = NEW.db;
  INSERT INTO record_text_odd(oid, db, sort_key)
    SELECT NEW.oid, NEW.db, NEW.sort_key FROM text_indexed x
    WHERE x.db = NEW.db AND record_out_of_shape(NEW.props, x.prop_count, x.shape);
END;
CREATE TRIGGER IF NOT EXISTS records_text_delete AFTER DELETE ON records
WHEN OLD.db IN (SELECT db FROM text_indexed) BEGIN
  DELETE FROM record_text WHERE rowid = OLD.oid;
  DELETE FROM record_text_odd WHERE oid = OLD.oid;
END;
CREATE TRIGGER IF NOT EXISTS databases_text_delete AFTER DELETE ON databases
WHEN OLD.oid IN (SELECT db FROM text_indexed) BEGIN
  DELETE FROM record_text WHERE db = OLD.oid;
  DELETE FROM record_text_odd WHERE db = OLD.oid;
  DELETE FROM text_indexed WHERE db = OLD.oid;
END;
PRAGMA user_version = 4;
)sql";

// Turns the (unmounted) volume file at `path` into a volume of format 4; false when SQLite
// refused a step.
inline bool WriteAsFormatFour(const QString& path) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK &&
              sqlite3_exec(db, kFormatFourTriggers, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}
