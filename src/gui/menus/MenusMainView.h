#pragma once
// CMenusMainView: the view of the menus tab. The menu categories on top, the menus of the
// chosen category below with their stored totals, and the commands of the menus menu bar
// (see menus/ItemRowsMainView.h for what it shares with the recipes view). Find menu looks
// for a part of a menu's name, or for menus with a member holding every food name term.

#include "gui/menus/ItemRowsMainView.h"

class CMenusMainView : public CItemRowsMainView {
    Q_OBJECT
public:
    static constexpr const char* NewCategoryName =
        QT_TRANSLATE_NOOP("CCategoryListView", "New menus category");

    explicit CMenusMainView(CKelvraDietDoc* doc, QWidget* parent = nullptr);
};
