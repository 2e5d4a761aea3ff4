#include "gui/foods/FoodDlg.h"

#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/foods/FoodTwins.h"
#include "core/foods/FoodsSettings.h"
#include "core/foods/FoodsStore.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/foods/Units.h"
#include "core/profile/UserProfile.h"
#include "gui/widgets/ColumnWidths.h"
#include "gui/widgets/ServingsList.h"
#include "gui/widgets/TapPickCombo.h"
#include "gui/widgets/ValuesList.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const char* const kNoCategory = QT_TRANSLATE_NOOP("CFoodDlg", "There is no category selected.");
const char* const kEnterName = QT_TRANSLATE_NOOP("CFoodDlg", "Please enter food name");
const char* const kEnterType = QT_TRANSLATE_NOOP("CFoodDlg", "Please enter food type");
const char* const kEnterWeight =
    QT_TRANSLATE_NOOP("CFoodDlg", "Please enter weight in gm for serving %s");
const char* const kEnterServing =
    QT_TRANSLATE_NOOP("CFoodDlg", "Please enter at least one serving.");
const char* const kNoCategories =
    QT_TRANSLATE_NOOP("CFoodDlg", "There are no categories to select.");
const char* const kToWeighted = QT_TRANSLATE_NOOP(
    "CFoodDlg",
    "Up to 10 servings available in this mode. You have to know weight in gm for each "
    "serving and nutrient values per 100gm. Current servings will be deleted. Continue?");
const char* const kToOneServing = QT_TRANSLATE_NOOP(
    "CFoodDlg", "Only one serving enabled in this mode. You have to know nutrient values for this "
                "serving. All current servings will be deleted. Continue?");
const char* const kPerHundredGrams = QT_TRANSLATE_NOOP("CFoodDlg", "Nutrients per 100 gm:");
const char* const kPerServing = QT_TRANSLATE_NOOP("CFoodDlg", "Nutrients per serving:");

constexpr int WeightedRows = MaxServings;
constexpr int MinPickListWidth = 145;
constexpr int PickListPadding = 16;

void Say(const char* text) {
    Prompt().Message(QCoreApplication::translate("CFoodDlg", text));
}
} // namespace

const QStringList& CFoodDlg::ServingWords() {
    static const QStringList words = {
        QStringLiteral("gm"),     QStringLiteral("mg"),     QStringLiteral("oz"),
        QStringLiteral("ml"),     QStringLiteral("tsp"),    QStringLiteral("tbsp"),
        QStringLiteral("fl oz"),  QStringLiteral("cup"),    QStringLiteral("pt"),
        QStringLiteral("qt"),     QStringLiteral("of(ea)"), QStringLiteral("piece"),
        QStringLiteral("serving")};
    return words;
}

CFoodDlg::CFoodDlg(QWidget* parent, CKelvraDietDoc* doc, FoodsSettings& settings, int categoryIndex,
                   int position, const QString& initialName)
    : CPocketDialog(parent), m_doc(doc), m_settings(settings), m_position(position) {
    setWindowTitle(tr("Food"));
    setObjectName(QStringLiteral("CFoodDlg"));

    CDietDb& db = *m_doc->Db();
    db.Categories().BuildCategoryList(CategoryKind::Foods, m_categories);
    if (position < 0) {
        m_food.Clear();
        m_food.SetCategoryId(m_categories.IdAt(categoryIndex));
        m_mode = ServingMode::OneServing;
    } else {
        m_loaded = db.Foods().ReadFood(position, m_food);
        m_mode = m_food.GetServingMode();
    }
    m_original = m_food;

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(8, 8, 8, 8);
    m_tabs = new QTabWidget(Content());
    m_tabs->setObjectName(QStringLiteral("foodTabs"));
    auto* foodPage = new QWidget(m_tabs);
    auto* nutrientsPage = new QWidget(m_tabs);
    m_tabs->addTab(foodPage, tr("Food"));
    m_tabs->addTab(nutrientsPage, tr("Nutrients"));
    layout->addWidget(m_tabs);
    BuildFoodTab(foodPage);
    BuildNutrientsTab(nutrientsPage);

    // The Category box: every food category, each item knowing its entry in the list.
    for (int i = 0; i < m_categories.Count(); ++i)
        m_category->addItem(m_categories.NameAt(i), i);
    const int current = m_categories.IndexOfId(m_food.GetCategoryId());
    m_category->setCurrentIndex(current >= 0 ? current : (m_categories.IsEmpty() ? -1 : 0));
    m_name->setEditText(initialName.isEmpty() ? m_food.GetName() : initialName);
    m_type->setText(m_food.GetType());
    {
        const QSignalBlocker blocker(m_weighted);
        m_weighted->setChecked(m_mode == ServingMode::WeightedServings);
    }
    FillServings();
    FillNutrients();
    UpdateNutrientsLabel();

    m_picker = new QTreeWidget(Content());
    m_picker->setObjectName(QStringLiteral("pickList"));
    m_picker->setColumnCount(1);
    m_picker->setRootIsDecorated(false);
    m_picker->setUniformRowHeights(true);
    m_picker->setAllColumnsShowFocus(true);
    m_picker->header()->setStretchLastSection(true);
    m_picker->setFrameShape(QFrame::Box);
    m_picker->hide();
    connect(m_picker, &QTreeWidget::itemClicked, this, &CFoodDlg::OnPickChosen);
    connect(m_picker, &QTreeWidget::itemActivated, this, &CFoodDlg::OnPickChosen); // Enter

    connect(m_tabs, &QTabWidget::currentChanged, this, &CFoodDlg::OnTabChanged);
    connect(m_weighted, &QCheckBox::clicked, this, &CFoodDlg::OnWeightedClicked);
    connect(m_category, &CTapPickCombo::PickRequested, this, &CFoodDlg::OnPickRequested);
    connect(m_name, &CTapPickCombo::PickRequested, this, &CFoodDlg::OnPickRequested);
    m_name->SetCompletionSource([this] { return NameTexts(); });

    m_name->setFocus();
    resize(440, 560);
}

CFoodDlg::~CFoodDlg() {
    if (qApp)
        qApp->removeEventFilter(this);
    const QList<int> servings = m_servings->ColumnWidths();
    for (int c = 0; c < servings.size() && c < FoodsSettings::ColumnSlots; ++c)
        m_settings.servingsListWidths[size_t(c)] = servings[c];
    KeepColumnWidths(m_settings.nutrientsListWidths, FoodsSettings::FoodDialogNutrientSlots,
                     m_nutrients->ColumnWidths());
}

void CFoodDlg::BuildFoodTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    m_category = new CTapPickCombo(page, false);
    m_category->setObjectName(QStringLiteral("categoryCombo"));
    m_name = new CTapPickCombo(page, true);
    m_name->setObjectName(QStringLiteral("nameCombo"));
    m_name->setInsertPolicy(QComboBox::NoInsert);
    m_name->lineEdit()->setMaxLength(MaxTextChars);
    m_type = new QLineEdit(page);
    m_type->setObjectName(QStringLiteral("typeEdit"));
    m_type->setMaxLength(MaxTextChars);
    auto addRow = [&](int row, const QString& text, QWidget* field) {
        auto* label = new QLabel(text, page);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    addRow(0, tr("Category:"), m_category);
    addRow(1, tr("Name:"), m_name);
    addRow(2, tr("Type:"), m_type);

    auto* servingsLine = new QHBoxLayout;
    servingsLine->addWidget(new QLabel(tr("Servings:"), page));
    servingsLine->addStretch(1);
    m_weighted = new QCheckBox(tr("Serving weight in gm"), page);
    m_weighted->setObjectName(QStringLiteral("weightedCheck"));
    servingsLine->addWidget(m_weighted);
    layout->addSpacing(4);
    layout->addLayout(servingsLine);

    m_servings = new CServingsList(page);
    m_servings->setObjectName(QStringLiteral("servingsList"));
    m_servings->SetServingWords(ServingWords());
    m_servings->AddColumn(tr("Serving name"), 130);
    m_servings->AddColumn(tr("Weight (gm)"), 80, Qt::AlignRight);
    m_servings->SetNumberColumn(1);
    m_servings->SetColumnWidths(
        {m_settings.servingsListWidths[0], m_settings.servingsListWidths[1]});
    layout->addWidget(m_servings, 1);
}

void CFoodDlg::BuildNutrientsTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);
    m_nutrientsLabel = new QLabel(page);
    m_nutrientsLabel->setObjectName(QStringLiteral("nutrientsLabel"));
    layout->addWidget(m_nutrientsLabel);
    m_nutrients = new CValuesList(page);
    m_nutrients->setObjectName(QStringLiteral("nutrientsList"));
    m_nutrients->AddColumn(tr("Nutrient (unit)"), 130);
    m_nutrients->AddColumn(tr("Value"), 80, Qt::AlignRight);
    m_nutrients->SetNumberColumn(1);
    m_nutrients->SetKeptColumnWidths(KeptColumnWidths(m_settings.nutrientsListWidths,
                                                      FoodsSettings::FoodDialogNutrientSlots, 2));
    layout->addWidget(m_nutrients, 1);
}

void CFoodDlg::FillServings() {
    const CFoodRecord& food = m_food;
    const CNumberFormatter format = m_doc->UserProfile().NumberFormatter();
    const int rows = m_mode == ServingMode::WeightedServings ? WeightedRows : 1;
    m_servings->DeleteAllRows();
    m_shownWeights.clear();
    for (int k = 0; k < rows; ++k) {
        const QString weight = format.Format(food.GetServingWeight(k), true);
        m_servings->AddRow({food.GetServingNameW(k), weight});
        m_shownWeights << weight;
    }
}

void CFoodDlg::FillNutrients() {
    const CFoodRecord& food = m_food;
    const CNumberFormatter format = m_doc->UserProfile().NumberFormatter();
    const int unit = m_doc->UserProfile().GetEnergyUnit();
    CNutrientNamesStore& names = m_doc->Db()->NutrientNames();
    m_nutrients->DeleteAllRows();
    m_nutrientRows.clear();
    m_shownValues.clear();
    for (int i = 0; i < NutrientCount; ++i) {
        if (m_settings.nutrientSelected[size_t(i)] != 1)
            continue;
        const QString value =
            format.Format(DisplayedNutrientValue(i, food.GetNutrientValue(i), unit), true);
        m_nutrients->AddRow({names.DisplayName(i), value});
        m_nutrientRows.push_back(i);
        m_shownValues << value;
    }
}

void CFoodDlg::SetServingRows(int rows) {
    m_servings->CloseEditor();
    m_servings->DeleteAllRows();
    m_servings->SetRows(rows);
    m_shownWeights.clear(); // nothing of the old servings is left to keep
}

int CFoodDlg::CurrentTab() const {
    return m_tabs->currentIndex();
}

void CFoodDlg::SetTab(int tab) {
    m_tabs->setCurrentIndex(tab);
}

void CFoodDlg::CloseEditors() {
    m_servings->CloseEditor();
    m_nutrients->CloseEditor();
}

void CFoodDlg::OnTabChanged(int tab) {
    CloseEditors();
    ClosePickList();
    if (tab == NutrientsTab)
        UpdateNutrientsLabel();
}

void CFoodDlg::UpdateNutrientsLabel() {
    m_nutrientsLabel->setText(
        tr(m_mode == ServingMode::WeightedServings ? kPerHundredGrams : kPerServing));
}

void CFoodDlg::OnWeightedClicked(bool checked) {
    if (m_settings.confirmServingChange == 1 &&
        !Prompt().AskYesNo(tr(checked ? kToWeighted : kToOneServing))) {
        const QSignalBlocker blocker(m_weighted);
        m_weighted->setChecked(!checked);
        return;
    }
    m_mode = checked ? ServingMode::WeightedServings : ServingMode::OneServing;
    SetServingRows(checked ? WeightedRows : 1);
}

// --- Pick lists --------------------------------------------------------------------------

void CFoodDlg::OnPickRequested(CTapPickCombo* combo) {
    if (m_pickList != NoPickList)
        return;
    if (combo == m_category)
        ShowCategoryPickList();
    else if (combo == m_name)
        ShowNamePickList();
}

// An empty pick list shows nothing; OK says what is missing.
void CFoodDlg::ShowCategoryPickList() {
    if (m_categories.IsEmpty())
        return;
    QStringList texts;
    for (int i = 0; i < m_categories.Count(); ++i)
        texts << m_categories.NameAt(i);
    ShowPickList(CategoryPickList, tr("Category"), texts, m_category->currentIndex(), m_category);
}

void CFoodDlg::ShowNamePickList() {
    if (m_category->count() == 0) {
        ShowCategoryPickList();
        return;
    }
    const QStringList texts = NameTexts();
    if (texts.isEmpty())
        return;
    ShowPickList(NamePickList, tr("Name"), texts, int(texts.indexOf(m_name->currentText())),
                 m_name);
}

QStringList CFoodDlg::NameTexts() const {
    const int entry = m_category->currentData().isValid() ? m_category->currentData().toInt() : -1;
    if (m_category->currentIndex() < 0 || entry < 0 || entry >= m_categories.Count())
        return {};
    CFoodsStore& foods = m_doc->Db()->Foods();
    foods.FillArrayWithUniqueFoodNames(m_categories.IdAt(entry));
    QStringList texts;
    for (const UniqueFoodName& name : foods.UniqueFoodNameList())
        texts << name.name;
    return texts;
}

void CFoodDlg::ShowPickList(int kind, const QString& header, const QStringList& texts, int current,
                            QWidget* below) {
    m_picker->clear();
    m_picker->setHeaderLabels({header});
    QList<QTreeWidgetItem*> items;
    int widest = m_picker->header()->fontMetrics().horizontalAdvance(header);
    for (const QString& text : texts) {
        items << new QTreeWidgetItem(QStringList{text});
        widest = qMax(widest, m_picker->fontMetrics().horizontalAdvance(text));
    }
    m_picker->addTopLevelItems(items);

    const QPoint at = below->mapTo(Content(), QPoint(0, below->height()));
    const int width =
        qMin(qMax(widest + PickListPadding, MinPickListWidth), Content()->width() - at.x() - 5);
    const int height = qMax(60, Content()->height() - at.y() - 5);
    m_picker->setGeometry(at.x(), at.y(), width, height);
    m_pickList = kind;
    m_picker->show();
    m_picker->raise();
    if (current >= 0 && current < items.size()) {
        m_picker->setCurrentItem(items[current]);
        m_picker->scrollToItem(items[current]);
    }
    m_picker->setFocus();
    // A click anywhere else in the dialog only closes the list.
    qApp->installEventFilter(this);
}

void CFoodDlg::OnPickChosen(QTreeWidgetItem* item) {
    if (!item)
        return;
    const int row = m_picker->indexOfTopLevelItem(item);
    if (m_pickList == CategoryPickList) {
        m_category->setCurrentIndex(row);
        m_food.SetCategoryId(m_categories.IdAt(row));
    } else if (m_pickList == NamePickList) {
        m_name->setEditText(item->text(0));
    }
    ClosePickList();
}

void CFoodDlg::ClosePickList() {
    if (m_pickList == NoPickList)
        return;
    qApp->removeEventFilter(this);
    m_pickList = NoPickList;
    m_picker->hide();
    m_picker->clear();
}

bool CFoodDlg::eventFilter(QObject* watched, QEvent* event) {
    if (m_pickList != NoPickList && (event->type() == QEvent::MouseButtonPress ||
                                     event->type() == QEvent::MouseButtonDblClick)) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && widget != m_picker &&
            !m_picker->isAncestorOf(widget)) {
            ClosePickList();
            return true;
        }
    }
    return CPocketDialog::eventFilter(watched, event);
}

// --- OK ----------------------------------------------------------------------------------

bool CFoodDlg::Validate() {
    CloseEditors();
    CFoodsStore& foods = m_doc->Db()->Foods();
    CFoodRecord& food = m_food;

    const int entry = m_category->currentIndex() >= 0 ? m_category->currentData().toInt() : -1;
    if (entry < 0 || entry >= m_categories.Count()) {
        SetTab(FoodTab);
        m_category->setFocus();
        Say(m_categories.IsEmpty() ? kNoCategories : kNoCategory);
        return false;
    }
    food.SetCategoryId(m_categories.IdAt(entry));

    const QString name = m_name->currentText().trimmed();
    if (name.isEmpty()) {
        SetTab(FoodTab);
        m_name->setFocus();
        Say(kEnterName);
        return false;
    }
    food.SetName(name);
    const QString type = m_type->text().trimmed();
    if (type.isEmpty()) {
        SetTab(FoodTab);
        m_type->setFocus();
        Say(kEnterType);
        return false;
    }
    food.SetType(type);

    const int same = foods.FoodPosition(food.GetCategoryId(), food.GetName(), food.GetType());
    if (same >= 0 && same != m_position) {
        SetTab(FoodTab);
        m_name->setFocus();
        Prompt().Message(
            FoodExistsMessage(food.GetName(), food.GetType(), m_categories.NameAt(entry)));
        return false;
    }

    const bool weighted = m_mode == ServingMode::WeightedServings;
    const int rows = m_servings->rowCount();
    bool anyServing = false;
    for (int k = 0; k < rows && k < MaxServings; ++k) {
        const QString servingName = m_servings->CellText(k, 0).trimmed();
        if (servingName.isEmpty()) {
            food.SetServingName(k, QString());
            food.SetServingWeight(k, 0.0);
            continue;
        }
        double weight = 0.0;
        if (weighted) {
            const QString cell = m_servings->CellText(k, 1);
            const QString text = cell.trimmed();
            // A weight left as it was shown keeps its stored value: the text is rounded to
            // the profile's decimal places.
            if (k < m_shownWeights.size() && cell == m_shownWeights[k] && !text.isEmpty())
                weight = m_original.GetServingWeight(k);
            else
                weight = ReadNumberText(text);
            // A weight that is not a positive number would turn a weighted food into a
            // one-serving food whose values per 100 g are then read as values per serving;
            // one beyond any serving (or no finite number) would make every portion of it
            // infinite.
            if (text.isEmpty() || weight <= CFoodRecord::WeightedServingThreshold ||
                weight > MaxServingWeight || IsNonFiniteNumberText(text)) {
                SetTab(FoodTab);
                m_servings->FocusCell(k, 1);
                Prompt().Message(FormatMessage(tr(kEnterWeight), {servingName}));
                return false;
            }
        }
        food.SetServingName(k, servingName);
        food.SetServingWeight(k, weight);
        anyServing = true;
    }
    if (!anyServing) {
        SetTab(FoodTab);
        m_servings->FocusCell(0, 0);
        Say(kEnterServing);
        return false;
    }
    for (int k = rows; k < MaxServings; ++k) {
        food.SetServingName(k, QString());
        food.SetServingWeight(k, 0.0);
    }

    const int unit = m_doc->UserProfile().GetEnergyUnit();
    for (int r = 0; r < int(m_nutrientRows.size()); ++r) {
        const int nutrient = m_nutrientRows[size_t(r)];
        const QString cell = m_nutrients->CellText(r, 1);
        // As with weights: a value the user did not touch stays as stored, not as rounded
        // for display (with 0 decimal places a 0.4 would otherwise become 0).
        if (r < m_shownValues.size() && cell == m_shownValues[r]) {
            food.SetNutrientValue(nutrient, m_original.GetNutrientValue(nutrient));
            continue;
        }
        const std::optional<double> typed =
            ReadNumberInRange(cell.trimmed(), MinTypedNutrientValue, MaxTypedNutrientValue);
        if (!typed) {
            SetTab(NutrientsTab);
            m_nutrients->FocusCell(r, 1);
            Prompt().Message(NutrientValueMessage(m_nutrients->CellText(r, 0)));
            return false;
        }
        food.SetNutrientValue(nutrient, StoredNutrientValue(nutrient, *typed, unit));
    }
    return true;
}

void CFoodDlg::OnOK() {
    if (m_pickList != NoPickList) {
        ClosePickList();
        return;
    }
    if (Validate())
        accept();
}

void CFoodDlg::OnCancel() {
    if (m_pickList != NoPickList) {
        ClosePickList();
        return;
    }
    CloseEditors();
    CPocketDialog::OnCancel();
}
