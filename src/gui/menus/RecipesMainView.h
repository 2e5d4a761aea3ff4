#pragma once
// CRecipesMainView: the view of the recipes tab. The recipe categories on top, the recipes
// of the chosen category below with their amounts per serving, and the commands of the
// recipes menu bar (see menus/ItemRowsMainView.h for what it shares with the menus view).
// Recipes are not searched: Find recipe and Find next recipe are not offered.

#include "gui/menus/ItemRowsMainView.h"

class CRecipesMainView : public CItemRowsMainView {
    Q_OBJECT
public:
    static constexpr const char* NewCategoryName =
        QT_TRANSLATE_NOOP("CCategoryListView", "New recipes category");

    explicit CRecipesMainView(CKelvraDietDoc* doc, QWidget* parent = nullptr);
};
