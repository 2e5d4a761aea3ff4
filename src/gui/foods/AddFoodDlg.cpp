#include "gui/foods/AddFoodDlg.h"

#include "core/app/KelvraDietDoc.h"
#include "core/app/StartupSettings.h"
#include "core/base/DatePickerFormat.h"
#include "core/base/NameCase.h"
#include "core/base/Prompt.h"
#include "core/diet/DietEntry.h"
#include "core/diet/DietItem.h"
#include "core/diet/QuickFind.h"
#include "core/foods/CategoriesStore.h"
#include "core/foods/FoodRecord.h"
#include "core/foods/FoodsOperations.h"
#include "core/foods/FoodsSettings.h"
#include "core/foods/FoodsStore.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/menus/ItemRowStore.h"
#include "core/profile/UserProfile.h"
#include "gui/foods/FindFoodDlg.h"
#include "gui/foods/FoodDlg.h"
#include "gui/foods/QuickFindBox.h"
#include "gui/widgets/ColumnWidths.h"
#include "gui/widgets/KindIcons.h"
#include "gui/widgets/NumberValidator.h"
#include "gui/widgets/TapPickCombo.h"
#include "gui/widgets/ValuesList.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

const char* const kFoodNotFound = QT_TRANSLATE_NOOP("CAddFoodDlg", "Food not found.");
const char* const kCannotLoadFood = QT_TRANSLATE_NOOP("CAddFoodDlg", "Cannot load food.");
const char* const kEnterFoodName = QT_TRANSLATE_NOOP("CAddFoodDlg", "Please enter food name");
const char* const kChooseType = QT_TRANSLATE_NOOP("CAddFoodDlg", "Please choose a type of '%1'.");
const char* const kNoSuchType =
    QT_TRANSLATE_NOOP("CAddFoodDlg", "'%1' has no type '%2' in this category.");
const char* const kEnterServingName =
    QT_TRANSLATE_NOOP("CAddFoodDlg", "Please enter serving name.");
const char* const kEnterQuantity =
    QT_TRANSLATE_NOOP("CAddFoodDlg", "Please enter correct quantity.");

const char* const kQuantities[] = {"0.125", "0.25", "0.50", "0.75", "1.00", "1.25",
                                   "1.50",  "1.75", "2.00", "2.50", "3.00", "4.00",
                                   "5.00",  "6.00", "7.00", "8.00", "9.00", "10.00"};

constexpr int kNameChars = 128;
constexpr int kPickMargin = 5;
constexpr int kNutrientColumn = 0;
constexpr int kValueColumn = 1;

// Slot of the serving an entry of the Serving field stands for.
constexpr int kServingSlotRole = Qt::UserRole;
// What a pick list row chooses: a combo index, a row or food position.
constexpr int kPickDataRole = Qt::UserRole;
// Id of the category an entry of the Category field stands for.
constexpr int kCategoryIdRole = Qt::UserRole;

// A quantity text whose number is beyond every meant quantity (or no finite number at all).
bool QuantityTooLarge(const QString& text) {
    return IsNonFiniteNumberText(text) || ReadNumberText(text) > CAddFoodDlg::MaxQuantity;
}

void Message(const char* text) {
    Prompt().Message(QCoreApplication::translate("CAddFoodDlg", text), PromptIcon::None);
}

// One whole sentence per kind, so that each language can write the kind's word in its own
// case and gender (German: "kein Lebensmittel", "kein Menü", "kein Rezept").
QString NoItemAnyMore(int kind, const QString& name, const QString& category) {
    switch (kind) {
    case ItemKind::Menu:
        return CAddFoodDlg::tr("No menu named '%1' in the category '%2' any more.")
            .arg(name, category);
    case ItemKind::Recipe:
        return CAddFoodDlg::tr("No recipe named '%1' in the category '%2' any more.")
            .arg(name, category);
    default:
        return CAddFoodDlg::tr("No food named '%1' in the category '%2' any more.")
            .arg(name, category);
    }
}

QString NoItemInThisCategory(int kind, const QString& name) {
    switch (kind) {
    case ItemKind::Menu:
        return CAddFoodDlg::tr("No menu named '%1' in this category.").arg(name);
    case ItemKind::Recipe:
        return CAddFoodDlg::tr("No recipe named '%1' in this category.").arg(name);
    default:
        return CAddFoodDlg::tr("No food named '%1' in this category.").arg(name);
    }
}

// The entry of `texts` that names `typed`: the one spelled the same, else the first that
// differs only in case; -1 for none.
int IndexOfName(const QStringList& texts, const QString& typed) {
    const int exact = int(texts.indexOf(typed));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < int(texts.size()); ++i)
        if (CompareNamesIgnoringCase(texts[i], typed) == 0)
            return i;
    return -1;
}

// The category last chosen at OK for items of `kind` (ItemKind), kept in the settings file
// beside the other things the program remembers of its last use; -1 for none.
QString LastCategoryKey(int kind) {
    return QStringLiteral("addFood/lastCategory%1").arg(kind);
}
qint32 LastCategory(int kind) {
    bool ok = false;
    const qint32 id = StartupSettingsStore().value(LastCategoryKey(kind)).toInt(&ok);
    return ok ? id : -1;
}
void RememberLastCategory(int kind, qint32 id) {
    if (id >= 0)
        StartupSettingsStore().setValue(LastCategoryKey(kind), id);
}

// Sets a combo box's text without telling anyone: the dialog's own changes must not look
// like typing.
void SetComboText(QComboBox* combo, const QString& text) {
    const QSignalBlocker block(combo);
    if (combo->isEditable())
        combo->setEditText(text);
}

} // namespace

CAddFoodDlg::CAddFoodDlg(QWidget* parent, CKelvraDietDoc* doc, FoodsSettings& settings,
                         int offeredKinds, const AddFoodResult& start)
    : CPocketDialog(parent), m_doc(doc), m_settings(settings), m_result(start), m_item(start.item) {
    setObjectName(QStringLiteral("CAddFoodDlg"));
    m_recalcTimer.setSingleShot(true);
    m_recalcTimer.setInterval(0);
    connect(&m_recalcTimer, &QTimer::timeout, this, &CAddFoodDlg::Recalculate);

    m_editing = start.itemPosition >= 0;
    m_chosen = m_editing ? Chosen::Item : Chosen::Nothing;
    setWindowTitle(m_editing ? tr("Edit food") : tr("Add Food"));
    if (!m_editing)
        m_item.Clear();
    m_previousQuantity = start.quantity;

    BuildControls(offeredKinds);

    // Opening: the tab of the given kind, or the first one offered.
    {
        const QSignalBlocker block(m_kindTabs);
        int tab = 0;
        for (int i = 0; i < m_kindTabs->count(); ++i)
            if (m_kindTabs->tabData(i).toInt() == start.kind)
                tab = i;
        m_kindTabs->setCurrentIndex(tab);
    }
    FillCategories(true);
    SetComboText(m_nameCombo, m_item.GetName());
    SetComboText(m_typeCombo, m_item.GetType());
    const QString serving = m_item.GetServingNameW(0);
    SetComboText(m_servingCombo, serving.isEmpty() ? tr(OneServing) : serving);
    SetComboText(m_quantityCombo, m_doc->UserProfile().FormatNumber(start.quantity, false));
    const bool timed = start.time.has_value();
    m_timeEdit->setTime(timed && start.time->isValid() ? *start.time : QTime::currentTime());
    m_timeLabel->setVisible(timed);
    m_timeEdit->setVisible(timed);
    FillNutrients();
    ApplyKindLayout();
    resize(420, 700);
    // A new item is found by typing; an edited one keeps the fields it was opened with.
    if (!m_editing)
        m_quick->Line()->setFocus();
}

CAddFoodDlg::~CAddFoodDlg() {
    m_values->CloseEditor();
    KeepColumnWidths(m_settings.nutrientsListWidths, FoodsSettings::AddFoodDialogNutrientSlots,
                     m_values->ColumnWidths());
    QApplication::instance()->removeEventFilter(this);
}

void CAddFoodDlg::ShowTarget(const QDate& day, int meal) {
    const QString action = m_editing ? tr("Edit food") : tr("Add food");
    m_targetLabel->setText(
        QStringLiteral("%1: %2, %3").arg(action, MealLabel(meal), DateText(day)));
    m_targetLabel->setVisible(true);
    m_quick->SetRecentFor(day, meal);
}

void CAddFoodDlg::BuildControls(int offeredKinds) {
    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(8);

    m_targetLabel = new QLabel(Content());
    m_targetLabel->setObjectName(QStringLiteral("targetLabel"));
    m_targetLabel->setVisible(false);
    layout->addWidget(m_targetLabel);

    m_kindTabs = new QTabBar(Content());
    m_kindTabs->setObjectName(QStringLiteral("kindTabs"));
    m_kindTabs->setDrawBase(true);
    m_kindTabs->setExpanding(false);
    for (int k = 0; k < ItemKindCount; ++k) {
        const int flag = ItemFlagsFromKind(k);
        if (!(offeredKinds & flag))
            continue;
        const int tab = m_kindTabs->addTab(KindIcon(k), ItemKindLabel(k));
        m_kindTabs->setTabData(tab, flag);
    }
    if (m_kindTabs->count() == 0) {
        // A caller that offers nothing gets foods, so the dialog still works.
        const int tab = m_kindTabs->addTab(KindIcon(ItemKind::Food), ItemKindLabel(ItemKind::Food));
        m_kindTabs->setTabData(tab, int(ItemFlags::Food));
    }
    int offered = 0;
    for (int tab = 0; tab < m_kindTabs->count(); ++tab)
        offered |= m_kindTabs->tabData(tab).toInt();
    connect(m_kindTabs, &QTabBar::currentChanged, this, &CAddFoodDlg::OnKindTab);
    layout->addWidget(m_kindTabs);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto label = [this](const char* text) {
        auto* l = new QLabel(tr(text), Content());
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    m_categoryCombo = new CTapPickCombo(Content(), false);
    m_categoryCombo->setObjectName(QStringLiteral("categoryCombo"));
    grid->addWidget(label(QT_TRANSLATE_NOOP("CAddFoodDlg", "Category:")), 0, 0);
    grid->addWidget(m_categoryCombo, 0, 1, 1, 3);

    m_nameCombo = new CTapPickCombo(Content(), true);
    m_nameCombo->setObjectName(QStringLiteral("nameCombo"));
    m_nameCombo->lineEdit()->setMaxLength(kNameChars);
    m_nameCombo->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(label(QT_TRANSLATE_NOOP("CAddFoodDlg", "Name:")), 1, 0);
    grid->addWidget(m_nameCombo, 1, 1, 1, 3);

    m_typeCombo = new CTapPickCombo(Content(), true);
    m_typeCombo->setObjectName(QStringLiteral("typeCombo"));
    m_typeCombo->lineEdit()->setMaxLength(kNameChars);
    m_typeCombo->setInsertPolicy(QComboBox::NoInsert);
    m_typeLabel = label(QT_TRANSLATE_NOOP("CAddFoodDlg", "Type:"));
    grid->addWidget(m_typeLabel, 2, 0);
    grid->addWidget(m_typeCombo, 2, 1, 1, 3);

    m_servingCombo = new QComboBox(Content());
    m_servingCombo->setObjectName(QStringLiteral("servingCombo"));
    m_servingCombo->setEditable(true);
    m_servingCombo->setInsertPolicy(QComboBox::NoInsert);
    m_servingCombo->lineEdit()->setMaxLength(CFoodRecord::MaxServingNameChars);
    m_quantityCombo = new QComboBox(Content());
    m_quantityCombo->setObjectName(QStringLiteral("quantityCombo"));
    m_quantityCombo->setEditable(true);
    m_quantityCombo->setInsertPolicy(QComboBox::NoInsert);
    // A number is taken as typed: completing "2" to "2.00" would make the first Enter take
    // the completion instead of pressing OK.
    m_quantityCombo->setCompleter(nullptr);
    for (const char* q : kQuantities)
        m_quantityCombo->addItem(tr(q));
    m_quantityCombo->setMinimumContentsLength(6);
    m_quantityCombo->lineEdit()->setValidator(new CNumberValidator(m_quantityCombo->lineEdit()));
    grid->addWidget(label(QT_TRANSLATE_NOOP("CAddFoodDlg", "Serving:")), 3, 0);
    grid->addWidget(m_servingCombo, 3, 1);
    auto* times = new QLabel(tr("X"), Content());
    times->setAlignment(Qt::AlignCenter);
    grid->addWidget(times, 3, 2);
    grid->addWidget(m_quantityCombo, 3, 3);

    m_timeLabel = label(QT_TRANSLATE_NOOP("CAddFoodDlg", "Time:"));
    m_timeEdit = new QTimeEdit(Content());
    m_timeEdit->setObjectName(QStringLiteral("timeEdit"));
    m_timeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    grid->addWidget(m_timeLabel, 4, 0);
    grid->addWidget(m_timeEdit, 4, 1);

    m_values = new CValuesList(Content());
    m_values->setObjectName(QStringLiteral("nutrientValues"));
    QFont listFont = m_values->font();
    listFont.setPixelSize(14);
    m_values->setFont(listFont);
    QFont headerFont = listFont;
    headerFont.setPixelSize(12);
    headerFont.setBold(true);
    m_values->horizontalHeader()->setFont(headerFont);
    m_values->AddColumn(tr("Nutrient (unit)"), 130);
    m_values->AddColumn(tr("Value"), 80, Qt::AlignRight);
    m_values->SetNumberColumn(kValueColumn);
    m_values->SetKeptColumnWidths(KeptColumnWidths(m_settings.nutrientsListWidths,
                                                   FoodsSettings::AddFoodDialogNutrientSlots, 2));
    layout->addWidget(m_values, 1);

    m_pickList = new QListWidget(this);
    m_pickList->setObjectName(QStringLiteral("pickList"));
    // The pick list reads in the dialog's own font, as the fields it drops from do.
    m_pickList->setFrameShape(QFrame::Box);
    m_pickList->hide();
    connect(m_pickList, &QListWidget::itemClicked, this, &CAddFoodDlg::OnPickChosen);
    connect(m_pickList, &QListWidget::itemActivated, this, &CAddFoodDlg::OnPickChosen);

    for (CTapPickCombo* combo : {m_categoryCombo, m_nameCombo, m_typeCombo})
        connect(combo, &CTapPickCombo::PickRequested, this, &CAddFoodDlg::OnPickRequested);
    // A category changed in the field itself (arrow keys, the wheel) starts over as one
    // picked from the list does, so that no item of another category stays chosen. The
    // dialog's own changes of the field block its signals.
    connect(m_categoryCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && SelectedCategoryId() != m_item.GetCategoryId())
            ChooseCategory(index, false);
    });
    m_nameCombo->SetCompletionSource([this] { return PickTexts(PickList::Name); });
    m_typeCombo->SetCompletionSource([this] { return PickTexts(PickList::Type); });
    for (CTapPickCombo* combo : {m_nameCombo, m_typeCombo})
        connect(combo, &CTapPickCombo::CompletionChosen, this, &CAddFoodDlg::OnCompletionChosen);
    // A name or type typed in full is taken when the field is left (eventFilter()).
    m_nameCombo->installEventFilter(this);
    m_typeCombo->installEventFilter(this);
    connect(m_servingCombo, &QComboBox::currentTextChanged, this, [this] {
        if (!m_nameCombo->currentText().isEmpty() && !m_typeCombo->currentText().isEmpty())
            PostRecalculate();
    });
    connect(m_quantityCombo, &QComboBox::currentTextChanged, this, [this] {
        if (!m_nameCombo->currentText().isEmpty())
            PostRecalculate();
    });
    connect(m_quantityCombo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        m_fixQuantityText = true;
        if (!m_nameCombo->currentText().isEmpty())
            PostRecalculate();
    });

    QPushButton* find =
        AddBarButton(tr("Find food"), tr("Find food"), QStringLiteral("findFoodButton"));
    QPushButton* findNext = AddBarButton(tr("Find next food"), tr("Find next food"),
                                         QStringLiteral("findNextFoodButton"));
    connect(find, &QPushButton::clicked, this, [this] {
        if (m_pick != PickList::None)
            ClosePickList();
        else
            FindFood(false);
    });
    connect(findNext, &QPushButton::clicked, this, [this] {
        if (m_pick != PickList::None)
            ClosePickList();
        else
            FindFood(true);
    });
    // The views' keys of Find food and Find next food work here too.
    auto* findKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(findKey, &QShortcut::activated, find, &QPushButton::click);
    auto* findNextKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(findNextKey, &QShortcut::activated, findNext, &QPushButton::click);

    // The search line stands above the tabs; in the round of Tab it comes just before the
    // category, where the dialog's round starts.
    m_quick = new CQuickFindBox(Content(), *m_doc->Db(), offered);
    m_quick->setObjectName(QStringLiteral("quickFindBox"));
    layout->insertWidget(1, m_quick);
    QWidget::setTabOrder(m_kindTabs, m_quick->Line());
    QWidget::setTabOrder(m_quick->Line(), m_categoryCombo);
    connect(m_quick, &CQuickFindBox::Picked, this, &CAddFoodDlg::TakeQuickItem);
    connect(m_quick, &CQuickFindBox::NothingFound, this, [](const QString& line) {
        Prompt().Message(tr("Nothing found for '%1'.").arg(line), PromptIcon::None);
    });
}

int CAddFoodDlg::CurrentKind() const {
    const int tab = m_kindTabs->currentIndex();
    return tab >= 0 ? m_kindTabs->tabData(tab).toInt() : int(ItemFlags::Food);
}

CCategoriesStore& CAddFoodDlg::Categories() const {
    return m_doc->Db()->Categories();
}

void CAddFoodDlg::FillCategories(bool selectRecordCategory) {
    const QSignalBlocker block(m_categoryCombo);
    m_categoryCombo->clear();
    const int kind = ItemKindFromFlags(CurrentKind());
    CategoryList list;
    Categories().BuildCategoryList(CategoryKind(CategoryKindOfItem(kind)), list);
    for (int i = 0; i < list.Count(); ++i)
        m_categoryCombo->addItem(list.NameAt(i), list.IdAt(i));
    int current = -1;
    if (selectRecordCategory && list.Count() > 0) {
        current = m_categoryCombo->findData(m_item.GetCategoryId(), kCategoryIdRole);
        // A new item starts in the category the last one came from.
        if (current < 0 && !m_editing)
            current = m_categoryCombo->findData(LastCategory(kind), kCategoryIdRole);
        if (current < 0)
            current = 0;
    }
    m_categoryCombo->setCurrentIndex(current);
}

qint32 CAddFoodDlg::SelectedCategoryId() const {
    const int index = m_categoryCombo->currentIndex();
    return index >= 0 ? m_categoryCombo->itemData(index, kCategoryIdRole).toInt() : -1;
}

void CAddFoodDlg::FillNutrients() {
    m_listed.clear();
    m_values->DeleteAllRows();
    CNutrientNamesStore& names = m_doc->Db()->NutrientNames();
    for (int i = 0; i < NutrientCount; ++i) {
        m_portion[size_t(i)] = m_item.GetNutrientValue(i);
        if (!m_settings.nutrientSelected[size_t(i)])
            continue;
        m_listed.push_back(i);
        m_values->AddRow({names.DisplayName(i), QString()});
    }
    ShowPortion();
}

void CAddFoodDlg::ShowPortion() {
    const CUserProfile& profile = m_doc->UserProfile();
    m_shownValues.clear();
    for (int row = 0; row < int(m_listed.size()); ++row) {
        const int nutrient = m_listed[size_t(row)];
        const double shown =
            DisplayedNutrientValue(nutrient, m_portion[size_t(nutrient)], profile.GetEnergyUnit());
        const QString text = profile.FormatNumber(shown, true);
        m_values->SetCellText(row, kValueColumn, text);
        m_shownValues << text;
    }
}

void CAddFoodDlg::ApplyKindLayout() {
    const bool food = CurrentKind() == ItemFlags::Food;
    m_typeLabel->setVisible(food);
    m_typeCombo->setVisible(food);
    m_servingCombo->setEnabled(food);
    if (!food && !m_editing)
        ResetServingAndQuantity();
}

void CAddFoodDlg::ResetServingAndQuantity() {
    {
        const QSignalBlocker block(m_servingCombo);
        m_servingCombo->clear();
    }
    SetComboText(m_servingCombo, tr(OneServing));
    SetComboText(m_quantityCombo, m_doc->UserProfile().FormatNumber(1.0, false));
}

void CAddFoodDlg::OnKindTab(int /*index*/) {
    ClosePickList();
    m_values->CloseEditor();
    m_editing = false;
    m_chosen = Chosen::Nothing;
    m_item.Clear();
    FillCategories(false);
    SetComboText(m_nameCombo, QString());
    SetComboText(m_typeCombo, QString());
    {
        const QSignalBlocker block(m_servingCombo);
        m_servingCombo->clear();
    }
    Recalculate();
    ApplyKindLayout();
}

// --- Pick lists ---------------------------------------------------------------------------

void CAddFoodDlg::OnPickRequested(CTapPickCombo* combo) {
    if (m_pick != PickList::None)
        return;
    if (combo == m_categoryCombo)
        OpenPickList(PickList::Category);
    else if (combo == m_nameCombo)
        OpenPickList(PickList::Name);
    else if (combo == m_typeCombo)
        OpenPickList(PickList::Type);
}

void CAddFoodDlg::OpenPickList(PickList list) {
    QStringList texts;
    std::vector<int> data;
    int current = -1;
    // An empty list shows nothing and says nothing: a name may also be typed.
    if (list == PickList::None || !PickItems(list, texts, data, current)) {
        ClosePickList();
        return;
    }
    QWidget* under = list == PickList::Category ? static_cast<QWidget*>(m_categoryCombo)
                     : list == PickList::Name   ? static_cast<QWidget*>(m_nameCombo)
                                                : static_cast<QWidget*>(m_typeCombo);
    ShowPickList(list, under, texts, data, current);
}

bool CAddFoodDlg::PickItems(PickList list, QStringList& texts, std::vector<int>& data,
                            int& current) const {
    const qint32 category = SelectedCategoryId();
    const int kind = ItemKindFromFlags(CurrentKind());
    texts.clear();
    data.clear();
    current = -1;
    switch (list) {
    case PickList::None:
        return false;
    case PickList::Category:
        if (m_categoryCombo->count() == 0)
            return false;
        for (int i = 0; i < m_categoryCombo->count(); ++i) {
            texts << m_categoryCombo->itemText(i);
            data.push_back(i);
        }
        current = m_categoryCombo->currentIndex();
        return !texts.isEmpty();
    case PickList::Name: {
        if (m_categoryCombo->currentIndex() < 0)
            return false;
        if (kind == ItemKind::Food) {
            CFoodsStore& foods = m_doc->Db()->Foods();
            foods.FillArrayWithUniqueFoodNames(category);
            for (const UniqueFoodName& entry : foods.UniqueFoodNameList()) {
                texts << entry.name;
                data.push_back(-1);
            }
        } else {
            CItemRowStore& rows =
                kind == ItemKind::Menu ? m_doc->Db()->Menus() : m_doc->Db()->Recipes();
            rows.LoadRowsOfParent(category);
            for (const ItemRowEntry& entry : rows.Rows()) {
                texts << entry.name;
                data.push_back(entry.position);
            }
        }
        current = int(texts.indexOf(m_nameCombo->currentText()));
        return !texts.isEmpty();
    }
    case PickList::Type: {
        if (m_categoryCombo->currentIndex() < 0)
            return false;
        // A list of its own: the loaded food list is the foods view's.
        const std::vector<FoodListEntry> foods =
            m_doc->Db()->Foods().ReadFoodList(category, m_nameCombo->currentText());
        for (const FoodListEntry& entry : foods) {
            texts << entry.type;
            data.push_back(entry.position);
        }
        current = int(texts.indexOf(m_typeCombo->currentText()));
        return !texts.isEmpty();
    }
    }
    return false;
}

QStringList CAddFoodDlg::PickTexts(PickList list) const {
    QStringList texts;
    std::vector<int> data;
    int current = -1;
    PickItems(list, texts, data, current);
    return texts;
}

void CAddFoodDlg::OnCompletionChosen(CTapPickCombo* combo, const QString& text) {
    const PickList list = combo == m_nameCombo ? PickList::Name : PickList::Type;
    QStringList texts;
    std::vector<int> data;
    int current = -1;
    if (!PickItems(list, texts, data, current))
        return;
    const int index = IndexOfName(texts, text);
    if (index >= 0)
        ChoosePick(list, data[size_t(index)], texts[index]);
}

void CAddFoodDlg::ShowPickList(PickList list, QWidget* under, const QStringList& texts,
                               const std::vector<int>& data, int current) {
    m_pickList->clear();
    for (int i = 0; i < int(texts.size()); ++i) {
        auto* item = new QListWidgetItem(texts[i], m_pickList);
        item->setData(kPickDataRole, data[size_t(i)]);
    }
    if (current >= 0 && current < m_pickList->count()) {
        m_pickList->setCurrentRow(current);
        m_pickList->scrollToItem(m_pickList->item(current));
    }
    m_pick = list;
    m_pickUnder = under;
    resizeEvent(nullptr);
    m_pickList->show();
    m_pickList->raise();
    m_pickList->setFocus();
    // A press anywhere else in the dialog closes the list and does nothing more.
    QApplication::instance()->installEventFilter(this);
}

void CAddFoodDlg::ClosePickListByKey() {
    // Escape leaves the keyboard in the field the list was for.
    if (m_pickUnder && m_pickList->hasFocus())
        m_pickUnder->setFocus(Qt::OtherFocusReason);
    ClosePickList();
}

void CAddFoodDlg::ClosePickList() {
    if (m_pick == PickList::None)
        return;
    QApplication::instance()->removeEventFilter(this);
    m_pick = PickList::None;
    m_pickUnder = nullptr;
    m_pickList->hide();
    m_pickList->clear();
}

void CAddFoodDlg::resizeEvent(QResizeEvent* event) {
    if (event)
        CPocketDialog::resizeEvent(event);
    if (!m_pickUnder)
        return;
    // Under its field, in from the dialog's sides, down to the end of the dialog's controls.
    const int top = m_pickUnder->mapTo(this, QPoint(0, m_pickUnder->height())).y();
    const int bottom = Content()->mapTo(this, QPoint(0, Content()->height())).y();
    m_pickList->setGeometry(kPickMargin, top, width() - 2 * kPickMargin,
                            std::max(m_pickList->sizeHintForRow(0) + 4, bottom - top));
}

bool CAddFoodDlg::eventFilter(QObject* watched, QEvent* event) {
    // Enter goes on to OK, which takes a typed name itself; while a pick list is shown, the
    // choice is the list's; and a switch to another window leaves the field as it is.
    if ((watched == m_nameCombo || watched == m_typeCombo) && event->type() == QEvent::FocusOut &&
        m_pick == PickList::None) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // The Type list opens as after a pick when the keyboard goes on to its field,
            // not when the user leaves for a button (Cancel must not need a second press).
            if (watched == m_nameCombo)
                TakeTypedName(QApplication::focusWidget() == m_typeCombo);
            else
                TakeTypedType();
        }
    }
    if (m_pick != PickList::None && watched == m_pickList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in an open list chooses its row and does nothing more, whatever key came
        // before it: the key ends here and never reaches OK. The keyboard goes back to the
        // field the list was for, not on to the widget after the list (the bar's buttons).
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_pickUnder)
                m_pickUnder->setFocus(Qt::OtherFocusReason);
            QListWidgetItem* row = m_pickList->currentItem();
            if (row)
                OnPickChosen(row);
            else
                ClosePickList();
            return true;
        }
    }
    if (m_pick != PickList::None && watched->isWidgetType() &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick)) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this && widget != m_pickList && !m_pickList->isAncestorOf(widget)) {
            ClosePickList();
            return true;
        }
    }
    return CPocketDialog::eventFilter(watched, event);
}

void CAddFoodDlg::OnPickChosen(QListWidgetItem* item) {
    if (!item || m_pick == PickList::None)
        return;
    const PickList list = m_pick;
    const int data = item->data(kPickDataRole).toInt();
    const QString text = item->text();
    ClosePickList();
    ChoosePick(list, data, text);
}

void CAddFoodDlg::ChoosePick(PickList list, int data, const QString& text) {
    switch (list) {
    case PickList::Category:
        ChooseCategory(data);
        break;
    case PickList::Name:
        SetComboText(m_nameCombo, text);
        ChooseName(data);
        break;
    case PickList::Type:
        SetComboText(m_typeCombo, text);
        ChooseType(data);
        break;
    case PickList::None:
        break;
    }
}

void CAddFoodDlg::ChooseCategory(int comboIndex, bool openNames) {
    m_item.Clear();
    SetComboText(m_nameCombo, QString());
    SetComboText(m_typeCombo, QString());
    ResetServingAndQuantity();
    {
        const QSignalBlocker block(m_categoryCombo);
        m_categoryCombo->setCurrentIndex(comboIndex);
    }
    m_item.SetCategoryId(SelectedCategoryId());
    m_editing = false;
    m_chosen = Chosen::Nothing;
    Recalculate();
    if (openNames)
        OpenPickList(PickList::Name);
}

void CAddFoodDlg::ChooseName(int data, bool openTypes) {
    const qint32 category = SelectedCategoryId();
    const QString name = m_nameCombo->currentText();
    m_item.Clear();
    m_item.SetCategoryId(category);
    m_item.SetName(name);
    SetComboText(m_typeCombo, QString());
    ResetServingAndQuantity();
    m_editing = false;
    m_chosen = Chosen::Name;
    const int kind = ItemKindFromFlags(CurrentKind());
    if (kind == ItemKind::Food) {
        Recalculate();
        if (openTypes)
            OpenPickList(PickList::Type);
        return;
    }
    CItemRowStore& rows = kind == ItemKind::Menu ? m_doc->Db()->Menus() : m_doc->Db()->Recipes();
    if (rows.AsFood(data, m_item)) {
        m_chosen = Chosen::Item;
        const QString serving = m_item.GetServingNameW(0);
        SetComboText(m_servingCombo, serving.isEmpty() ? tr(OneServing) : serving);
    }
    Recalculate();
}

void CAddFoodDlg::ChooseType(int position) {
    m_editing = false;
    if (m_doc->Db()->Foods().ReadFood(position, m_item)) {
        m_chosen = Chosen::Item;
        SetComboText(m_typeCombo, m_item.GetType());
        FillServings();
        SetComboText(m_quantityCombo, m_doc->UserProfile().FormatNumber(1.0, false));
    }
    Recalculate();
}

bool CAddFoodDlg::TakeTypedName(bool openTypes) {
    const QString typed = m_nameCombo->currentText().trimmed();
    if (typed.isEmpty())
        return false;
    // A name already chosen is kept with what was chosen for it (its type, its serving).
    const bool taken = m_chosen != Chosen::Nothing;
    if (taken && typed == m_item.GetName().trimmed())
        return false;
    QStringList texts;
    std::vector<int> data;
    int current = -1;
    const int index =
        PickItems(PickList::Name, texts, data, current) ? IndexOfName(texts, typed) : -1;
    if (index < 0)
        return false;
    SetComboText(m_nameCombo, texts[index]);
    if (taken && texts[index] == m_item.GetName())
        return false;
    ChooseName(data[size_t(index)], openTypes);
    return true;
}

bool CAddFoodDlg::TakeTypedType() {
    // Types are those of a chosen food name.
    if (CurrentKind() != ItemFlags::Food || m_chosen == Chosen::Nothing ||
        m_nameCombo->currentText() != m_item.GetName())
        return false;
    const QString typed = m_typeCombo->currentText().trimmed();
    if (m_chosen == Chosen::Item && typed == m_item.GetType().trimmed())
        return false;
    QStringList texts;
    std::vector<int> data;
    int current = -1;
    if (!PickItems(PickList::Type, texts, data, current))
        return false;
    const int index = IndexOfName(texts, typed);
    if (index < 0)
        return false;
    SetComboText(m_typeCombo, texts[index]);
    ChooseType(data[size_t(index)]);
    return true;
}

void CAddFoodDlg::TakeTypedFieldsAtOk() {
    // OK stores what the user sees: choosing the typed name keeps the type typed with it,
    // and the quantity stays the one typed (a pick would have reset it to one serving).
    const QString type = m_typeCombo->currentText();
    const QString quantity = m_quantityCombo->currentText();
    bool chosen = false;
    if (TakeTypedName(false)) {
        SetComboText(m_typeCombo, type);
        chosen = true;
    }
    chosen = TakeTypedType() || chosen;
    if (chosen && m_quantityCombo->currentText() != quantity) {
        SetComboText(m_quantityCombo, quantity);
        Recalculate();
    }
}

bool CAddFoodDlg::FieldsShowChosenItem() const {
    if (m_chosen != Chosen::Item)
        return false;
    if (m_nameCombo->currentText().trimmed() != m_item.GetName().trimmed())
        return false;
    return CurrentKind() != ItemFlags::Food ||
           m_typeCombo->currentText().trimmed() == m_item.GetType().trimmed();
}

void CAddFoodDlg::FillServings() {
    const QSignalBlocker block(m_servingCombo);
    m_servingCombo->clear();
    for (int slot = 0; slot < MaxServings; ++slot) {
        const QString name = m_item.GetServingName(slot);
        if (!name.isEmpty())
            m_servingCombo->addItem(name, slot);
    }
    if (m_servingCombo->count() > 0)
        m_servingCombo->setCurrentIndex(0);
    else
        m_servingCombo->setEditText(tr(OneServing));
}

// --- Find food ----------------------------------------------------------------------------

void CAddFoodDlg::FindFood(bool next) {
    m_values->CloseEditor();
    FindFoodTerms terms = FindFoodTerms::From(m_settings);
    int start = next ? m_lastFound + 1 : 0;
    if (!next || terms.IsEmpty()) {
        CFindFoodDlg find(this, terms, tr(CFindFoodDlg::DefaultPrompt));
        if (find.exec() != QDialog::Accepted)
            return;
        terms = find.Terms();
        terms.StoreInto(m_settings);
        start = 0;
    }
    const int found = FindFoodFrom(m_doc->Db()->Foods(), std::max(0, start), terms);
    if (found < 0) {
        Message(kFoodNotFound);
        return;
    }
    ShowFood(found);
    // The food found is the one to log: the keyboard goes to its quantity, where Enter is
    // OK (on the Find button it would find again).
    m_quantityCombo->lineEdit()->setFocus(Qt::OtherFocusReason);
    m_quantityCombo->lineEdit()->selectAll();
}

void CAddFoodDlg::TakeQuickItem(QuickItem item) {
    ClosePickList();
    m_values->CloseEditor();
    if (!m_quick->Finder().Locate(item)) {
        Prompt().Message(NoItemAnyMore(item.kind, item.name, item.categoryName), PromptIcon::None);
        return;
    }
    for (int tab = 0; tab < m_kindTabs->count(); ++tab)
        if (m_kindTabs->tabData(tab).toInt() == ItemFlagsFromKind(item.kind))
            m_kindTabs->setCurrentIndex(tab); // runs OnKindTab when it is another tab
    if (ItemKindFromFlags(CurrentKind()) != item.kind)
        return;
    {
        const QSignalBlocker block(m_categoryCombo);
        m_categoryCombo->setCurrentIndex(
            m_categoryCombo->findData(item.categoryId, kCategoryIdRole));
    }
    SetComboText(m_nameCombo, item.name);
    const bool food = item.kind == ItemKind::Food;
    ChooseName(food ? -1 : item.position, false);
    if (food) {
        SetComboText(m_typeCombo, item.type);
        ChooseType(item.position);
    }
    const QuickPortion portion = QuickPortionOf(m_item, food, m_quick->Quantity(), m_quick->Unit());
    if (!portion.refusal.isEmpty()) {
        Prompt().Message(portion.refusal, PromptIcon::None);
        m_quick->Line()->setFocus();
        return;
    }
    if (food && portion.servingSlot >= 0) {
        const int entry = m_servingCombo->findData(portion.servingSlot, kServingSlotRole);
        if (entry >= 0)
            m_servingCombo->setCurrentIndex(entry);
    }
    SetComboText(m_quantityCombo, m_doc->UserProfile().FormatNumber(portion.quantity, false));
    Recalculate();
    m_quantityCombo->lineEdit()->setFocus();
    m_quantityCombo->lineEdit()->selectAll();
}

void CAddFoodDlg::RefuseUnknownName(const QString& name) {
    const QString refusal = NoItemInThisCategory(ItemKindFromFlags(CurrentKind()), name);
    m_nameCombo->setFocus();
    if (CurrentKind() != ItemFlags::Food) {
        Prompt().Message(refusal, PromptIcon::None);
        return;
    }
    if (!Prompt().AskYesNo(refusal + tr("\nCreate it?"), PromptIcon::Question))
        return;
    CFoodDlg dlg(this, m_doc, m_settings, m_categoryCombo->currentIndex(), -1, name);
    if (dlg.exec() != QDialog::Accepted)
        return;
    CFoodsStore& foods = m_doc->Db()->Foods();
    const CFoodRecord& made = dlg.Food();
    if (!WriteEditedFood(foods, -1, made))
        return;
    const int position = foods.FoodPosition(made.GetCategoryId(), made.GetName(), made.GetType());
    if (position >= 0)
        ShowFood(position);
}

void CAddFoodDlg::ShowFood(int position) {
    CFoodRecord food;
    if (!m_doc->Db()->Foods().ReadFood(position, food)) {
        Message(kCannotLoadFood);
        return;
    }
    m_lastFound = position;
    // A food belongs under the Food tab, so that it is filed with its own kind and its
    // servings apply; without that tab it is shown under the current one.
    for (int i = 0; i < m_kindTabs->count(); ++i) {
        if (m_kindTabs->tabData(i).toInt() == ItemFlags::Food && i != m_kindTabs->currentIndex())
            m_kindTabs->setCurrentIndex(i); // runs OnKindTab
    }
    m_editing = false;
    m_chosen = Chosen::Item;
    m_item = food;
    {
        const QSignalBlocker block(m_categoryCombo);
        if (ItemKindFromFlags(CurrentKind()) != ItemKind::Food)
            FillCategories(false);
        m_categoryCombo->setCurrentIndex(
            m_categoryCombo->findData(food.GetCategoryId(), kCategoryIdRole));
    }
    SetComboText(m_nameCombo, food.GetName());
    SetComboText(m_typeCombo, food.GetType());
    FillServings();
    SetComboText(m_quantityCombo, m_doc->UserProfile().FormatNumber(1.0, false));
    Recalculate();
}

// --- Recalculation ------------------------------------------------------------------------

void CAddFoodDlg::PostRecalculate() {
    // Restarting drops the request already waiting, so a burst of changes computes once.
    m_recalcTimer.start();
}

void CAddFoodDlg::RecalculateNow() {
    if (m_recalcTimer.isActive())
        Recalculate();
}

double CAddFoodDlg::ServingWeightOfField() const {
    const QString text = m_servingCombo->currentText();
    for (int i = 0; i < m_servingCombo->count(); ++i) {
        if (m_servingCombo->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return m_item.GetServingWeight(m_servingCombo->itemData(i, kServingSlotRole).toInt());
    }
    return 0.0;
}

bool CAddFoodDlg::TakeEditedValues(std::array<double, NutrientCount>& values, bool report) {
    const int unit = m_doc->UserProfile().GetEnergyUnit();
    for (int row = 0; row < int(m_listed.size()); ++row) {
        const QString text = m_values->CellText(row, kValueColumn);
        if (text == m_shownValues.value(row))
            continue;
        const int nutrient = m_listed[size_t(row)];
        const std::optional<double> typed =
            ReadNumberInRange(text.trimmed(), MinTypedNutrientValue, MaxTypedNutrientValue);
        if (!typed) {
            if (!report)
                continue;
            m_values->FocusCell(row, kValueColumn);
            Prompt().Message(NutrientValueMessage(m_values->CellText(row, kNutrientColumn)));
            return false;
        }
        values[size_t(nutrient)] = StoredNutrientValue(nutrient, *typed, unit);
    }
    return true;
}

void CAddFoodDlg::Recalculate() {
    m_recalcTimer.stop();
    const double weight = ServingWeightOfField();
    const QString text = m_quantityCombo->currentText();
    // A quantity too large to be meant is left as typed for OK to name, and the amounts
    // stay those of the quantity before it.
    const bool tooLarge = QuantityTooLarge(text);
    const double quantity = tooLarge ? m_previousQuantity : PortionQuantity(text);
    const bool fix = m_fixQuantityText || !m_quantityCombo->lineEdit()->hasFocus();
    m_fixQuantityText = false;
    if (!tooLarge && ReadNumberText(text) <= SmallestQuantity && fix)
        SetComboText(m_quantityCombo, m_doc->UserProfile().FormatNumber(quantity, false));

    // While editing, the record holds the amounts of the previous quantity, and amounts the
    // user typed are scaled too.
    std::array<double, NutrientCount> values;
    for (int i = 0; i < NutrientCount; ++i)
        values[size_t(i)] = m_item.GetNutrientValue(i);
    if (m_editing)
        TakeEditedValues(values, false);
    // Every nutrient is scaled, listed or not: a hidden one is still eaten.
    const bool food = CurrentKind() == ItemFlags::Food;
    for (int i = 0; i < NutrientCount; ++i)
        m_portion[size_t(i)] =
            PortionAmount(values[size_t(i)], food, m_editing, weight, quantity, m_previousQuantity);
    if (m_editing) {
        for (int i = 0; i < NutrientCount; ++i)
            m_item.SetNutrientValue(i, m_portion[size_t(i)]);
    }
    ShowPortion();
    m_previousQuantity = quantity;
}

// --- OK and Cancel ------------------------------------------------------------------------

void CAddFoodDlg::OnOK() {
    if (m_pick != PickList::None) {
        ClosePickList();
        return;
    }
    m_values->CloseEditor();
    // A name or type typed and not left is taken as leaving its field would take it.
    TakeTypedFieldsAtOk();
    // A change still waiting would leave the amounts of the previous quantity; amounts the
    // user typed since stay as typed (leaving the quantity field for OK posts one, too).
    std::vector<std::pair<int, QString>> typed;
    for (int row = 0; row < int(m_listed.size()); ++row) {
        const QString text = m_values->CellText(row, kValueColumn);
        if (text != m_shownValues.value(row))
            typed.emplace_back(row, text);
    }
    RecalculateNow();
    for (const auto& [row, text] : typed)
        m_values->SetCellText(row, kValueColumn, text);

    const QString quantityText = m_quantityCombo->currentText();
    if (QuantityTooLarge(quantityText)) {
        m_quantityCombo->setFocus();
        Message(kEnterQuantity);
        return;
    }
    std::array<double, NutrientCount> amounts = m_portion;
    if (!TakeEditedValues(amounts, true))
        return;
    const double quantity = PortionQuantity(quantityText);
    const QString name = m_nameCombo->currentText().trimmed();
    const QString type = m_typeCombo->currentText().trimmed();
    const QString shownServing = m_servingCombo->currentText().trimmed();
    // The default serving is stored in English: files and the other languages read it.
    const QString serving =
        shownServing == tr(OneServing) ? QString::fromLatin1(OneServing) : shownServing;
    if (name.isEmpty()) {
        m_nameCombo->setFocus();
        Message(kEnterFoodName);
        return;
    }
    // A name or type of no food is not stored as an entry of an unknown food: the user is
    // sent back to the field at fault.
    if (!FieldsShowChosenItem()) {
        const bool nameTaken = m_chosen != Chosen::Nothing && name == m_item.GetName().trimmed();
        if (!nameTaken && IndexOfName(PickTexts(PickList::Name), name) < 0) {
            RefuseUnknownName(name);
            return;
        }
        // The name is a food's: what is missing is its type.
        if (nameTaken && CurrentKind() == ItemFlags::Food) {
            m_typeCombo->setFocus();
            const QString text =
                type.isEmpty() ? tr(kChooseType).arg(name) : tr(kNoSuchType).arg(name, type);
            Prompt().Message(text, PromptIcon::None);
            return;
        }
        m_nameCombo->setFocus();
        Message(kEnterFoodName);
        return;
    }
    if (serving.isEmpty()) {
        m_servingCombo->setFocus();
        Message(kEnterServingName);
        return;
    }

    m_item.SetCategoryId(SelectedCategoryId());
    m_item.SetName(name);
    m_item.SetType(type);
    m_item.SetServingName(0, serving);
    m_item.SetServingWeight(0, quantity);
    for (int slot = 1; slot < MaxServings; ++slot) {
        m_item.SetServingName(slot, QString());
        m_item.SetServingWeight(slot, 0.0);
    }
    for (int i = 0; i < NutrientCount; ++i)
        m_item.SetNutrientValue(i, amounts[size_t(i)]);
    m_result.kind = CurrentKind();
    if (!m_editing)
        m_result.itemPosition = -1;
    m_result.quantity = quantity;
    if (m_result.time) {
        const QTime t = m_timeEdit->time();
        m_result.time = QTime(t.hour(), t.minute(), t.second());
    }
    m_result.item = m_item;
    RememberLastCategory(ItemKindFromFlags(m_result.kind), m_item.GetCategoryId());
    accept();
}

void CAddFoodDlg::OnCancel() {
    if (m_pick != PickList::None) {
        ClosePickList();
        return;
    }
    reject();
}
