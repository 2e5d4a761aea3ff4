#include "gui/menus/ItemRowsMainView.h"

#include "core/app/KelvraDietDoc.h"
#include "core/base/Prompt.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/menus/ItemRowCommands.h"
#include "core/profile/UserProfile.h"
#include "gui/foods/FindFoodDlg.h"
#include "gui/foods/FoodsPrefsDlg.h"
#include "gui/foods/SelectCategoryDlg.h"
#include "gui/menus/ItemRowDlg.h"
#include "gui/menus/ItemRowsListModel.h"
#include "gui/widgets/CategoryTree.h"
#include "gui/widgets/ColumnWidths.h"
#include "gui/widgets/ElidedHeaderView.h"

#include <QCoreApplication>
#include <QTableView>
#include <optional>

namespace {
const char* const kCannotLoadToDuplicate =
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Cannot load food to duplicate.");
const char* const kNoUniqueCopyName =
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Cannot create unique name to duplicate food.");
const char* const kCannotDuplicate =
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Cannot duplicate food.");

// The find dialog of the menus view: a menu name and three food names.
constexpr FindDlgTexts kFindMenuTexts = {QT_TRANSLATE_NOOP("CFindFoodDlg", "Find menu"),
                                         "CFindMenuDlg",
                                         QT_TRANSLATE_NOOP("CFindFoodDlg", "Menu name:"),
                                         QT_TRANSLATE_NOOP("CFindFoodDlg", "Food name:")};
const char* const kFindMenuPrompt =
    QT_TRANSLATE_NOOP("CItemRowsMainView", "Please enter menu and/or food names:");

void Say(const char* text) {
    Prompt().Message(QCoreApplication::translate("CItemRowsMainView", text));
}
bool Ask(const char* format, std::initializer_list<QString> args) {
    return Prompt().AskYesNo(
        FormatMessage(QCoreApplication::translate("CItemRowsMainView", format), args));
}
} // namespace

CItemRowsMainView::CItemRowsMainView(CKelvraDietDoc* doc, const ItemRowsViewTraits& traits,
                                     QWidget* parent)
    : CCategoryListView(doc, traits.commands, CItemRowDlg::MaxNameChars, parent), m_traits(traits) {
    setObjectName(QString::fromLatin1(traits.objectName));
    CItemRowStore* store = nullptr;
    if (doc && doc->Db())
        store = traits.commands.kind == CategoryKind::Menus ? &doc->Db()->Menus()
                                                            : &doc->Db()->Recipes();
    m_model =
        new CItemRowsListModel(store, CItemRowsListModel::Layout::Items, MaxListColumns, this);
    m_list->setObjectName(QString::fromLatin1(traits.listName));
    connect(m_model, &CItemRowsListModel::Stale, this, [this] { RefillAfterOutsideChange(); });
    Start(m_model, new CElidedHeaderView(m_list));
}

CItemRowsMainView::~CItemRowsMainView() {
    SaveColumnWidths();
}

FoodsSettings& CItemRowsMainView::Settings() const {
    return m_doc->FoodSettings();
}

int& CItemRowsMainView::SplitterPosition() const {
    return Settings().*m_traits.splitter;
}

CItemRowStore& CItemRowsMainView::Store() const {
    return m_traits.commands.kind == CategoryKind::Menus ? m_doc->Db()->Menus()
                                                         : m_doc->Db()->Recipes();
}

std::vector<ItemRowEntry> CItemRowsMainView::SelectedEntries() const {
    std::vector<ItemRowEntry> entries;
    for (int row : SelectedRows()) {
        if (const ItemRowEntry* entry = m_model->EntryAt(row))
            entries.push_back(*entry);
    }
    return entries;
}

void CItemRowsMainView::SaveColumnWidths() {
    if (!m_doc)
        return;
    FoodsSettings::Widths& widths = Settings().*m_traits.columnWidths;
    for (int c = 0; c < m_model->columnCount() && c < FoodsSettings::ColumnSlots; ++c)
        widths[size_t(c)] = m_list->columnWidth(c);
}

// --- Tree, columns and the list ----------------------------------------------------------

void CItemRowsMainView::BuildColumns() {
    std::vector<int> nutrients;
    QStringList headers;
    CNutrientNamesStore& names = m_doc->Db()->NutrientNames();
    for (int i = 0; i < NutrientCount; ++i) {
        if (Settings().nutrientSelected[size_t(i)] == 1) {
            nutrients.push_back(i);
            headers << names.DisplayName(i);
        }
    }
    m_model->SetFormat(m_doc->UserProfile().NumberFormatter(),
                       m_doc->UserProfile().GetEnergyUnit());
    m_model->SetNutrientColumns(nutrients, headers);
    const FoodsSettings::Widths& widths = Settings().*m_traits.columnWidths;
    for (int c = 0; c < m_model->columnCount() && c < FoodsSettings::ColumnSlots; ++c)
        m_list->setColumnWidth(
            c, StartingColumnWidth(m_list, c, widths[size_t(c)], FoodsSettings::DefaultColumnWidth,
                                   m_model->TypicalCellText(c), c == 0 ? ListIconRoom(m_list) : 0));
}

void CItemRowsMainView::FillTree() {
    m_tree->Fill(*m_doc->Db(), m_traits.commands.kind, false);
}

int CItemRowsMainView::LoadList() {
    const int index = SelectedCategoryIndex();
    ItemRowList entries;
    if (index >= 0) {
        CItemRowStore& store = Store();
        store.LoadRowsOfParent(m_tree->Categories().IdAt(index));
        for (const ItemRowEntry& entry : store.Rows()) {
            if (!m_traits.listOnlyOwnType || entry.itemType == store.ItemType())
                entries.push_back(entry);
        }
    }
    m_model->SetEntries(entries);
    return m_model->rowCount();
}

QString CItemRowsMainView::RowName(int row) const {
    const ItemRowEntry* entry = m_model->EntryAt(row);
    return entry ? entry->name : QString();
}

int CItemRowsMainView::RowPosition(int row) const {
    const ItemRowEntry* entry = m_model->EntryAt(row);
    return entry ? entry->position : -1;
}

std::vector<CCategoryListView::CommandText> CItemRowsMainView::ListMenu() const {
    const CategoryListCommands& c = m_traits.commands;
    const int commands[] = {c.newItem, c.editItem, c.deleteItem, c.moveItem, c.duplicateItem};
    std::vector<CommandText> items;
    for (int i = 0; i < 5; ++i)
        items.push_back({commands[i], m_traits.listMenuTexts[i]});
    return items;
}

// --- Menus and recipes -------------------------------------------------------------------

bool CItemRowsMainView::DeleteCategoryWithItems(qint32 categoryId) {
    CWaitCursor wait;
    return DeleteItemRowCategory(*m_doc->Db(), Store(), categoryId);
}

void CItemRowsMainView::EditInDialog(int categoryIndex, int position) {
    std::unique_ptr<CItemRowDlg> dlg =
        m_traits.makeDialog(this, m_doc, Settings(), categoryIndex, position);
    // Storage has said why the row could not be read; an OK would write over it.
    if (!dlg->IsLoaded() || dlg->exec() != QDialog::Accepted)
        return;
    RefreshView(dlg->CategoryName(), dlg->Row().GetName(), QString(), true);
}

void CItemRowsMainView::OnNewItem() {
    const int index = CategoryForNewItem();
    if (index >= 0)
        EditInDialog(index, -1);
}

void CItemRowsMainView::OnEditItem() {
    int row = -1;
    if (!SingleSelectedRow(m_traits.selectToEdit, m_traits.selectOneToEdit, row))
        return;
    if (const ItemRowEntry* entry = m_model->EntryAt(row))
        EditInDialog(SelectedCategoryIndex(), entry->position);
}

void CItemRowsMainView::OnDeleteItem() {
    const std::vector<ItemRowEntry> chosen = SelectedEntries();
    if (chosen.empty()) {
        Say(m_traits.selectToDelete);
        return;
    }
    const int firstRow = SelectedRows().first();
    const bool yes = chosen.size() == 1
                         ? Ask(m_traits.deleteOneQuestion, {chosen.front().name})
                         : Ask(m_traits.deleteManyQuestion, {QString::number(chosen.size())});
    if (!yes)
        return;
    int deleted = 0;
    {
        std::optional<CWaitCursor> wait;
        if (chosen.size() > 1)
            wait.emplace();
        deleted = DeleteItems(Store(), chosen, m_traits.cannotDelete);
    }
    if (deleted == 0)
        return;
    RefreshView(SelectedCategoryName(), QString(), QString(), false);
    m_pendingRow = firstRow;
}

void CItemRowsMainView::OnMoveItem() {
    const std::vector<ItemRowEntry> chosen = SelectedEntries();
    if (chosen.empty()) {
        Say(m_traits.selectToMove);
        return;
    }
    if (m_tree->Categories().Count() < 2) {
        Say(m_traits.onlyOneCategory);
        return;
    }
    CSelectCategoryDlg dlg(this, m_doc, m_traits.commands.kind, tr(m_traits.movePrompt));
    if (dlg.exec() != QDialog::Accepted)
        return;
    const qint32 target = dlg.SelectedCategoryId();
    const QString targetName = dlg.SelectedCategoryName();
    const bool yes =
        chosen.size() == 1
            ? Ask(m_traits.moveOneQuestion, {chosen.front().name, targetName})
            : Ask(m_traits.moveManyQuestion, {QString::number(chosen.size()), targetName});
    if (yes && MoveItems(Store(), chosen, target, targetName, m_traits.cannotMove) > 0)
        RefreshView(targetName, chosen.front().name, QString(), true);
}

void CItemRowsMainView::OnDuplicateItem() {
    ItemRowEntry entry;
    int row = -1;
    if (!SingleSelectedRow(m_traits.selectToDuplicate, m_traits.selectOneToDuplicate, row) ||
        !m_model->EntryAt(row))
        return;
    entry = *m_model->EntryAt(row);
    if (!Ask(m_traits.duplicateQuestion, {entry.name}))
        return;
    QString copyName;
    qint32 copyCategory = entry.parentId;
    switch (DuplicateItem(*m_doc->Db(), Store(), entry.position, &copyName, &copyCategory)) {
    case DuplicateResult::CannotLoad:
        Say(kCannotLoadToDuplicate);
        return;
    case DuplicateResult::NoUniqueName:
        Say(kNoUniqueCopyName);
        return;
    case DuplicateResult::CannotWrite:
        Say(kCannotDuplicate);
        if (copyName.isEmpty())
            return;
        break; // the copy is there, without all of its members
    case DuplicateResult::Done:
        break;
    }
    RefreshView(CategoryNameOfId(copyCategory), copyName, QString(), true);
}

// --- Find (menus) and preferences -------------------------------------------------------

void CItemRowsMainView::OnFind(bool next) {
    FindFoodTerms terms = FindFoodTerms::From(Settings());
    if (!next || terms.IsEmpty()) {
        CFindFoodDlg dlg(this, terms, tr(kFindMenuPrompt), kFindMenuTexts);
        if (dlg.exec() != QDialog::Accepted)
            return;
        terms = dlg.Terms();
        terms.StoreInto(Settings());
        m_findStart = 0;
        next = false;
    }
    CMenuRecord menu;
    const int pos = FindNextMenu(Store(), m_findStart, terms, next, menu);
    if (pos < 0)
        return;
    RefreshView(CategoryNameOfId(menu.GetParentId()), menu.GetName(), QString(), false);
    m_findStart = pos + 1;
}

void CItemRowsMainView::OnPreferences() {
    FinishLabelEdit();
    SaveColumnWidths();
    const QString category = SelectedCategoryName();
    const std::vector<ItemRowEntry> selected = SelectedEntries();
    const QString name = selected.empty() ? QString() : selected.front().name;
    CFoodsPrefsDlg dlg(this, m_doc, Settings());
    if (dlg.exec() != QDialog::Accepted)
        return;
    BuildColumns();
    RefreshView(category, name, QString(), true);
}
