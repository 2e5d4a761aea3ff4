// kelvra_screenshots: runs the program's own windows off screen and saves a picture of each
// view and dialog into a folder (scripts/screenshots passes docs/screenshots).
//
//     kelvra_screenshots <output folder> [shot name ...]
//
// The volume lives in a temporary folder, and the settings and data folders of the process
// point into it, so the user's files are never touched. To add a picture, add a row to
// Shots(): a file name and a function that prepares the window and returns the widget to
// grab.

#include "core/app/CommandBars.h"
#include "core/app/CommandIds.h"
#include "core/app/KelvraDietDoc.h"
#include "core/app/StartupSettings.h"
#include "core/base/Prompt.h"
#include "core/db/SettingsStore.h"
#include "core/diet/DietItem.h"
#include "core/diet/DietLog.h"
#include "core/exercise/ExerciseCalc.h"
#include "core/exercise/ExerciseLog.h"
#include "core/exercise/ExercisesViewSettings.h"
#include "core/exercise/ExlibStore.h"
#include "core/exercise/ExlibViewSettings.h"
#include "core/foods/CategoriesStore.h"
#include "core/foods/FoodsStore.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/foods/Units.h"
#include "core/menus/ItemRowCommands.h"
#include "core/menus/ItemRowStore.h"
#include "core/menus/RecipeRecord.h"
#include "core/profile/ProfileStore.h"
#include "core/storage/VolumePath.h"
#include "core/weight/WeightLog.h"
#include "gui/diet/DietMoveDlg.h"
#include "gui/diet/SaveAsMenuDlg.h"
#include "gui/exercise/ExerciseDlg.h"
#include "gui/exercise/ExercisesMainView.h"
#include "gui/exercise/ExlibDlg.h"
#include "gui/exercise/ExlibMainView.h"
#include "gui/foods/AddFoodDlg.h"
#include "gui/foods/ExportOptionsDlg.h"
#include "gui/foods/FindFoodDlg.h"
#include "gui/foods/FoodDlg.h"
#include "gui/foods/FoodsMainView.h"
#include "gui/foods/FoodsPrefsDlg.h"
#include "gui/foods/ImportOptionsDlg.h"
#include "gui/foods/SelectCategoryDlg.h"
#include "gui/frame/DietFrame.h"
#include "gui/frame/FrameCommands.h"
#include "gui/menus/ItemRowsMainView.h"
#include "gui/menus/MenuDlg.h"
#include "gui/menus/RecipeDlg.h"
#include "gui/profile/BmiDlg.h"
#include "gui/profile/ProfileDlg.h"
#include "gui/profile/TargetsDlg.h"
#include "gui/profile/UserInfoDlg.h"
#include "gui/profile/UserPrefsDlg.h"
#include "gui/reports/PurgeDlg.h"
#include "gui/reports/ReportDlg.h"
#include "gui/trends/TrendsWindow.h"
#include "gui/weight/WeightEditDlg.h"
#include "gui/weight/WeightMainView.h"
#include "gui/widgets/ColorDlg.h"
#include "gui/widgets/FrameView.h"
#include "gui/widgets/ProgressWnd.h"
#include "gui/widgets/Translations.h"
#include "support/ScriptedPrompt.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <type_traits>

namespace {

// What the shots share: the document on the temporary volume and the main window.
struct ShotContext {
    // Borrowed, like `frame` below: main holds both in unique_ptrs and deletes the frame before
    // the document. A shot may change what they hold but must not delete them.
    CKelvraDietDoc* doc = nullptr;
    CDietFrame* frame = nullptr;
    // Dialogs made by a shot live until the next shot.
    std::unique_ptr<QWidget> dialog;
};

// One row of the table in Shots(). main calls `prepare` for each row in table order, also for rows
// whose picture was not asked for, because later rows build on the data, units and open tabs that
// earlier ones leave behind.
struct Shot {
    // Also the name that main compares with the shot names on the command line, as a whole and
    // with upper and lower case kept apart.
    const char* file; // without ".png"
    // Returns the widget to grab, or null when the shot has nothing to show, which main reports
    // and counts as a failure. The pointer is borrowed: it is the frame, one of the frame's menus,
    // or the widget held in ShotContext::dialog.
    std::function<QWidget*(ShotContext&)> prepare;
};

// The frame after a sequence of commands.
std::function<QWidget*(ShotContext&)> FrameAfter(std::initializer_list<int> commands) {
    // The array behind an initializer_list ends with the expression that made it, while the
    // returned function runs much later from the table. The commands are therefore copied into a
    // vector that the closure owns.
    const std::vector<int> list(commands);
    return [list](ShotContext& context) -> QWidget* {
        // The commands run in the given order on whatever state the shot before left.
        // `{CmdExercisesTab, CmdExlibOpen}` thus switches to the exercises tab before it opens the
        // library.
        for (int command : list)
            context.frame->OnCommand(command);
        return context.frame;
    };
}

// A menu of the frame's menu bar, opened, after a sequence of commands.
std::function<QWidget*(ShotContext&)> MenuAfter(std::initializer_list<int> commands,
                                                const QString& title) {
    // Copied for the same reason as in FrameAfter: the closure outlives the initializer_list.
    const std::vector<int> list(commands);
    return [list, title](ShotContext& context) -> QWidget* {
        for (int command : list)
            context.frame->OnCommand(command);
        // The title must equal the action's text exactly, including the "&" of the shortcut and in
        // the language in use. The callers therefore pass the result of
        // QCoreApplication::translate and not the plain English word.
        for (QAction* action : context.frame->menuBar()->actions()) {
            if (action->text() == title && action->menu()) {
                // The menu is still closed here, as main shows it later. Its commands are updated
                // after the tab switch above, and it gets its size, before the picture is taken.
                context.frame->UpdateCommands();
                action->menu()->adjustSize();
                return action->menu();
            }
        }
        // No menu has this title, so main reports "nothing to show" instead of saving a wrong
        // picture.
        return nullptr;
    };
}

// Builds a dialog with the frame as its first constructor argument and keeps it in
// `context.dialog`. The arguments are forwarded unchanged, so a constructor that takes a reference
// binds to the caller's own object. Such an object has to live as long as the dialog, that is
// until a later shot replaces it; this is why several callers pass statics.
template <class Dialog, class... Args> QWidget* ShowDialog(ShotContext& context, Args&&... args) {
    // The new dialog is complete before the assignment deletes the previous one, so for a moment
    // both exist.
    context.dialog = std::make_unique<Dialog>(context.frame, std::forward<Args>(args)...);
    return context.dialog.get();
}

// A profile with a name, a weight goal and a diet type, for the profile dialogs.
CUserProfile& SampleProfile() {
    // Built once, on the first call, which main makes when it saves the start-up profile. The
    // profile dialogs all receive this one object by reference, so a change made through one of
    // them would show in those after it.
    static CUserProfile profile = [] {
        CUserProfile p;
        p.SetName(QStringLiteral("Anna"));
        p.SetHeightUnit(HeightCentimeters);
        p.SetHeight(168);
        p.SetActivityLevel(ActivityModerate);
        p.SetWeightUnit(WeightKilograms);
        p.SetStartWeight(82);
        p.SetGoalWeight(70);
        p.SetWeeklyRate(0.5);
        // The 12 is the difference between the start weight of 82 and the goal of 70, and 0.5
        // repeats the weekly rate, which makes 24 weeks. Change the weights, the rate and this
        // line together, or the dialogs show a goal that does not match its date.
        p.SetGoalDate(GoalDateForRate(p.GetStartDate(), 12, 0.5));
        p.SetDietType(DietPyramid);
        return p;
    }();
    return profile;
}

// The profile list with a few profiles in the volume; the open profile stays open.
QWidget* ShowProfileList(ShotContext& context) {
    // Static because it is passed on as an lvalue to a dialog that outlives this call.
    static QString chosen;
    CDietDb* db = context.doc->Db();
    if (!db)
        return nullptr;
    // Opens each profile's databases in turn and saves a record that has only a name. "Anna" is
    // among them, so her stored settings lose the goals that main saved from SampleProfile(). A
    // profile that does not open is left out of the list.
    for (const char* name : {"Anna", "bob", "Carla", "Dieter"}) {
        CUserProfile profile;
        profile.SetName(QLatin1String(name));
        if (db->Profiles().OpenProfileDatabases(profile.GetName(), false))
            db->Settings().Save(profile);
    }
    // The loop leaves the last opened profile current in the storage. It is closed and the
    // document's own profile opened again, otherwise later shots would write their entries into
    // the wrong profile. With no profile in the document, none is open afterwards and
    // SampleDietDay opens one.
    db->Profiles().CloseProfileDatabases();
    if (!context.doc->ProfileName().isEmpty())
        context.doc->OpenProfile(context.doc->ProfileName());
    return ShowDialog<CProfileDlg>(context, context.doc, chosen);
}

// A few food categories with foods of weighted and single servings, for the foods shots.
// Returns the category id of "Fruit".
qint32 SampleFoods(ShotContext& context) {
    // Serves as result and as "already written" mark: -1 means that the foods are still to be
    // written. Without storage the function returns that same -1, so a caller can't take the
    // result for a valid id before it has checked the database.
    static qint32 fruit = -1;
    CDietDb* db = context.doc->Db();
    if (!db || fruit >= 0)
        return fruit;
    struct Food {
        const char* category;
        const char* name;
        const char* type;
        // energy, protein, lipid, carbohydrate, fibre (per 100 g or per serving)
        double values[5];
        // Serving names with their weights in grams. The "bowl" of the homemade fruit salad has
        // the weight 0: its five values count per serving, not per 100 g.
        std::vector<std::pair<const char*, double>> servings;
    };
    const Food foods[] = {
        {"Fruit",
         "Apple",
         "raw, with skin",
         {52, 0.26, 0.17, 13.81, 2.4},
         {{"medium", 182}, {"cup", 125}, {"slice", 28}}},
        {"Fruit", "Apple", "dried", {243, 0.93, 0.32, 65.89, 8.7}, {{"cup", 86}, {"ring", 6.4}}},
        {"Fruit",
         "Banana",
         "raw",
         {89, 1.09, 0.33, 22.84, 2.6},
         {{"medium", 118}, {"large", 136}, {"cup, sliced", 150}}},
        {"Fruit", "Orange", "navel", {49, 0.91, 0.15, 12.54, 2.2}, {{"fruit", 140}}},
        {"Fruit", "Strawberries", "raw", {32, 0.67, 0.3, 7.68, 2.0}, {{"cup", 152}, {"piece", 12}}},
        {"Fruit", "Fruit salad", "homemade", {120, 1.2, 0.4, 29.0, 3.1}, {{"bowl", 0}}},
        {"Dairy",
         "Milk",
         "whole, 3.25%",
         {61, 3.15, 3.25, 4.8, 0},
         {{"cup", 244}, {"fl oz", 30.5}}},
        {"Dairy", "Yogurt", "plain, low fat", {63, 5.25, 1.55, 7.04, 0}, {{"cup", 245}}},
        {"Dairy", "Cheddar", "sharp", {403, 24.9, 33.14, 1.28, 0}, {{"oz", 28.35}, {"slice", 21}}},
        {"Vegetables",
         "Carrot",
         "raw",
         {41, 0.93, 0.24, 9.58, 2.8},
         {{"medium", 61}, {"cup", 128}}},
        {"Vegetables", "Broccoli", "boiled", {35, 2.38, 0.41, 7.18, 3.3}, {{"cup", 156}}},
        {"Bread & cereals", "Bread", "whole wheat", {247, 13, 3.4, 41, 7}, {{"slice", 32}}},
        {"Bread & cereals", "Oatmeal", "cooked", {71, 2.54, 1.52, 12.0, 1.7}, {{"cup", 234}}},
    };
    // Gives the id of a food category and adds the category on first use. The lookup keeps the
    // five "Fruit" rows from making five categories. For a new one the id is read from the record
    // after AddOrUpdateCategory, so that call has to come first.
    auto categoryId = [db](const char* name) {
        const QString text = QString::fromLatin1(name);
        const int pos = db->Categories().PositionByName(CategoryKind::Foods, text);
        if (pos >= 0)
            return db->Categories().IdAt(pos);
        CCategoryRecord record;
        record.SetName(text);
        db->Categories().AddOrUpdateCategory(CategoryKind::Foods, record);
        return record.GetId();
    };
    for (const Food& f : foods) {
        CFoodRecord food;
        food.SetCategoryId(categoryId(f.category));
        food.SetName(QString::fromLatin1(f.name));
        food.SetType(QString::fromLatin1(f.type));
        // The loop index is used directly as the nutrient slot, so the order of Food::values has
        // to follow the first five slots. SampleDietDay, which also fills slots further on, goes
        // through a table of slots instead.
        for (int i = 0; i < 5; ++i)
            food.SetNutrientValue(i, f.values[i]);
        for (int k = 0; k < int(f.servings.size()); ++k) {
            food.SetServingName(k, QString::fromLatin1(f.servings[size_t(k)].first));
            food.SetServingWeight(k, f.servings[size_t(k)].second);
        }
        // The -1 stands where the position of an existing record would go. The samples in this
        // tool are all written this way, as new records.
        db->Foods().WriteFood(-1, food);
    }
    // As the document names energy once a profile is open (this volume may have none).
    db->NutrientNames().EnergyNameUpdate(
        EnergyUnitName(context.doc->UserProfile().GetEnergyUnit()));
    // Set last, when the foods are stored; from here on the function returns at its top. The
    // category exists by now, so this call just looks up its id.
    fruit = categoryId("Fruit");
    return fruit;
}

// The foods tab with the sample foods, the Fruit category's Apple chosen.
QWidget* ShowFoodsView(ShotContext& context) {
    SampleFoods(context);
    // Closing first means that the foods tab opens anew, whatever an earlier shot left in it, and
    // so after the sample foods were written.
    context.frame->OnCommand(CmdCloseDatabases);
    context.frame->OnCommand(CmdFoodsOpen);
    // With another view in front, the cast gives null and the frame is pictured as it stands; that
    // does not count as a failure.
    if (auto* view = qobject_cast<CFoodsMainView*>(context.frame->ActiveView())) {
        // Just the category is named. The food name and type stay empty, and the refill follows at
        // once so that the lists are filled when the picture is taken.
        view->RefreshView(QStringLiteral("Fruit"), QString(), QString(), false);
        view->RefillNow();
    }
    return context.frame;
}

// The food dialog on the sample apple, on tab `tab`.
QWidget* ShowFoodDialog(ShotContext& context, int tab) {
    const qint32 fruit = SampleFoods(context);
    CDietDb* db = context.doc->Db();
    if (!db)
        return nullptr;
    // The type is part of the search because the sample has two foods called "Apple" in this
    // category, one raw and one dried.
    const int pos =
        db->Foods().FoodPosition(fruit, QStringLiteral("Apple"), QStringLiteral("raw, with skin"));
    CategoryList categories;
    db->Categories().BuildCategoryList(CategoryKind::Foods, categories);
    // ShowDialog returns a plain QWidget pointer. The cast is valid because the object was made as
    // a CFoodDlg in this same statement. The dialog is given the category's index in the list just
    // built, not its id, hence IndexOfId.
    auto* dlg = static_cast<CFoodDlg*>(
        ShowDialog<CFoodDlg>(context, context.doc, context.doc->FoodSettings(),
                             categories.IndexOfId(fruit), pos, QString()));
    dlg->SetTab(tab);
    return dlg;
}

// --- The diet tab ---------------------------------------------------------------------

// The day the diet shots show.
const QDate kDietShotDay(2024, 5, 14);

// A profile with targets and a day of breakfast and lunch; the profile "Anna" is opened for
// it when the document has none. Gives false when there is no storage.
bool SampleDietDay(ShotContext& context) {
    // The day is written once per run. The test for storage comes before the test of this mark, so
    // a missing database gives false in either case.
    static bool done = false;
    CKelvraDietDoc* doc = context.doc;
    CDietDb* db = doc->Db();
    if (!db)
        return false;
    if (done)
        return true;
    // A profile has to be open before diet entries are written. Its databases are made and its
    // settings saved first, so that the document finds them when it opens the profile by name.
    if (!db->Profiles().IsProfileOpen()) {
        CUserProfile profile;
        profile.SetName(QStringLiteral("Anna"));
        if (!db->Profiles().OpenProfileDatabases(profile.GetName(), false))
            return false;
        db->Settings().Save(profile);
        if (!doc->OpenProfile(profile.GetName()))
            return false;
    }
    CUserProfile& profile = doc->UserProfile();
    // Pairs of nutrient slot and daily target. Both are held as double to fit one array, so the
    // slot is cast back to int below.
    const double targets[][2] = {
        {NutrientIndex::Energy, 2000},          {NutrientIndex::Protein, 75},
        {NutrientIndex::TotalLipid, 67},        {NutrientIndex::Carbohydrate, 250},
        {NutrientIndex::TotalDietaryFiber, 25}, {NutrientIndex::Sugar, 42},
        {NutrientIndex::Calcium, 1000},         {NutrientIndex::VitaminC, 75}};
    for (const auto& target : targets)
        profile.SetTarget(int(target[0]), target[1]);
    // 13:00 lies after the last entry of the day, the salad at 12:35.
    profile.SetCurrentDate(QDateTime(kDietShotDay, QTime(13, 0)));

    CCategoryRecord category;
    category.SetName(QStringLiteral("Breakfast foods"));
    db->Categories().AddOrUpdateCategory(CategoryKind::Foods, category);

    // The values are those of the amount eaten, not of one serving. The half cup of milk has 74
    // kcal: 61 kcal per 100 g in SampleFoods makes about 149 for a cup of 244 g, and half of that
    // is 74.
    struct Entry {
        int hour, minute, meal, kind;
        const char *name, *type, *serving;
        double quantity;
        // energy, protein, lipid, carbohydrate, fibre, sugar, calcium, vitamin C
        double values[8];
    };
    // clang-format off
    const Entry entries[] = {
        {7, 30, Meal::Breakfast, ItemKind::Food, "Oatmeal", "cooked", "cup", 1,
         {166, 5.9, 3.6, 28, 4, 0.6, 21, 0}},
        {7, 30, Meal::Breakfast, ItemKind::Food, "Milk", "whole, 3.25%", "cup", 0.5,
         {74, 3.8, 4, 5.9, 0, 6.2, 138, 0}},
        {7, 35, Meal::Breakfast, ItemKind::Food, "Banana", "raw", "medium", 1,
         {105, 1.3, 0.4, 27, 3.1, 14.4, 6, 10.3}},
        {7, 40, Meal::Breakfast, ItemKind::Food, "Orange juice", "fresh", "cup", 1,
         {112, 1.7, 0.5, 25.8, 0.5, 20.8, 27, 124}},
        {10, 15, Meal::MorningSnack, ItemKind::Food, "Apple", "raw, with skin", "medium", 1,
         {95, 0.5, 0.3, 25, 4.4, 18.9, 11, 8.4}},
        {12, 30, Meal::Lunch, ItemKind::Menu, "Club sandwich lunch", "", "1 serving", 1,
         {590, 31, 24, 58, 4.2, 9, 180, 6}},
        {12, 35, Meal::Lunch, ItemKind::Recipe, "Caesar salad", "", "bowl", 1.5,
         {330, 9.5, 26, 14, 3.5, 3, 160, 20}},
    };
    // clang-format on
    for (const Entry& e : entries) {
        CDietEntry entry;
        entry.SetDateTime(kDietShotDay, QTime(e.hour, e.minute));
        entry.SetMeal(e.meal);
        entry.SetItemKind(e.kind);
        // Entries of kind Food are filed under the one category made above; menus and recipes get
        // an empty category name.
        entry.SetCategoryName(e.kind == ItemKind::Food ? category.GetName() : QString());
        entry.SetName(QString::fromLatin1(e.name));
        entry.SetType(QString::fromLatin1(e.type));
        // Runs in step with Entry::values: value i goes to slots[i]. Adding a nutrient means
        // extending this table, the array in Entry, each row and the loop limit of 8 together.
        const int slots[] = {NutrientIndex::Energy,
                             NutrientIndex::Protein,
                             NutrientIndex::TotalLipid,
                             NutrientIndex::Carbohydrate,
                             NutrientIndex::TotalDietaryFiber,
                             NutrientIndex::Sugar,
                             NutrientIndex::Calcium,
                             NutrientIndex::VitaminC};
        for (int i = 0; i < 8; ++i)
            entry.SetNutrientValue(slots[i], e.values[i]);
        entry.SetServingName(QString::fromLatin1(e.serving));
        entry.SetQuantity(e.quantity);
        db->DietLog().WriteDietEntry(-1, entry);
    }

    // Columns as a user widens them on a desktop screen.
    DietViewSettings& settings = doc->DietSettings();
    settings.m_columnWidths[0] = 190;
    settings.m_columnWidths[1] = 110;
    // The first two columns have widths of their own; all the others share one.
    for (int slot = 2; slot < DietViewSettings::ColumnSlots; ++slot)
        settings.m_columnWidths[size_t(slot)] = 96;
    settings.m_selectedMealTab = AllMealsTab;
    // Set at the very end. The returns with false lie before the first diet entry is written, so a
    // later call can try again without doubling the day.
    done = true;
    return true;
}

// The diet tab showing the sample day.
QWidget* ShowDietDay(ShotContext& context) {
    if (!SampleDietDay(context))
        return nullptr;
    // Closes the database and library tabs that an earlier shot may have left open, so that the
    // diet tab looks the same wherever the shot stands in the table.
    context.frame->OnCommand(CmdCloseDatabases);
    context.frame->OnCommand(CmdCloseExlib);
    context.frame->OnCommand(CmdDietTab);
    // IFrameView is reached with dynamic_cast, which needs no Qt class information, so this works
    // for any view that implements it. The refresh is needed because the sample entries went
    // straight into the log and not through the view.
    if (auto* view = dynamic_cast<IFrameView*>(context.frame->ActiveView()))
        view->Refresh();
    context.frame->UpdateTitle();
    return context.frame;
}

// A dark desktop palette, as a user's dark theme gives it.
QPalette DarkPalette() {
    // Colour roles that are not set below keep the values of a default palette. Setting a colour
    // by role alone applies it to the active, inactive and disabled states together, so disabled
    // text looks the same as normal text here.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(45, 45, 48));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(30, 30, 32));
    palette.setColor(QPalette::AlternateBase, QColor(40, 40, 44));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    palette.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    palette.setColor(QPalette::Button, QColor(55, 55, 60));
    palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    palette.setColor(QPalette::Highlight, QColor(60, 110, 180));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// The sample day in the main window under a dark palette.
QWidget* ShowDietDayDark(ShotContext& context) {
    QWidget* frame = ShowDietDay(context);
    // Child widgets inherit the palette of the frame, so this one call darkens the views inside it
    // as well.
    if (frame)
        frame->setPalette(DarkPalette());
    return frame;
}

// The add-food dialog editing the sample day's first entry.
QWidget* ShowAddFood(ShotContext& context) {
    AddFoodResult start;
    if (!SampleDietDay(context))
        return nullptr;
    CDietLog& store = context.doc->Db()->DietLog();
    // The day list holds short summaries. The full entry is read from the log by the position that
    // the summary carries.
    const DietDayList day = store.ReadDietDay(kDietShotDay, AllMeals);
    CDietEntry entry;
    if (day.empty() || !store.ReadDietEntry(day.front().position, entry))
        return nullptr;
    // The dialog's starting state is copied from the logged entry, so that item, kind, quantity
    // and time agree with each other as they do when a user edits that entry.
    ItemFromEntry(context.doc->Db()->Categories(), entry, start.item);
    start.kind = ItemFlagsFromKind(entry.GetItemKind());
    start.itemPosition = 0;
    start.quantity = entry.GetQuantity();
    start.time = entry.GetTime();
    QWidget* dlg = ShowDialog<CAddFoodDlg>(context, context.doc, context.doc->FoodSettings(),
                                           start.kind, start);
    // A fixed size, so that the picture does not depend on the size the dialog would choose for
    // itself.
    dlg->resize(440, 600);
    return dlg;
}

// Needs no sample data: the dialog is shown with a fixed time and meal. Both are static because
// they are passed as lvalues to a dialog that outlives the call.
QWidget* ShowDietMove(ShotContext& context) {
    static QDateTime when(kDietShotDay, QTime(12, 30));
    static int meal = Meal::Lunch;
    return ShowDialog<CDietMoveDlg>(context, when, meal);
}

// Edit > Save as menu... on the sample day's breakfast.
QWidget* ShowSaveAsMenu(ShotContext& context) {
    if (!SampleDietDay(context))
        return nullptr;
    CDietLog& store = context.doc->Db()->DietLog();
    // Collects the full entries behind the breakfast summaries, four of the seven sample entries.
    // One that can't be read is left out, and an empty list gives no picture.
    std::vector<CDietEntry> entries;
    for (const auto& summary : store.ReadDietDay(kDietShotDay, Meal::Breakfast)) {
        CDietEntry entry;
        if (store.ReadDietEntry(summary.position, entry))
            entries.push_back(entry);
    }
    if (entries.empty())
        return nullptr;
    // The entries are moved on, so the local vector must not be used after this line.
    return ShowDialog<CSaveAsMenuDlg>(context, *context.doc->Db(), std::move(entries));
}

// --- Weight ---------------------------------------------------------------------------

const QDate kWeightShotDay(2024, 5, 31);

// The weight tab, its profile set to a target from 84 to 76 kg.
CWeightMainView* ShowWeightTab(ShotContext& context) {
    // The profile is filled again on each call and not just once, because other shots change it or
    // open it anew. The numbers are in kilograms and centimetres even when the shot displays
    // pounds or stones.
    CUserProfile& profile = context.doc->UserProfile();
    profile.SetStartDate(QDate(2024, 5, 1));
    profile.SetStartWeight(84.0);
    // Fits the other numbers: from 84 to 76 kg is 8 kg, at 0.5 kg a week 16 weeks or 112 days, and
    // 112 days after 1 May 2024 is 21 August. Change them together.
    profile.SetGoalDate(QDate(2024, 8, 21));
    profile.SetGoalWeight(76.0);
    profile.SetWeeklyRate(0.5);
    profile.SetHeight(168.0);
    profile.SetDecimalPlaces(1);
    profile.SetCurrentDate(QDateTime(kWeightShotDay, QTime(8, 0)));
    context.frame->OnCommand(CmdCloseDatabases);
    context.frame->OnCommand(CmdCloseExlib);
    context.frame->OnCommand(CmdWeightTab);
    // Null when the command did not bring the weight view to the front; the callers check for
    // that.
    return qobject_cast<CWeightMainView*>(context.frame->ActiveView());
}

// May's weights, typed in one by one through "Add weight..." as a user would.
bool SampleWeightMonth(ShotContext& context) {
    static bool done = false;
    if (done)
        return true;
    // The loop below types kilograms and centimetres into the dialog, so the units have to be set
    // before the first dialog opens.
    context.doc->UserProfile().SetWeightUnit(WeightKilograms);
    context.doc->UserProfile().SetHeightUnit(HeightCentimeters);
    // The columns keep the widths they start with, as nobody widened them yet.
    CWeightMainView* view = ShowWeightTab(context);
    if (!view)
        return false;
    view->Refresh();
    for (int day = 1; day <= 31; ++day) {
        // Falls by 0.08 kg a day, with a swing of 0 to 0.60 kg on top that repeats every five
        // days. Day 1 gives 84 - 0.08 + 2 * 0.15 = 84.22, day 5 gives 84 - 0.40 + 0 = 83.60 and
        // day 31 gives 84 - 2.48 + 0.30 = 81.82.
        const double kg = 84.0 - 0.08 * day + ((day * 7) % 5) * 0.15;
        view->SetCurrentDate(QDateTime(QDate(2024, 5, day), QTime(7, 30)));
        // Has to be queued before the command below. OnCommand opens the dialog modally and does
        // not return until it is closed, so the timer fires inside the dialog's own event loop,
        // fills in the fields and presses OK. Queued afterwards, it would not run while the dialog
        // waits. Weight and day are captured by value, as the call comes later.
        QTimer::singleShot(0, view, [kg, day] {
            auto* dlg = qobject_cast<CWeightEditDlg*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            dlg->WeightField()->setText(QString::number(kg, 'f', 2));
            // True on days 1, 8, 15, 22 and 29. The integer division then gives waists of 92, 91,
            // 90, 89 and 88; body fat stays the same on all five days.
            if (day % 7 == 1) {
                dlg->MeasurementField(MeasurementSlot::Waist)
                    ->setText(QString::number(92 - day / 7));
                dlg->MeasurementField(MeasurementSlot::BodyFat)->setText(QStringLiteral("27.5"));
            }
            // The button is found by its object name, so the name in the dialog and the one here
            // must stay the same.
            dlg->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        view->OnCommand(CmdAddWeight);
    }
    view->SetCurrentDate(QDateTime(kWeightShotDay, QTime(8, 0)));
    // The dialogs give no result back here, so the number of stored records tells whether the 31
    // days were accepted. With fewer, the weight shots that rely on this month return null.
    done = context.doc->Db()->WeightLog().WeightRecordCount() >= 31;
    return done;
}

// The weight tab over a period, in the given units.
std::function<QWidget*(ShotContext&)> WeightTabShot(int period, int weightUnit, int heightUnit) {
    // Captures the three numbers by value, since the closure is kept in the shot table long after
    // this function has returned.
    return [=](ShotContext& context) -> QWidget* {
        if (!SampleWeightMonth(context))
            return nullptr;
        // The units are set after the sample month, which switches to kilograms and centimetres
        // when it is first written, and before the view is refreshed, so that it shows the units
        // of this shot.
        CUserProfile& profile = context.doc->UserProfile();
        profile.SetWeightUnit(weightUnit);
        profile.SetHeightUnit(heightUnit);
        CWeightMainView* view = ShowWeightTab(context);
        if (!view)
            return nullptr;
        view->Refresh();
        // Selecting an entry from code does not make a combo box emit `activated`, which Qt keeps
        // for choices by the user. The signal is therefore emitted by hand, so that whatever is
        // connected to it runs. The period serves as the list index, so the constants have to
        // follow the order of the list.
        view->PeriodList()->setCurrentIndex(period);
        Q_EMIT view->PeriodList()->activated(period);
        context.frame->UpdateTitle();
        return context.frame;
    };
}

// Shows the stored weight entry at position 0. The profile still has the units of the weight shot
// before it, in the present table stones and pounds; moving the row changes the picture.
QWidget* ShowWeightEdit(ShotContext& context) {
    // Static, as the dialog receives it as an lvalue and outlives the call. It is read from the
    // log again each time, so nothing typed earlier stays in it.
    static CWeightEntry entry;
    if (!SampleWeightMonth(context))
        return nullptr;
    CWeightLog& store = context.doc->Db()->WeightLog();
    if (!store.ReadWeightEntry(0, entry))
        return nullptr;
    // The entries were added at the time of the run; the picture shows a fixed one.
    entry.SetDateTime(entry.GetDate(), QTime(7, 30, 0));
    return ShowDialog<CWeightEditDlg>(context, context.doc->UserProfile(), entry);
}

QWidget* ShowBmi(ShotContext& context) {
    if (!SampleWeightMonth(context))
        return nullptr;
    // The weight shot before may have left another unit. The height unit is not touched and stays
    // as that shot set it.
    context.doc->UserProfile().SetWeightUnit(WeightKilograms);
    QWidget* dlg =
        ShowDialog<CBmiDlg>(context, context.doc, QDateTime(kWeightShotDay, QTime(8, 0)));
    dlg->resize(340, 460);
    return dlg;
}

// --- The exercise tabs -------------------------------------------------------------------

// A small exercise library and a week of exercises ending on the diet shots' day, with the
// energy of each entry computed as the exercise dialog computes it (at the profile's start
// weight), and some more meals so that several days go above the energy target.
bool SampleExerciseWeek(ShotContext& context) {
    static bool done = false;
    // Comes first because it also makes sure that a profile is open; the exercises and dinners
    // below go into that profile's logs.
    if (!SampleDietDay(context))
        return false;
    if (done)
        return true;
    CKelvraDietDoc* doc = context.doc;
    CDietDb* db = doc->Db();
    // Adds without looking for an existing category, unlike the helper in SampleFoods. That
    // suffices because the three names differ and this part runs once.
    auto categoryId = [db](const char* name) {
        CCategoryRecord record;
        record.SetName(QString::fromLatin1(name));
        db->Categories().AddOrUpdateCategory(CategoryKind::Exercises, record);
        return record.GetId();
    };
    const qint32 sports = categoryId("Sports");
    const qint32 fitness = categoryId("Fitness");
    const qint32 home = categoryId("At home");
    // An exercise gives its energy either as kcal per minute or as a MET value. In each row one of
    // the two is set and the other is 0.
    struct Library {
        qint32 category;
        const char *name, *type;
        double kcalPerMinute, met;
    };
    const Library library[] = {
        {sports, "Running", "fast, 12 km/h", 11.0, 0}, {sports, "Running", "jogging", 0, 7.0},
        {sports, "Cycling", "leisure", 0, 4.0},        {sports, "Cycling", "racing", 12.0, 0},
        {sports, "Swimming", "crawl", 0, 8.3},         {fitness, "Yoga", "hatha", 0, 2.5},
        {fitness, "Walking", "brisk", 5.0, 0},         {home, "Gardening", "digging", 0, 3.8},
    };
    // Keeps the written exercises in the order of the table, because the log below refers to them
    // by index.
    std::vector<CExlibRecord> records;
    for (const Library& l : library) {
        CExlibRecord exercise;
        exercise.SetCategoryId(l.category);
        exercise.SetName(QString::fromLatin1(l.name));
        exercise.SetType(QString::fromLatin1(l.type));
        exercise.SetEnergyPerMinute(l.kcalPerMinute);
        exercise.SetMet(l.met);
        db->Exlib().WriteExlibRecord(-1, exercise);
        records.push_back(exercise);
    }
    const char* const categoryNames[] = {"Sports", "Fitness", "At home"};
    // Turns a category id back into the name that a log entry stores. An id that is neither sports
    // nor fitness counts as "At home", so a fourth category needs a branch of its own.
    auto categoryName = [&](qint32 id) {
        return QString::fromLatin1(id == sports    ? categoryNames[0]
                                   : id == fitness ? categoryNames[1]
                                                   : categoryNames[2]);
    };
    // `daysBefore` counts back from the shown day and `exercise` is an index into `library`. The
    // row {6, 7, 0, 1, 30} is 8 May 2024 at 07:00, jogging for 30 minutes. Reordering the library
    // changes what was logged.
    struct Logged {
        int daysBefore, hour, minute, exercise, minutes;
    };
    const Logged log[] = {{6, 7, 0, 1, 30},  {5, 18, 30, 2, 60}, {3, 10, 0, 4, 45},
                          {3, 15, 0, 7, 90}, {2, 11, 0, 6, 40},  {1, 19, 0, 5, 60},
                          {0, 7, 15, 0, 25}, {0, 18, 0, 3, 20}};
    // Read from the document's profile at this moment. With the present table the weight shots
    // have run before and set it to 84 kg; moving the exercise rows ahead of them would change the
    // computed energies.
    const double weight = doc->UserProfile().GetStartWeight();
    for (const Logged& l : log) {
        const CExlibRecord& exercise = records[size_t(l.exercise)];
        CExerciseEntry entry;
        entry.SetDateTime(kDietShotDay.addDays(-l.daysBefore), QTime(l.hour, l.minute));
        entry.SetCategoryName(categoryName(exercise.GetCategoryId()));
        entry.SetName(exercise.GetName());
        entry.SetType(exercise.GetType());
        entry.SetDuration(l.minutes);
        // The fraction of a kilocalorie is cut off, not rounded.
        entry.SetEnergy(TruncateToInt(ExerciseEnergyFor(exercise, {}, l.minutes, weight)));
        db->ExerciseLog().WriteExerciseEntry(-1, entry);
    }
    // A dinner on each day of the week (the shown day already has breakfast and lunch).
    const double dinners[] = {2350, 1900, 1800, 2600, 2450, 2100, 780};
    // Entry k belongs to k - 6 days from the shown day: 2350 falls on 8 May and 780 on 14 May. The
    // shown day already has 1472 kcal, so the dinner brings it to 2252. Against the target of
    // 2000, five of the seven days lie above and two, with 1900 and 1800, below.
    for (int k = 0; k < 7; ++k) {
        CDietEntry entry;
        entry.SetDateTime(kDietShotDay.addDays(k - 6), QTime(19, 30));
        entry.SetMeal(Meal::Dinner);
        entry.SetName(QStringLiteral("Dinner"));
        entry.SetNutrientValue(NutrientIndex::Energy, dinners[k]);
        entry.SetServingName(QStringLiteral("plate"));
        entry.SetQuantity(1);
        db->DietLog().WriteDietEntry(-1, entry);
    }
    ExercisesViewSettings& settings = doc->ExercisesSettings();
    settings.m_columnWidths[0] = 260;
    settings.m_columnWidths[1] = 90;
    settings.m_columnWidths[2] = 160;
    settings.m_splitterPosition = 420;
    doc->ExlibSettings().m_columnWidths[0] = 200;
    doc->ExlibSettings().m_columnWidths[1] = 160;
    doc->ExlibSettings().m_columnWidths[2] = 130;
    done = true;
    return true;
}

// --- The menus and recipes tabs ---------------------------------------------------------

// Menus of the sample foods and recipes with ingredients, filed as the dialogs file them.
// Gives false when there is no storage.
bool SampleMenusAndRecipes(ShotContext& context) {
    // Like the other samples, written once per run; the mark is set when the last row is stored.
    static bool done = false;
    CDietDb* db = context.doc->Db();
    if (!db)
        return false;
    if (done)
        return true;
    SampleFoods(context);
    // One ingredient, with the values of the whole portion: two slices of bread at 32 g and 247
    // kcal per 100 g make 158 kcal. `recipe` marks a member that is itself a recipe, as the fruit
    // salad in the weekend brunch is. Its 180 kcal are the sum of that recipe's members, 95 + 52 +
    // 33.
    struct Member {
        const char* name;
        const char* type;
        const char* serving;
        double quantity;
        // energy, protein, lipid, carbohydrate, fibre of the portion
        double values[5];
        bool recipe;
    };
    // `recipe` selects the store and the kind of category for the item. Menus leave `instructions`
    // empty, and the text is used for recipes alone.
    struct Item {
        bool recipe;
        const char* category;
        const char* name;
        const char* serving;
        const char* instructions;
        std::vector<Member> members;
    };
    // clang-format off
    const Item items[] = {
        {false, "Breakfasts", "Usual breakfast", "1 serving", "",
         {{"Oatmeal", "cooked", "cup", 1, {166, 5.9, 3.6, 28, 4}, false},
          {"Milk", "whole, 3.25%", "cup", 0.5, {74, 3.8, 4, 5.9, 0}, false},
          {"Banana", "raw", "medium", 1, {105, 1.3, 0.4, 27, 3.1}, false}}},
        {false, "Breakfasts", "Weekend brunch", "1 serving", "",
         {{"Bread", "whole wheat", "slice", 2, {158, 8.3, 2.2, 26.2, 4.5}, false},
          {"Cheddar", "sharp", "slice", 1, {85, 5.2, 7, 0.3, 0}, false},
          {"Fruit salad", "", "bowl", 1, {180, 1.8, 0.6, 43.5, 4.7}, true}}},
        {false, "Lunches", "Light lunch", "1 serving", "",
         {{"Yogurt", "plain, low fat", "cup", 1, {154, 12.9, 3.8, 17.2, 0}, false},
          {"Apple", "raw, with skin", "medium", 1, {95, 0.5, 0.3, 25, 4.4}, false}}},
        {true, "Desserts", "Fruit salad", "bowl", "Cut the fruit into pieces.\nMix and chill for an hour.",
         {{"Apple", "raw, with skin", "medium", 1, {95, 0.5, 0.3, 25, 4.4}, false},
          {"Banana", "raw", "medium", 0.5, {52, 0.6, 0.2, 13.5, 1.5}, false},
          {"Strawberries", "raw", "cup", 0.5, {33, 0.7, 0.1, 5, 1.5}, false}}},
        {true, "Soups", "Vegetable soup", "bowl", "Dice the vegetables.\nSimmer for 25 minutes in stock.",
         {{"Carrot", "raw", "medium", 2, {50, 1.1, 0.3, 11.7, 3.4}, false},
          {"Broccoli", "boiled", "cup", 1, {55, 3.7, 0.6, 11.2, 5.1}, false}}},
    };
    // clang-format on
    auto categoryId = [db](CategoryKind kind, const char* name) {
        // The search is made within one kind, so a menu category and a recipe category are looked
        // up and added separately.
        const QString text = QString::fromLatin1(name);
        const int pos = db->Categories().PositionByName(kind, text);
        if (pos >= 0)
            return db->Categories().IdAt(pos);
        CCategoryRecord record;
        record.SetName(text);
        db->Categories().AddOrUpdateCategory(kind, record);
        return record.GetId();
    };
    for (const Item& item : items) {
        CItemRowStore& store = item.recipe ? db->Recipes() : db->Menus();
        const qint32 category =
            categoryId(item.recipe ? CategoryKind::Recipes : CategoryKind::Menus, item.category);
        // The id is needed before anything is written, because the member rows carry it and are
        // stored ahead of the row of the item itself.
        const qint32 id = AllocateItemRowId(*db, store, category);
        CMenuRecord menu;
        CRecipeRecord recipe;
        // `row` refers to the menu or the recipe record as their common base, without a copy. The
        // cast gives both branches of the conditional a common type. A change through `row`
        // therefore reaches `recipe`, which the instructions below depend on.
        CItemRowRecord& row = item.recipe ? static_cast<CItemRowRecord&>(recipe) : menu;
        for (const Member& m : item.members) {
            CFoodRecord food;
            food.SetName(QString::fromLatin1(m.name));
            food.SetType(QString::fromLatin1(m.type));
            for (int i = 0; i < 5; ++i)
                food.SetNutrientValue(i, m.values[i]);
            food.SetServingName(0, QString::fromLatin1(m.serving));
            // Here the weight field of the first serving carries the quantity and not grams: 0.5
            // for half a cup of milk. MemberRowFromItem gets the member's amount in this way.
            food.SetServingWeight(0, m.quantity);
            MemberRowFromItem(row, id, category, m.recipe ? ItemFlags::Recipe : ItemFlags::Food,
                              food);
            store.WriteRow(-1, row);
        }
        // The totals are taken from the stored member rows, so these have to be written first. For
        // "Light lunch" the energy is 154 + 95 = 249.
        const NutrientSums sums = SumMembers(store, id);
        // The record still holds the last member. It is cleared before it becomes the row of the
        // menu or recipe itself, or that member's data would stay in the fields not set below.
        row.Clear();
        row.SetParentId(category);
        row.SetItemType(store.ItemType());
        row.SetItemId(id);
        row.SetName(QString::fromLatin1(item.name));
        for (int i = 0; i < NutrientCount; ++i)
            row.SetNutrientValue(i, sums[size_t(i)]);
        row.SetServingName(QString::fromLatin1(item.serving));
        // Written to `recipe` directly, as just this type has instructions. It is the object
        // behind `row`, so the text goes out with the next write; set before Clear(), it could be
        // lost.
        if (item.recipe)
            recipe.SetInstructions(QString::fromLatin1(item.instructions));
        store.WriteRow(-1, row);
    }
    // Columns as a user widens them on a desktop screen.
    FoodsSettings& settings = context.doc->FoodSettings();
    // Set before the tabs are opened by the shots that call this function.
    settings.menusListWidths[0] = 190;
    settings.recipesListWidths[0] = 190;
    settings.foodsListWidths[0] = 170;
    settings.foodsListWidths[1] = 110;
    done = true;
    return true;
}

// The exercises tab on the sample week's last day.
QWidget* ShowExercisesWeek(ShotContext& context) {
    if (!SampleExerciseWeek(context))
        return nullptr;
    // The profile list shot reopens the profile from storage, which has no targets.
    context.doc->UserProfile().SetTarget(NutrientIndex::Energy, 2000);
    // 20:00 lies after the last entry of the day, the dinner at 19:30.
    context.doc->UserProfile().SetCurrentDate(QDateTime(kDietShotDay, QTime(20, 0)));
    context.frame->OnCommand(CmdCloseDatabases);
    context.frame->OnCommand(CmdCloseExlib);
    // Going by way of the diet tab makes the next command a real change of tab, even when the
    // exercises tab was already in front.
    context.frame->OnCommand(CmdDietTab);
    context.frame->OnCommand(CmdExercisesTab);
    if (auto* view = qobject_cast<CExercisesMainView*>(context.frame->ActiveView()))
        view->SetCurrentDate(QDateTime(kDietShotDay, QTime(20, 0)));
    return context.frame;
}

// The library tab with the Sports category's Running chosen.
QWidget* ShowExlibData(ShotContext& context) {
    if (!SampleExerciseWeek(context))
        return nullptr;
    context.frame->OnCommand(CmdCloseExlib);
    context.frame->OnCommand(CmdExercisesTab);
    context.frame->OnCommand(CmdExlibOpen);
    if (auto* view = qobject_cast<CExlibMainView*>(context.frame->ActiveView())) {
        // "Running" occurs twice in the library, and the type is left empty, so neither of the two
        // is named here.
        view->RefreshView(QStringLiteral("Sports"), QStringLiteral("Running"), QString(), false);
        view->RefillNow();
    }
    return context.frame;
}

// Opens the library dialog on the jogging record, one of those with a MET value instead of kcal
// per minute.
QWidget* ShowExlibDialog(ShotContext& context) {
    static CExlibRecord exercise;
    if (!SampleExerciseWeek(context))
        return nullptr;
    CExlibStore& library = context.doc->Db()->Exlib();
    // Name and type are both given, because "Running" alone fits two records. A negative result
    // means not found and gives no picture.
    const int pos =
        library.FindExlibRecord(-1, QStringLiteral("Running"), QStringLiteral("jogging"));
    if (pos < 0 || !library.ReadExlibRecord(pos, exercise))
        return nullptr;
    return ShowDialog<CExlibDlg>(context, context.doc, context.doc->ExlibSettings(), exercise);
}

// Opens the exercise dialog on the first entry listed for the shown day. The list gives positions,
// and the full entry is read from the log into a static that outlives the dialog's construction.
QWidget* ShowExerciseDialog(ShotContext& context) {
    static CExerciseEntry entry;
    if (!SampleExerciseWeek(context))
        return nullptr;
    CExerciseLog& store = context.doc->Db()->ExerciseLog();
    const ExerciseList day = store.ReadExercises(kDietShotDay);
    if (day.empty() || !store.ReadExerciseEntry(day.front().position, entry))
        return nullptr;
    return ShowDialog<CExerciseDlg>(context, context.doc, context.doc->ExercisesSettings(), entry);
}

// The menus or recipes tab showing `category`.
std::function<QWidget*(ShotContext&)> ItemRowsTab(int tab, const char* category) {
    // `category` is captured as a pointer, not as a copy of the text. The callers have to pass
    // string literals, which last for the whole run.
    return [tab, category](ShotContext& context) -> QWidget* {
        if (!SampleMenusAndRecipes(context))
            return nullptr;
        context.frame->OnCommand(CmdCloseDatabases);
        // As a click on the tab: the row shows it chosen.
        context.frame->ShowTabGroup(TabGroupDatabases, tab == CmdMenusTab ? 1 : 2);
        if (auto* view = qobject_cast<CItemRowsMainView*>(context.frame->ActiveView())) {
            view->RefreshView(QString::fromLatin1(category), QString(), QString(), true);
            view->RefillNow();
        }
        return context.frame;
    };
}

// The menu or recipe dialog on the sample item `name`, on tab `tab`.
template <class Dialog>
std::function<QWidget*(ShotContext&)> ItemRowDialog(const char* category, const char* name,
                                                    int tab) {
    // Keeps the two texts as pointers, so here too they must be string literals. Category and name
    // have to be a pair that SampleMenusAndRecipes writes, such as "Desserts" and "Fruit salad",
    // and the dialog type has to match: CRecipeDlg for recipes, CMenuDlg for menus.
    return [category, name, tab](ShotContext& context) -> QWidget* {
        if (!SampleMenusAndRecipes(context))
            return nullptr;
        CDietDb* db = context.doc->Db();
        // The dialog type alone decides which store and which kind of category are searched, so a
        // caller can't combine a recipe dialog with the menus.
        const bool recipe = std::is_same_v<Dialog, CRecipeDlg>;
        const CategoryKind kind = recipe ? CategoryKind::Recipes : CategoryKind::Menus;
        CItemRowStore& store = recipe ? db->Recipes() : db->Menus();
        CategoryList categories;
        db->Categories().BuildCategoryList(kind, categories);
        // The index in the category list and the id are two different numbers: the dialog takes
        // the index, the search in the store takes the id.
        const int index = categories.IndexOfName(QString::fromLatin1(category));
        const int pos =
            ItemNamedInCategory(store, categories.IdAt(index), QString::fromLatin1(name));
        auto* dlg = static_cast<Dialog*>(
            ShowDialog<Dialog>(context, context.doc, context.doc->FoodSettings(), index, pos));
        dlg->SetTab(tab);
        dlg->resize(560, 560);
        return dlg;
    };
}

// Four months of a user losing weight, for the Trends window: six to eight diet entries a
// day with a day left out now and then, a weighing every day or two, and exercise on about
// three days a week. From a fixed seed, after every other shot's data (the days lie in 2025).
const QDate kTrendsFirstDay(2025, 1, 1);
// This day is included, which makes 120 days: 31 + 28 + 31 + 30.
const QDate kTrendsLastDay(2025, 4, 30);

bool SampleTrends(ShotContext& context) {
    static bool done = false;
    CDietDb* db = context.doc->Db();
    // Unlike SampleDietDay, this does not open a profile. One has to be open already, through
    // start-up or an earlier shot, as the three logs written here belong to it.
    if (!db || !db->Profiles().IsProfileOpen())
        return false;
    if (done)
        return true;
    SampleFoods(context);
    // The values are for one normal portion and are scaled for each entry. `meal` goes with the
    // food and not with the hour, so the time and the meal of an entry need not match.
    struct Food {
        const char* name;
        const char* type;
        int meal;
        // energy, protein, fibre, calcium, iron, vitamin C
        double values[6];
    };
    const Food foods[] = {
        {"Oatmeal", "cooked", Meal::Breakfast, {166, 5.9, 4.0, 21, 2.1, 0}},
        {"Milk", "whole, 3.25%", Meal::Breakfast, {149, 7.7, 0, 276, 0.1, 0}},
        {"Bread", "whole wheat", Meal::Breakfast, {158, 8.3, 4.5, 33, 1.6, 0}},
        {"Chicken", "breast, roasted", Meal::Lunch, {330, 62, 0, 30, 1.8, 0}},
        {"Rice", "brown, cooked", Meal::Lunch, {218, 4.5, 3.5, 20, 0.8, 0}},
        {"Lentils", "boiled", Meal::Dinner, {230, 18, 15.6, 38, 6.6, 3}},
        {"Salmon", "baked", Meal::Dinner, {367, 39, 0, 25, 0.6, 0}},
        {"Pasta", "with tomato sauce", Meal::Dinner, {520, 17, 6.0, 60, 3.1, 18}},
        {"Apple", "raw, with skin", Meal::AfternoonSnack, {95, 0.5, 4.4, 11, 0.2, 8}},
        {"Cheddar", "sharp", Meal::EveningSnack, {114, 7.1, 0, 204, 0.2, 0}},
        {"Orange", "navel", Meal::MorningSnack, {69, 1.3, 3.1, 60, 0.1, 83}},
    };
    // Runs in step with Food::values: value i goes to nutrients[i].
    const int nutrients[] = {
        NutrientIndex::Energy,  NutrientIndex::Protein, NutrientIndex::TotalDietaryFiber,
        NutrientIndex::Calcium, NutrientIndex::Iron,    NutrientIndex::VitaminC};
    quint32 seed = 0x7E4D5u;
    // Gives a number from 0 to n - 1. The unsigned arithmetic wraps at 32 bits by definition, so a
    // run gives the same numbers on any platform. The low eight bits are dropped because in a
    // generator of this form they repeat after few steps. One call more or less, or in another
    // place, changes all the data after it.
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(n));
    };
    // The many small writes are gathered in one batch, which the commit below ends. From here on
    // there must be no early return; `ok` stops the loops instead.
    db->BeginBatch();
    bool ok = true;
    const int days = int(kTrendsFirstDay.daysTo(kTrendsLastDay)) + 1;
    for (int day = 0; day < days && ok; ++day) {
        const QDate date = kTrendsFirstDay.addDays(day);
        if (next(9) != 0) { // about one day in nine is not logged
            // Gives 6, 7 or 8 entries.
            const int entries = 6 + next(3);
            for (int k = 0; k < entries && ok; ++k) {
                const Food& food = foods[size_t(next(int(std::size(foods))))];
                // One of 0.9, 1.0, 1.1, 1.2 and 1.3. At 1.3 the oatmeal counts 166 * 1.3 = 215.8
                // kcal.
                const double portion = 0.9 + 0.1 * next(5);
                CDietEntry entry;
                // Two hours apart from 07:15 on. With at most eight entries the last falls at
                // 21:15; from a ninth on, the hour would soon run past the end of the day.
                entry.SetDateTime(date, QTime(7 + 2 * k, 15));
                entry.SetMeal(food.meal);
                entry.SetName(QString::fromLatin1(food.name));
                entry.SetType(QString::fromLatin1(food.type));
                for (size_t i = 0; i < std::size(nutrients); ++i)
                    entry.SetNutrientValue(nutrients[i], food.values[i] * portion);
                ok = db->DietLog().WriteDietEntry(-1, entry);
            }
        }
        // A weighing on about three days in five. The test of `ok` comes first, so after a failed
        // write no more numbers are drawn.
        if (ok && next(5) < 3) {
            // A steady loss of 0.045 kg a day with a scatter of up to 0.4 kg either way. The first
            // day lies between 83.6 and 84.4 kg, the last, day 119, around 78.6.
            const double kg = 84.0 - 0.045 * day + 0.1 * (next(9) - 4);
            CWeightEntry weight;
            weight.SetDateTime(date, QTime(7, 0));
            weight.SetWeight(kg);
            ok = db->WeightLog().WriteWeightEntry(-1, weight);
        }
        if (ok && next(7) < 3) {
            CExerciseEntry exercise;
            exercise.SetDateTime(date, QTime(18, 30));
            exercise.SetName(QStringLiteral("Cycling"));
            exercise.SetType(QStringLiteral("moderate"));
            // 30, 45 or 60 minutes; the energy below is drawn separately, from 220 to 420 kcal in
            // steps of 40, and does not depend on the duration.
            exercise.SetDuration(30 + 15 * next(3));
            exercise.SetEnergy(220 + 40 * next(6));
            ok = db->ExerciseLog().WriteExerciseEntry(-1, exercise);
        }
    }
    // The commit stands on the left so that it runs even after a failed write; the other way
    // round, `&&` would skip it and leave the batch open.
    ok = db->CommitBatch() && ok;
    done = ok;
    return ok;
}

// The Trends window on the sample months at the size of a small laptop screen, on one tab,
// in the light palette or a dark one.
std::function<QWidget*(ShotContext&)> TrendsShot(CTrendsWindow::Tab tab, bool dark) {
    return [tab, dark](ShotContext& context) -> QWidget* {
        if (!SampleTrends(context))
            return nullptr;
        // The units, goal and targets are set for each picture, as the shots before leave others:
        // the last weight shot, for one, ends in pounds.
        CUserProfile& profile = context.doc->UserProfile();
        profile.SetWeightUnit(WeightKilograms);
        profile.SetEnergyUnit(EnergyUnitKcal);
        profile.SetDecimalPlaces(1);
        profile.SetGoalWeight(76.0);
        const double targets[][2] = {{NutrientIndex::Energy, 1900},
                                     {NutrientIndex::Protein, 75},
                                     {NutrientIndex::TotalDietaryFiber, 30},
                                     {NutrientIndex::Calcium, 1000},
                                     {NutrientIndex::Iron, 18},
                                     {NutrientIndex::VitaminC, 75}};
        for (const auto& target : targets)
            profile.SetTarget(int(target[0]), target[1]);
        // Not made through ShowDialog, because this constructor takes the document first and the
        // frame second. The last sample day is passed in as the reference day, so the pictures do
        // not depend on the date of the run.
        auto window = std::make_unique<CTrendsWindow>(context.doc, context.frame, kTrendsLastDay);
        if (dark)
            window->setPalette(DarkPalette());
        // Weight and expenditure get the longer range, the other tabs 30 days. Both fit within the
        // 120 sample days.
        window->SetRange(tab == CTrendsWindow::WeightTab || tab == CTrendsWindow::ExpenditureTab
                             ? CTrendsWindow::Last90Days
                             : CTrendsWindow::Last30Days);
        window->SetNutrient(NutrientIndex::Protein);
        window->SetGapNutrient(NutrientIndex::TotalDietaryFiber);
        window->ShowTab(tab);
        window->resize(1024, 600);
        // Hands the window to the context, which deletes the widget of the shot before. The local
        // pointer is empty afterwards, so the result is taken from the context.
        context.dialog = std::move(window);
        return context.dialog.get();
    };
}

// The table is built on the first call, and the menu titles in it are translated at that moment,
// so the translators have to be installed before. The order of the rows matters: each starts from
// what the rows above left in the volume, the profile and the frame. A new row that writes data or
// changes units can alter the pictures below it.
const std::vector<Shot>& Shots() {
    // Static because the colour dialog gets them as lvalues and outlives the function that makes
    // it. A lambda can use them without capturing them.
    static int red = 100, green = 160, blue = 255;
    static const std::vector<Shot> shots = {
        {"main-window", ShowDietDay},
        {"main-window-dark", ShowDietDayDark},
        {"menu-diet-file",
         MenuAfter({CmdDietTab}, QCoreApplication::translate("CommandBars", "&File"))},
        {"menu-diet-tools",
         MenuAfter({CmdDietTab}, QCoreApplication::translate("CommandBars", "&Tools"))},
        {"tab-weight", FrameAfter({CmdWeightTab})},
        {"tab-exercises", FrameAfter({CmdExercisesTab})},
        {"tab-exlib", FrameAfter({CmdExercisesTab, CmdExlibOpen})},
        {"tab-foods", FrameAfter({CmdCloseExlib, CmdDietTab, CmdFoodsOpen})},
        {"tab-menus", FrameAfter({CmdMenusTab})},
        {"tab-recipes", FrameAfter({CmdRecipesTab})},
        {"menu-recipes-edit",
         MenuAfter({CmdRecipesTab}, QCoreApplication::translate("CommandBars", "&Edit"))},
        {"dialog-color",
         [](ShotContext& context) {
             // Leaves the recipes tab that the row above opened, before the dialog is made.
             context.frame->OnCommand(CmdCloseDatabases);
             return ShowDialog<CColorDlg>(
                 context, red, green, blue,
                 QCoreApplication::translate("CDayMonitorView", "Select background color:"));
         }},
        {"dialog-user-prefs",
         [](ShotContext& context) {
             return ShowDialog<CUserPrefsDlg>(context, context.doc, SampleProfile(),
                                              &context.doc->DietSettings(),
                                              int(CUserPrefsDlg::DisplayPage));
         }},
        {"dialog-user-prefs-nutrients",
         [](ShotContext& context) {
             return ShowDialog<CUserPrefsDlg>(context, context.doc, SampleProfile(),
                                              &context.doc->DietSettings(),
                                              int(CUserPrefsDlg::NutrientsPage));
         }},
        {"dialog-user-info",
         [](ShotContext& context) {
             return ShowDialog<CUserInfoDlg>(context, SampleProfile(), QStringList());
         }},
        {"dialog-targets",
         [](ShotContext& context) {
             return ShowDialog<CTargetsDlg>(context, context.doc, SampleProfile(),
                                            context.doc->DietSettings());
         }},
        {"dialog-targets-nutrients",
         [](ShotContext& context) {
             QWidget* dlg = ShowDialog<CTargetsDlg>(context, context.doc, SampleProfile(),
                                                    context.doc->DietSettings());
             // Finds the tab widget by its object name, which has to stay the same in the dialog,
             // and turns to the nutrients page.
             dlg->findChild<QTabWidget*>(QStringLiteral("targetsTabs"))
                 ->setCurrentIndex(CTargetsDlg::NutrientsPage);
             return dlg;
         }},
        {"dialog-select-profile", ShowProfileList},
        {"tab-foods-data", ShowFoodsView},
        {"dialog-food",
         [](ShotContext& context) { return ShowFoodDialog(context, CFoodDlg::FoodTab); }},
        {"dialog-food-nutrients",
         [](ShotContext& context) { return ShowFoodDialog(context, CFoodDlg::NutrientsTab); }},
        {"dialog-find-food",
         [](ShotContext& context) {
             FindFoodTerms terms;
             terms.name = QStringLiteral("app");
             terms.type1 = QStringLiteral("raw");
             return ShowDialog<CFindFoodDlg>(context, terms);
         }},
        {"dialog-foods-prefs",
         [](ShotContext& context) {
             return ShowDialog<CFoodsPrefsDlg>(context, context.doc, context.doc->FoodSettings());
         }},
        {"dialog-foods-prefs-nutrients",
         [](ShotContext& context) {
             auto* dlg = static_cast<CFoodsPrefsDlg*>(
                 ShowDialog<CFoodsPrefsDlg>(context, context.doc, context.doc->FoodSettings()));
             dlg->SetTab(CFoodsPrefsDlg::NutrientsTab);
             return dlg;
         }},
        {"dialog-select-category",
         [](ShotContext& context) {
             // Writes the sample categories if no earlier shot did, so that the dialog has
             // something to list.
             SampleFoods(context);
             return ShowDialog<CSelectCategoryDlg>(
                 context, context.doc, CategoryKind::Foods,
                 QStringLiteral("Select category to move foods:"));
         }},
        {"dialog-export-options",
         [](ShotContext& context) {
             return ShowDialog<CExportOptionsDlg>(context, CsvKind::Foods, ExportAll);
         }},
        {"dialog-import-options",
         [](ShotContext& context) {
             return ShowDialog<CImportOptionsDlg>(context, CsvKind::Foods, ImportOverwrite);
         }},
        {"window-progress",
         [](ShotContext& context) -> QWidget* {
             auto* progress =
                 new CProgressWnd(context.frame, QStringLiteral("KelvraDiet: Import"), false);
             // The context takes over the window right after it is made; `progress` stays usable
             // as a plain pointer of the exact type. The frame is the first argument, as with the
             // other dialogs.
             context.dialog.reset(progress);
             progress->SetRange(0, 200);
             progress->SetText(QStringLiteral("Importing foods..."));
             // 50 in a range of 0 to 200 shows the bar a quarter full.
             progress->SetPos(50);
             return progress;
         }},
        {"tab-diet-day", ShowDietDay},
        {"dialog-add-food", ShowAddFood},
        {"dialog-diet-move", ShowDietMove},
        {"dialog-save-as-menu", ShowSaveAsMenu},
        {"dialog-report",
         [](ShotContext& context) {
             // Static for the dialog, which gets it as an lvalue. The start date is then set to 1
             // May 2024, 13 days before the shown day.
             static ReportOptions options = DefaultReportOptions(kDietShotDay);
             options.from = kDietShotDay.addDays(-13);
             return ShowDialog<CReportDlg>(context, options);
         }},
        {"dialog-purge",
         [](ShotContext& context) {
             static PurgeOptions options = DefaultPurgeOptions(kDietShotDay);
             // The range runs from 14 May 2023 to 16 November 2023, which is 180 days before the
             // shown day. The dialog is just shown, and the samples lie outside this range in any
             // case.
             options.begin = kDietShotDay.addYears(-1);
             options.end = kDietShotDay.addDays(-180);
             options.diet = options.exercises = true;
             return ShowDialog<CPurgeDlg>(context, options);
         }},
        {"tab-weight-month", WeightTabShot(PeriodOneMonth, WeightKilograms, HeightCentimeters)},
        {"tab-weight-stones", WeightTabShot(PeriodTwoWeeks, WeightStonesPounds, HeightFeetInches)},
        {"dialog-weight-edit", ShowWeightEdit},
        {"dialog-bmi", ShowBmi},
        {"tab-weight-all-pounds", WeightTabShot(PeriodAll, WeightPounds, HeightCentimeters)},
        {"tab-exercises-week", ShowExercisesWeek},
        {"tab-exlib-data", ShowExlibData},
        {"dialog-exlib", ShowExlibDialog},
        {"dialog-exercise", ShowExerciseDialog},
        {"tab-menus-data", ItemRowsTab(CmdMenusTab, "Breakfasts")},
        {"tab-recipes-data", ItemRowsTab(CmdRecipesTab, "Desserts")},
        {"dialog-menu",
         ItemRowDialog<CMenuDlg>("Breakfasts", "Weekend brunch", CItemRowDlg::MainTab)},
        {"dialog-menu-nutrients",
         ItemRowDialog<CMenuDlg>("Breakfasts", "Weekend brunch", CItemRowDlg::NutrientsTab)},
        {"dialog-recipe",
         ItemRowDialog<CRecipeDlg>("Desserts", "Fruit salad", CItemRowDlg::MainTab)},
        {"dialog-recipe-instructions",
         ItemRowDialog<CRecipeDlg>("Desserts", "Fruit salad", CItemRowDlg::InstructionsTab)},
        {"dialog-find-menu",
         [](ShotContext& context) {
             FindFoodTerms terms;
             terms.type1 = QStringLiteral("banana");
             // The find dialog for foods serves the menus too; the prompt and the labels passed
             // here make the difference.
             return ShowDialog<CFindFoodDlg>(
                 context, terms, QStringLiteral("Please enter menu and/or food names:"),
                 FindDlgTexts{"Find menu", "CFindMenuDlg", "Menu name:", "Food name:"});
         }},
        {"trends-nutrients", TrendsShot(CTrendsWindow::NutrientsTab, false)},
        {"trends-weight", TrendsShot(CTrendsWindow::WeightTab, false)},
        {"trends-energy", TrendsShot(CTrendsWindow::EnergyTab, false)},
        {"trends-gaps", TrendsShot(CTrendsWindow::GapsTab, false)},
        {"trends-expenditure", TrendsShot(CTrendsWindow::ExpenditureTab, false)},
        {"trends-nutrients-dark", TrendsShot(CTrendsWindow::NutrientsTab, true)},
        {"trends-weight-dark", TrendsShot(CTrendsWindow::WeightTab, true)},
        {"trends-energy-dark", TrendsShot(CTrendsWindow::EnergyTab, true)},
        {"trends-gaps-dark", TrendsShot(CTrendsWindow::GapsTab, true)},
        {"trends-expenditure-dark", TrendsShot(CTrendsWindow::ExpenditureTab, true)},
    };
    return shots;
}

// Closes any modal window that start-up opens (a profile wizard, a message), so that the
// tool never waits for a person.
void RejectModalsMeanwhile(QObject* owner) {
    // The owner deletes the timer with itself, so in main it runs as long as the frame lives and
    // not just during start-up.
    auto* timer = new QTimer(owner);
    // Works even while the caller is stuck in a modal dialog, since timers also fire in the
    // dialog's own event loop. Each tick closes just the active modal window; one behind it
    // follows on the next tick.
    QObject::connect(timer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    timer->start(50);
}

// Lets pending work finish before a picture is taken or the next shot begins. An event handled in
// one round can post others, such as layout after a resize, hence several rounds; the fixed number
// makes sure that it ends even with a timer running.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        // Objects released with deleteLater are not removed by processEvents, so their events are
        // sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

} // namespace

// Sets up a private home, a volume with one profile, the document and the frame, then goes through
// the shot table. Returns 0 when the wanted pictures were written, 1 when one failed or there was
// no temporary folder, and 2 for missing arguments.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kelvra_screenshots <output folder> [shot ...]\n");
        return 2;
    }
    // Has to come before the QApplication below, which chooses its platform when it is
    // constructed. With "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the objects that use the folder. Locals are destroyed in reverse order, so
    // the folder is removed after them.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // A home of its own: the tool never touches the user's settings or data.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toLocal8Bit());

    QApplication app(argc, argv);
    // Qt makes the application name part of its standard settings and data paths, so it is set
    // before the first of them is asked for.
    QCoreApplication::setApplicationName(QStringLiteral("kelvradiet"));
    // Fusion is drawn by Qt itself, so the pictures do not take on the look of the desktop they
    // are made on.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The system's language, as the program follows it: LANGUAGE=de gives German pictures.
    InstallTranslators(WantedLanguages(QString()));

    const QString output = QString::fromLocal8Bit(argv[1]);
    // Stays empty when no shot names are given, which means all of them.
    QStringList wanted;
    for (int i = 2; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);
    // Creates missing parent folders as well and accepts a folder that already exists.
    QDir().mkpath(output);

    // Messages are recorded, not shown.
    CScriptedPrompt prompt;
    // Has to be set before the first CDietDb or the document is made, as both work on this volume.
    SetVolumePathForTests(QDir(home.path()).filePath(QStringLiteral("KelvraDietDb.db")));

    // A profile from an earlier run, so that the program starts as it does for a user who
    // has one (a first start would stop at the wizard).
    {
        // Lives just inside this block, so the volume is closed again before the document opens
        // it.
        CDietDb db(VolumePath());
        if (db.OpenSharedDatabases() &&
            db.Profiles().OpenProfileDatabases(SampleProfile().GetName(), false))
            db.Settings().Save(SampleProfile());
        // Names the profile for start-up. It has to be the name under which the profile was saved
        // just above.
        StartupSettingsStore().setValue(QStringLiteral("UserProfileName"),
                                        SampleProfile().GetName());
    }

    // As the application object does: document, frame with its first view, then the volume.
    auto doc = std::make_unique<CKelvraDietDoc>();
    // The frame gets a plain pointer to the document, so it has to be deleted first; the end of
    // main keeps to that order.
    auto frame = std::make_unique<CDietFrame>(doc.get());
    // Connected before the volume is opened, so that the frame hears what the document reports
    // while opening.
    ConnectFrameToDocument(*frame, *doc);
    // Started before OnOpenDocument, since a modal window opened in there would otherwise keep the
    // tool waiting.
    RejectModalsMeanwhile(frame.get());
    // Not a reason to stop: shots that need no storage still work, and those that do return null
    // and are counted as failures.
    if (!doc->OnOpenDocument())
        std::fprintf(stderr, "note: the volume did not open; views show no data\n");
    frame->UpdateTitle();
    frame->show();
    Settle();

    ShotContext context{doc.get(), frame.get(), nullptr};
    int failures = 0;
    for (const Shot& shot : Shots()) {
        const QString name = QString::fromLatin1(shot.file);
        // Runs before the test for wanted names on purpose: a skipped shot may write data or set
        // units that a later, wanted one needs.
        QWidget* widget = shot.prepare(context);
        Settle();
        if (!wanted.isEmpty() && !wanted.contains(name))
            continue;
        // Tested after the filter, so a shot that was not asked for can't make the run fail.
        if (!widget) {
            std::fprintf(stderr, "%s: nothing to show\n", shot.file);
            ++failures;
            continue;
        }
        // Changes nothing for the frame, which is already visible; dialogs and menus become
        // visible here and get their layout in the Settle() that follows.
        widget->show();
        Settle();
        const QString path = QDir(output).filePath(name + QStringLiteral(".png"));
        // The ending of the path selects the PNG format. A failure to write is counted, and the
        // run goes on with the next shot.
        if (!widget->grab().save(path)) {
            std::fprintf(stderr, "%s: cannot write %s\n", shot.file, qPrintable(path));
            ++failures;
            continue;
        }
        // The paths of written pictures go to standard output and problems to standard error, so a
        // script can read the list by itself.
        std::printf("%s\n", qPrintable(path));
        // Hidden and not deleted: the objects a shot returns stay valid until a later shot puts
        // another dialog in its place.
        if (context.dialog)
            context.dialog->hide();
        // A menu belongs to the frame and is not held in `context.dialog`, so it has to be hidden
        // separately.
        if (qobject_cast<QMenu*>(widget))
            widget->hide();
        // The frame serves every shot: a dark one must not darken those after it.
        context.frame->setPalette(QPalette());
    }
    // The dialogs were made with the frame as an argument. Were the frame deleted first, it would
    // take its child windows with it and this pointer would delete one a second time. The document
    // goes last because the frame refers to it.
    context.dialog.reset();
    frame.reset();
    doc.reset();
    return failures == 0 ? 0 : 1;
}
