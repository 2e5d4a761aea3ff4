// No shown text escapes translation: with a translator that marks every text it is asked
// for, the real frame, each of its views, its menus and tool bars, the dialogs its commands
// open and the messages they show carry the mark on everything but data (the fixture's
// names, numbers, dates and units). Each text without the mark is listed with the path of
// the widget that shows it.

#include "core/app/CommandIds.h"
#include "core/diet/DietViewSettings.h"
#include "gui/widgets/CategoryListView.h"
#include "support/ExerciseTestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <functional>

namespace {

using namespace exercisetest;

const QChar kOpen(0x27E6);
const QChar kClose(0x27E7);

// The program's texts as lupdate found them in the sources: context and source text.
QSet<QString> ExtractedTexts() {
    QSet<QString> texts;
    QFile file(QDir(QStringLiteral(KELVRA_TEST_DATA))
                   .filePath(QStringLiteral("../../translations/kelvradiet_de.ts")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) // of a context
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            texts << context + QChar(0) + xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// Every text a translation can reach comes back between the marks; & mnemonics, %1 and %n
// stay working. A program text reaches a translation only when lupdate extracted it with
// its context (a text translated under a context it was not marked with, or never marked,
// stays unmarked); Qt's own texts (contexts of Qt's classes) come from Qt's translations.
class CPseudoTranslator : public QTranslator {
public:
    CPseudoTranslator() : m_extracted(ExtractedTexts()) {
        for (const QString& text : std::as_const(m_extracted))
            m_programContexts << text.section(QChar(0), 0, 0);
    }
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (!sourceText || !*sourceText || !context)
            return QString();
        const QString name = QString::fromUtf8(context);
        const QString text = QString::fromUtf8(sourceText);
        const bool qtOwn = name.startsWith('Q') && !m_programContexts.contains(name);
        if (!qtOwn && !m_extracted.contains(name + QChar(0) + text))
            return QString();
        return kOpen + text + kClose;
    }
    bool isEmpty() const override { return false; }

private:
    QSet<QString> m_extracted;
    QSet<QString> m_programContexts;
};

// What is left of a text outside its marked parts (marks nest where a translated text
// takes translated arguments).
QString Unmarked(const QString& text) {
    QString rest;
    int depth = 0;
    for (const QChar c : text) {
        if (c == kOpen)
            ++depth;
        else if (c == kClose)
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            rest += c;
    }
    return rest;
}

// The words that are data wherever they appear: the fixture's names, the program's name,
// units shown alone and the locale's names of months and days.
QSet<QString> DataWords() {
    QSet<QString> words;
    for (const char* word :
         {"KelvraDiet", "Test", "Fruit", "Dairy", "Apple", "raw", "medium", "Lunch", "Sports",
          "Running", "easy", "Soup", "serving", "g", "kg", "lb", "lbs", "oz", "st", "kcal", "kJ",
          "cm", "in", "ft", "mg", "mcg", "IU", "ml", "MET", "AM", "PM", "am", "pm", "csv", "CSV",
          "htm", "html", "png", "svg", "x", "min",
          // the languages in the preferences, each named in its own language
          "English", "Deutsch"})
        words << QString::fromLatin1(word);
    const QLocale locale;
    for (int i = 1; i <= 12; ++i) {
        words << locale.monthName(i, QLocale::LongFormat)
              << locale.monthName(i, QLocale::ShortFormat)
              << locale.standaloneMonthName(i, QLocale::LongFormat);
    }
    for (int i = 1; i <= 7; ++i)
        words << locale.dayName(i, QLocale::LongFormat) << locale.dayName(i, QLocale::ShortFormat);
    return words;
}

// True when the text's unmarked rest holds no word but data.
bool IsMarkedOrData(const QString& text) {
    static const QSet<QString> data = DataWords();
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    static const QRegularExpression times(QStringLiteral("(\\d)x"));
    const QString rest = Unmarked(text).replace(times, QStringLiteral("\\1 "));
    for (const QRegularExpressionMatch& m : word.globalMatch(rest))
        if (!data.contains(m.captured()))
            return false;
    return true;
}

QString NameOf(const QObject* object) {
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// The widget's path from its window: "CFoodDlg/itemTabs/nameLabel".
QString PathOf(const QWidget* widget) {
    QStringList names;
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        names.prepend(NameOf(w));
    return names.join('/');
}

// Collects the texts without the mark, each once, with where they were seen.
class CEscapes {
public:
    void Check(const QString& where, const QString& text) {
        if (text.trimmed().isEmpty() || IsMarkedOrData(text))
            return;
        const QString line = where + QStringLiteral(": \"") + text + '"';
        if (!m_seen.contains(line)) {
            m_seen << line;
            m_lines << line;
        }
    }
    void CheckAction(const QString& where, const QAction* action) {
        if (action->isSeparator())
            return;
        Check(where + QStringLiteral(" text"), action->text());
        Check(where + QStringLiteral(" tool tip"), action->toolTip());
        if (action->menu())
            CheckMenu(where, action->menu());
    }
    void CheckMenu(const QString& where, const QMenu* menu) {
        for (const QAction* action : menu->actions())
            CheckAction(where + QStringLiteral(" > ") + Unmarked(action->text()).trimmed() +
                            action->text(),
                        action);
    }
    void CheckModel(const QString& where, const QAbstractItemModel* model) {
        if (!model)
            return;
        for (int column = 0; column < model->columnCount(); ++column)
            Check(where + QStringLiteral(" column %1").arg(column),
                  model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < std::min(model->rowCount(), 60); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                Check(where + QStringLiteral(" cell %1,%2").arg(row).arg(column),
                      index.data(Qt::DisplayRole).toString());
                Check(where + QStringLiteral(" cell tip %1,%2").arg(row).arg(column),
                      index.data(Qt::ToolTipRole).toString());
            }
    }

    // Every visible text of the window: its title, its widgets' texts, tool tips and
    // placeholders, and every page of its tab widgets.
    void CheckWindow(QWidget* window) {
        Check(PathOf(window) + QStringLiteral(" title"), window->windowTitle());
        CheckVisible(window);
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible())
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                CheckVisible(tabs->widget(i));
            }
            tabs->setCurrentIndex(current);
        }
    }

    QStringList Lines() const { return m_lines; }

private:
    void CheckVisible(QWidget* root) {
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* w : widgets) {
            if (!w->isVisible())
                continue;
            CheckWidget(PathOf(w), w);
        }
    }

    void CheckWidget(const QString& path, QWidget* w) {
        Check(path + QStringLiteral(" tool tip"), w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            Check(path, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            Check(path, button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            Check(path, box->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            Check(path + QStringLiteral(" placeholder"), edit->placeholderText());
        else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            Check(path + QStringLiteral(" placeholder"), text->placeholderText());
        else if (auto* rich = qobject_cast<QTextEdit*>(w))
            Check(path + QStringLiteral(" placeholder"), rich->placeholderText());
        if (auto* bar = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < bar->count(); ++i) {
                Check(path + QStringLiteral(" tab %1").arg(i), bar->tabText(i));
                Check(path + QStringLiteral(" tab tip %1").arg(i), bar->tabToolTip(i));
            }
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                Check(path + QStringLiteral(" item %1").arg(i), combo->itemText(i));
        if (auto* view = qobject_cast<QAbstractItemView*>(w);
            view && !qobject_cast<QHeaderView*>(w))
            CheckModel(path, view->model());
        if (auto* menuBar = qobject_cast<QMenuBar*>(w))
            for (const QAction* action : menuBar->actions())
                CheckAction(path + QStringLiteral(" menu ") + action->text(), action);
        if (auto* toolBar = qobject_cast<QToolBar*>(w))
            for (const QAction* action : toolBar->actions())
                CheckAction(path + QStringLiteral(" button ") + action->toolTip(), action);
    }

    QStringList m_lines;
    QSet<QString> m_seen;
};

class PseudoTranslationTest : public ExerciseDocTest {
public: // the cases' functions reach the fixture
    using FrameFixture::Frame;
    using FrameFixture::m_prompt;
    using FrameFixture::Modals;
    using FrameFixture::Settle;
    CUserProfile& Profile() { return m_doc->UserProfile(); }

    void SetUp() override {
        QCoreApplication::installTranslator(&m_translator);
        ExerciseDocTest::SetUp();
        if (HasFatalFailure())
            return;
        const qint32 fruit = AddCategory(CategoryKind::Foods, QStringLiteral("Fruit"));
        AddFood(fruit, QStringLiteral("Apple"), QStringLiteral("raw"), 52, QStringLiteral("medium"),
                182);
        AddCategory(CategoryKind::Foods, QStringLiteral("Dairy")); // somewhere to move to
        const qint32 lunch = AddCategory(CategoryKind::Menus, QStringLiteral("Lunch"));
        AddMenu(lunch, 1, QStringLiteral("Soup"), 120);
        AddCategory(CategoryKind::Recipes, QStringLiteral("Lunch"));
        const qint32 sports = AddExerciseCategory(QStringLiteral("Sports"));
        AddLibrary(sports, QStringLiteral("Running"), QStringLiteral("easy"), 10);
        AddEntry(kDay, QTime(8, 0), 1, QStringLiteral("Apple"), 52, 1.0, ItemKind::Food,
                 QStringLiteral("raw"));
        CWeightEntry weight;
        weight.SetDateTime(kDay, QTime(7, 0));
        weight.SetWeight(80.0);
        ASSERT_TRUE(WeightLog().WriteWeightEntry(-1, weight));
        AddExercise(kDay, QTime(18, 0), QStringLiteral("Running"), QStringLiteral("easy"), 30, 300);
        m_doc->DietSettings().m_selectedMealTab = AllMealsTab;
        OpenFrame(QSize(900, 700));
    }
    void TearDown() override {
        ExerciseDocTest::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

    // Back to the first row of tabs, on the diet.
    void ReturnToTheDiet() {
        for (int close : {CmdCloseDatabases, CmdCloseExlib})
            if (QAction* action = Action(close); action && action->isEnabled())
                TriggerCommand(close);
        SelectTab(CmdDietTab);
    }
    // The first row of each list of the shown view, as a click on it chooses it.
    void SelectFirstRows() {
        QWidget* view = Frame().ActiveView();
        for (QTreeWidget* tree : view->findChildren<QTreeWidget*>()) {
            const QList<QTreeWidgetItem*> fruit =
                tree->findItems(QStringLiteral("Fruit"), Qt::MatchExactly | Qt::MatchRecursive);
            if (!fruit.isEmpty())
                tree->setCurrentItem(fruit.first());
        }
        Settle();
        if (auto* lists = dynamic_cast<CCategoryListView*>(view))
            lists->RefillNow();
        for (QAbstractItemView* list : view->findChildren<QAbstractItemView*>()) {
            if (!list->isVisible() || qobject_cast<QHeaderView*>(list) ||
                qobject_cast<QTreeWidget*>(list) || !list->model() ||
                list->model()->rowCount() == 0)
                continue;
            const QModelIndex first = list->model()->index(0, 0);
            list->setCurrentIndex(first);
            if (list->selectionModel())
                list->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
            Settle();
        }
    }
    // The frame with its views, menus and bars as they are now.
    void CheckFrame() { m_escapes.CheckWindow(&Frame()); }
    // The next modal dialog: checked, then cancelled.
    void CheckNextDialog() {
        Modals().ExpectAny([this](QDialog* dialog) {
            m_escapes.CheckWindow(dialog);
            CModalScript::PressCancel(dialog);
        });
    }
    // The next modal dialog: checked, then accepted (what follows shows more texts).
    void CheckNextDialogAndOk() {
        Modals().ExpectAny([this](QDialog* dialog) {
            m_escapes.CheckWindow(dialog);
            CModalScript::PressOk(dialog);
        });
    }
    // Every message, question and file chooser shown so far.
    void CheckPrompts() {
        for (const CScriptedPrompt::Shown& shown : m_prompt.AllShown()) {
            m_escapes.Check(QStringLiteral("prompt"), shown.text);
            m_escapes.Check(QStringLiteral("prompt caption"), shown.caption);
        }
        m_escapes.Check(QStringLiteral("file chooser filter"), m_prompt.LastSaveFilter());
    }
    // A file the importers refuse, for their messages.
    QString BadCsvFile() {
        const QString path = QDir(m_files.path()).filePath(QStringLiteral("bad.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<Nothing>\nthis is no file of ours\n");
        return path;
    }
    QString NewFile(const char* name) {
        return QDir(m_files.path()).filePath(QString::fromLatin1(name));
    }

    CPseudoTranslator m_translator;
    CEscapes m_escapes;
    QTemporaryDir m_files;
};

struct WindowCase {
    const char* what;
    // Goes where the case starts: a tab, with its database opened.
    std::vector<int> commands;
    // Scripts the dialogs the case opens and runs its command.
    std::function<void(PseudoTranslationTest&)> run;
};

// Runs `command` with its dialog checked and cancelled.
std::function<void(PseudoTranslationTest&)> Dialog(int command) {
    return [command](PseudoTranslationTest& t) {
        t.CheckNextDialog();
        TriggerFrameCommand(t.Frame(), command);
    };
}

// Runs a command of a view's context menu (not in the frame's bars) with its dialog checked.
std::function<void(PseudoTranslationTest&)> ContextDialog(int command) {
    return [command](PseudoTranslationTest& t) {
        t.CheckNextDialog();
        t.Frame().OnCommand(command);
    };
}

// Selects the first row of each list of the view and then runs `command` with its dialog
// checked.
std::function<void(PseudoTranslationTest&)> SelectedDialog(int command) {
    return [command](PseudoTranslationTest& t) {
        t.SelectFirstRows();
        t.CheckNextDialog();
        TriggerFrameCommand(t.Frame(), command);
    };
}

// An import of a file the importer refuses: its options dialog, then its message.
std::function<void(PseudoTranslationTest&)> BadImport(int command) {
    return [command](PseudoTranslationTest& t) {
        t.CheckNextDialogAndOk();
        t.m_prompt.QueueFileName(t.BadCsvFile());
        TriggerFrameCommand(t.Frame(), command);
    };
}

// An export of everything: its options dialog, the file chooser, then its message.
std::function<void(PseudoTranslationTest&)> Export(int command, const char* file) {
    return [command, file](PseudoTranslationTest& t) {
        t.CheckNextDialogAndOk();
        t.m_prompt.QueueFileName(t.NewFile(file));
        TriggerFrameCommand(t.Frame(), command);
    };
}

const std::function<void(PseudoTranslationTest&)> kJustLook = [](PseudoTranslationTest&) {};

std::vector<WindowCase> WindowCases() {
    const std::vector<int> diet{CmdDietTab}, weight{CmdWeightTab}, exercises{CmdExercisesTab};
    const std::vector<int> foods{CmdFoodsOpen, CmdFoodsTab}, menus{CmdFoodsOpen, CmdMenusTab},
        recipes{CmdFoodsOpen, CmdRecipesTab}, exlib{CmdExercisesTab, CmdExlibOpen};
    return {
        {"diet view", diet, kJustLook},
        {"weight view", weight, kJustLook},
        {"exercises view", exercises, kJustLook},
        {"foods view", foods, kJustLook},
        {"menus view", menus, kJustLook},
        {"recipes view", recipes, kJustLook},
        {"exercise library view", exlib, kJustLook},
        {"add food", diet, Dialog(CmdAddEntry)},
        {"edit diet entry", diet, SelectedDialog(CmdEditEntry)},
        {"move diet entry", diet,
         [](PseudoTranslationTest& t) {
             t.m_prompt.QueueAnswer(true); // sure to move it
             SelectedDialog(CmdMoveEntry)(t);
         }},
        {"copy to day", diet, SelectedDialog(CmdCopyToDay)},
        {"save as menu", diet, SelectedDialog(CmdSaveAsMenu)},
        {"diet background color", diet, ContextDialog(CmdDietBackgroundColor)},
        {"diet nutrients", diet, ContextDialog(CmdDietNutrients)},
        {"user preferences", diet, Dialog(CmdPreferencesDiet)},
        {"user information", diet, Dialog(CmdUserDiet)},
        {"targets", diet, Dialog(CmdTargetsDiet)},
        {"targets with a goal and its weeks", diet,
         [](PseudoTranslationTest& t) {
             CUserProfile& profile = t.Profile();
             profile.SetStartWeight(90);
             profile.SetGoalWeight(76);
             profile.SetWeeklyRate(0.5);
             profile.SetGoalDate(profile.GetStartDate().addDays(196));
             Dialog(CmdTargetsDiet)(t);
         }},
        {"profiles", diet, Dialog(CmdOpenProfileDiet)},
        {"purge", diet, Dialog(CmdPurgeDiet)},
        {"report", diet, Dialog(CmdReport)},
        {"report of nothing", diet,
         [](PseudoTranslationTest& t) {
             t.Modals().ExpectAny([&t](QDialog* dialog) {
                 for (QAbstractButton* check : dialog->findChildren<QAbstractButton*>())
                     if (check->isCheckable())
                         check->setChecked(false);
                 CModalScript::PressOk(dialog);
             });
             t.CheckNextDialog();
             TriggerFrameCommand(t.Frame(), CmdReport);
         }},
        {"trends window, each tab over all days", diet,
         [](PseudoTranslationTest& t) {
             TriggerFrameCommand(t.Frame(), CmdTrends);
             t.Settle();
             auto* window = t.Frame().findChild<QWidget*>(QStringLiteral("CTrendsWindow"));
             ASSERT_NE(window, nullptr);
             const auto boxes = window->findChildren<QComboBox*>();
             ASSERT_FALSE(boxes.isEmpty());
             boxes.first()->setCurrentIndex(4); // All: every summary line has days to tell of
             auto* tabs = window->findChild<QTabWidget*>();
             ASSERT_NE(tabs, nullptr);
             for (int tab = 0; tab < tabs->count(); ++tab) {
                 tabs->setCurrentIndex(tab);
                 t.Settle();
                 t.m_escapes.CheckWindow(window);
             }
             window->close();
             t.Settle();
         }},
        {"add weight", weight, Dialog(CmdAddWeight)},
        {"edit weight", weight, SelectedDialog(CmdEditWeight)},
        {"body mass index", weight, Dialog(CmdBmi)},
        {"weight text color", weight, ContextDialog(CmdWeightTextColor)},
        {"add exercise", exercises, Dialog(CmdAddExercise)},
        {"edit exercise", exercises, SelectedDialog(CmdEditExercise)},
        {"exercises bar color", exercises, ContextDialog(CmdExercisesBarColor)},
        {"new food", foods, Dialog(CmdNewFood)},
        {"edit food", foods, SelectedDialog(CmdEditFood)},
        {"find food", foods, Dialog(CmdFindFood)},
        {"move food", foods, SelectedDialog(CmdMoveFood)},
        {"foods preferences", foods, Dialog(CmdFoodsPreferences)},
        {"export foods", foods, Export(CmdExportFoods, "foods")},
        {"import foods", foods, BadImport(CmdImportFoods)},
        {"new menu", menus, Dialog(CmdNewMenu)},
        {"find menu", menus, Dialog(CmdFindMenu)},
        {"export menus", menus, Export(CmdExportMenus, "menus")},
        {"import menus", menus, BadImport(CmdImportMenus)},
        {"new recipe", recipes, Dialog(CmdNewRecipe)},
        {"export recipes", recipes, Export(CmdExportRecipes, "recipes")},
        {"import recipes", recipes, BadImport(CmdImportRecipes)},
        {"new library exercise", exlib, Dialog(CmdNewExlib)},
        {"export exercises", exlib, Export(CmdExportExlib, "exercises")},
        {"import exercises", exlib, BadImport(CmdImportExlib)},
    };
}

TEST_F(PseudoTranslationTest, EveryShownTextCarriesTheMarkButData) {
    for (const WindowCase& c : WindowCases()) {
        SCOPED_TRACE(c.what);
        m_modals.reset();
        ReturnToTheDiet();
        for (int command : c.commands) {
            if (IsTabCommand(command))
                SelectTab(command);
            else
                TriggerCommand(command);
        }
        m_prompt.Clear();
        c.run(*this);
        Settle();
        EXPECT_TRUE(Modals().Done());
        CheckFrame();
        CheckPrompts();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window != &Frame())
                m_escapes.CheckWindow(window);
    }
    EXPECT_TRUE(m_escapes.Lines().isEmpty())
        << m_escapes.Lines().size() << " texts without the mark:\n"
        << m_escapes.Lines().join('\n').toStdString();
}

// The check itself tells a marked text from an unmarked one, and data from words.
TEST(PseudoTranslationMarks, MarkedTextsPassUnmarkedWordsFail) {
    const struct {
        QString text;
        bool passes;
    } cases[] = {
        {kOpen + QStringLiteral("&File") + kClose, true},
        {kOpen + QStringLiteral("Export %1").arg(kOpen + QStringLiteral("foods") + kClose) + kClose,
         true},
        {QStringLiteral("Export ") + kOpen + QStringLiteral("foods") + kClose, false},
        {QStringLiteral("Apple, raw 182 g"), true},
        {QStringLiteral("12.5 kcal"), true},
        {QStringLiteral("Breakfast"), false},
        {QStringLiteral("All"), false},
        {QStringLiteral("No data"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsMarkedOrData(c.text), c.passes) << c.text.toStdString();
}

} // namespace
