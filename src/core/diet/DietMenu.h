#pragma once
// Saving diet entries as a menu: a usual breakfast, once logged, becomes one pick next time.
// The entries become the menu's members (foods and recipes, each with the amounts and the
// quantity it was logged with), and the menu's amounts are their totals, as the menu dialog
// keeps them.

#include <QString>
#include <vector>

class CDietDb;
class CDietEntry;

enum class SaveAsMenuResult {
    Saved,
    NoEntries,   // nothing chosen
    HoldsAMenu,  // a member cannot itself be a menu
    NoCategory,  // no menu category of that id
    NoName,      // the name is empty once trimmed
    NameTaken,   // a menu of that name is in the category
    CannotWrite, // storage failed; nothing was written
};

// Writes a new menu named `name` (trimmed; cut as a row keeps names) in the menu category
// `categoryId`, with one member per entry, in one transaction. Every refusal and failure is
// said through the prompt layer, with the menu dialog's words where it has them ("Please
// enter menu name", "Menu '%s' already exists in category '%s'."), and leaves the Menus
// database as it was. `menuPosition` receives the new menu row's position when it is saved.
SaveAsMenuResult SaveEntriesAsMenu(CDietDb& db, const std::vector<CDietEntry>& entries,
                                   qint32 categoryId, const QString& name,
                                   int* menuPosition = nullptr);

// The same in the menu category named `categoryName` (trimmed), which is made first when no
// category has that name, so that the first menu of a new user has somewhere to go. Nothing
// is made when the entries or the name would be refused; an empty category name is "There
// is no category selected.".
SaveAsMenuResult SaveEntriesAsMenuIn(CDietDb& db, const std::vector<CDietEntry>& entries,
                                     const QString& categoryName, const QString& name,
                                     int* menuPosition = nullptr);
