// Finding foods, menus and recipes by typed words through the volume's text index, best
// first, and the recent items the diet log gives.

#include "support/DietViewTestSupport.h"

#include "core/diet/QuickFind.h"
#include "core/diet/RecentItems.h"

using namespace diettest;

namespace {

class QuickFind : public DietDocTest {
protected:
    void SetUp() override {
        DietDocTest::SetUp();
        if (HasFatalFailure())
            return;
        m_fruit = AddCategory(CategoryKind::Foods, QStringLiteral("Fruit"));
        m_soups = AddCategory(CategoryKind::Foods, QStringLiteral("Soups"));
        m_menus = AddCategory(CategoryKind::Menus, QStringLiteral("Usual"));
        AddFood(m_fruit, QStringLiteral("Banana"), QStringLiteral("raw"), 89, "medium", 118);
        AddFood(m_fruit, QStringLiteral("Plantain"), QStringLiteral("banana-like, raw"), 122, "cup",
                148);
        AddFood(m_fruit, QStringLiteral("Apple"), QStringLiteral("raw"), 52, "medium", 182);
        AddFood(m_soups, QStringLiteral("Carrot soup"), QString(), 40, "cup", 240);
        AddFood(m_soups, QStringLiteral("Soup, vegetable"), QStringLiteral("canned"), 30, "cup",
                240);
        AddMenu(m_menus, 1000, QStringLiteral("Banana breakfast"), 300);
    }

    QStringList Names(const std::vector<QuickItem>& items) {
        QStringList names;
        for (const QuickItem& item : items)
            names << item.name +
                         (item.type.isEmpty() ? QString() : QStringLiteral("/") + item.type);
        return names;
    }

    QStringList Find(const QString& line, const std::vector<RecentItem>& recent = {}) {
        const CQuickFinder finder(Db(), ItemFlags::All, recent);
        return Names(finder.Find(line.split(QLatin1Char(' '), Qt::SkipEmptyParts)));
    }

    qint32 m_fruit = -1;
    qint32 m_soups = -1;
    qint32 m_menus = -1;
};

TEST_F(QuickFind, WordsMatchInAnyOrderInTheNameOrTheType) {
    EXPECT_EQ(Find(QStringLiteral("soup car")), QStringList({"Carrot soup"}));
    EXPECT_EQ(Find(QStringLiteral("veg can")), QStringList({"Soup, vegetable/canned"}));
    EXPECT_EQ(Find(QStringLiteral("BAN")),
              QStringList({"Banana/raw", "Banana breakfast", "Plantain/banana-like, raw"}));
    EXPECT_TRUE(Find(QStringLiteral("pizza")).isEmpty());
}

TEST_F(QuickFind, WordsMatchWhateverTheCaseAndFoldedFormsOfTheNames) {
    // Names of other scripts and of characters that fold to ASCII letters (the Kelvin sign,
    // the long s), beside ASCII ones in capitals: each is found by its folded words, in
    // the name or the type, and only by them.
    AddFood(m_fruit, QStringLiteral("\u212Aiwi"), QStringLiteral("GOLDEN"), 61, "medium", 76);
    AddFood(m_soups, QStringLiteral("\u017Foup du jour"), QString(), 50, "cup", 240);
    AddFood(m_soups, QStringLiteral("CRÈME Brûlée"), QStringLiteral("Dessert"), 300, "cup", 150);
    AddFood(m_soups, QStringLiteral("Straße snack"), QStringLiteral("ΣΟΦΊΑ"), 100, "cup", 50);
    const struct {
        const char* line;
        QStringList found;
    } cases[] = {
        {"kiwi", {"\u212Aiwi/GOLDEN"}},         {"KIW gold", {"\u212Aiwi/GOLDEN"}},
        {"iwi", {"\u212Aiwi/GOLDEN"}},          {"soup du", {"\u017Foup du jour"}},
        {"oup jour", {"\u017Foup du jour"}},    {"crème", {"CRÈME Brûlée/Dessert"}},
        {"BRÛ dess", {"CRÈME Brûlée/Dessert"}}, {"brulee", {}},
        {"straße", {"Straße snack/ΣΟΦΊΑ"}},     {"strasse", {}},
        {"σοφία sna", {"Straße snack/ΣΟΦΊΑ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Find(QString::fromUtf8(c.line)), c.found);
    }
}

TEST_F(QuickFind, AShortWordMustBeginAWord) {
    // "ra" begins "raw"; "an" begins no word of any item.
    EXPECT_EQ(Find(QStringLiteral("app ra")), QStringList({"Apple/raw"}));
    EXPECT_TRUE(Find(QStringLiteral("app an")).isEmpty());
}

TEST_F(QuickFind, RecentItemsComeAfterNameStartsAndBeforeTheRest) {
    // "raw" begins no name: by name the plantain comes last, but it was logged lately.
    EXPECT_EQ(Find(QStringLiteral("raw")),
              QStringList({"Apple/raw", "Banana/raw", "Plantain/banana-like, raw"}));
    AddEntry(kDay, QTime(8, 0), Meal::Breakfast, QStringLiteral("Plantain"), 122, 1.0,
             ItemKind::Food, QStringLiteral("banana-like, raw"));
    const std::vector<RecentItem> recent = RecentItems(Db(), kDay, Meal::Breakfast);
    EXPECT_EQ(Find(QStringLiteral("raw"), recent),
              QStringList({"Plantain/banana-like, raw", "Apple/raw", "Banana/raw"}));
    // A name that begins with the word still goes first.
    EXPECT_EQ(Find(QStringLiteral("ban"), recent),
              QStringList({"Banana/raw", "Banana breakfast", "Plantain/banana-like, raw"}));
}

TEST_F(QuickFind, RecentItemsPutTheMealFirstAndCountOnlyTheLastThirtyDays) {
    for (int day = 0; day < 3; ++day)
        AddEntry(kDay.addDays(-day), QTime(13, 0), Meal::Lunch, QStringLiteral("Carrot soup"), 40);
    AddEntry(kDay, QTime(8, 0), Meal::Breakfast, QStringLiteral("Banana"), 89, 1.0, ItemKind::Food,
             QStringLiteral("raw"));
    AddEntry(kDay.addDays(-30), QTime(8, 0), Meal::Breakfast, QStringLiteral("Apple"), 52);
    const auto names = [](const std::vector<RecentItem>& items) {
        QStringList list;
        for (const RecentItem& item : items)
            list << QStringLiteral("%1 %2/%3").arg(item.name).arg(item.count).arg(item.countAtMeal);
        return list;
    };
    EXPECT_EQ(names(RecentItems(Db(), kDay, Meal::Breakfast)),
              QStringList({"Banana 1/1", "Carrot soup 3/0"}));
    EXPECT_EQ(names(RecentItems(Db(), kDay, Meal::Lunch)),
              QStringList({"Carrot soup 3/3", "Banana 1/0"}));
}

TEST_F(QuickFind, NoWordsListTheRecentItemsThatLocateTheirRecords) {
    AddEntry(kDay, QTime(8, 0), Meal::Breakfast, QStringLiteral("Banana"), 89, 1.0, ItemKind::Food,
             QStringLiteral("raw"));
    AddEntry(kDay, QTime(9, 0), Meal::Breakfast, QStringLiteral("Gone"), 10);
    const CQuickFinder finder(Db(), ItemFlags::All, RecentItems(Db(), kDay, Meal::Breakfast));
    std::vector<QuickItem> list = finder.Find({});
    ASSERT_EQ(Names(list), QStringList({"Banana/raw", "Gone"}));
    EXPECT_TRUE(finder.Locate(list[0]));
    EXPECT_EQ(list[0].position, Db().Foods().FoodPosition(m_fruit, "Banana", "raw"));
    EXPECT_FALSE(finder.Locate(list[1]));
}

TEST_F(QuickFind, OnlyTheOfferedKindsAreSearched) {
    const CQuickFinder foods(Db(), ItemFlags::Food, {});
    EXPECT_EQ(Names(foods.Find({QStringLiteral("breakfast")})), QStringList());
    const CQuickFinder menus(Db(), ItemFlags::Menu, {});
    EXPECT_EQ(Names(menus.Find({QStringLiteral("ban")})), QStringList({"Banana breakfast"}));
}

} // namespace

namespace {

TEST(MealAtTime, FollowsTheHoursOfTheDay) {
    const struct {
        QTime time;
        int meal;
    } cases[] = {{QTime(0, 0), Meal::Breakfast},     {QTime(9, 59, 59), Meal::Breakfast},
                 {QTime(10, 0), Meal::MorningSnack}, {QTime(12, 0), Meal::Lunch},
                 {QTime(13, 59), Meal::Lunch},       {QTime(14, 0), Meal::AfternoonSnack},
                 {QTime(17, 0), Meal::Dinner},       {QTime(19, 59), Meal::Dinner},
                 {QTime(20, 0), Meal::EveningSnack}, {QTime(23, 59), Meal::EveningSnack},
                 {QTime(), Meal::EveningSnack}};
    for (const auto& c : cases)
        EXPECT_EQ(MealAtTime(c.time), c.meal) << c.time.toString().toStdString();
}

} // namespace
