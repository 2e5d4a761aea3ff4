#pragma once
// The reference layout the benchmarks set the volume against: a plain SQLite file of typed
// tables holding the same records, one table per record kind (foods, menus, recipes,
// exlib, categories, nutrient_names, diet, weight, exercises), one column per property
// (c0, c1, ... with the property's SQL type), one row per record, and the indexes a
// program of its own would keep: the date of the logs, (category, name, type) of the foods,
// the parent of menu and recipe rows, the kind and name of the categories.

#include <QString>

class CDietDb;

// Writes that file from the open databases of `db` (the shared ones and a profile's),
// unless `file` exists already. False, with a reason in `error`, when it could not.
bool WriteTypedReference(CDietDb& db, const QString& file, QString* error = nullptr);
