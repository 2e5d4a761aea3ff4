#include "core/foods/ItemKind.h"

#include <QCoreApplication>

QString ItemKindLabel(int kind) {
    static const char* const labels[ItemKindCount] = {QT_TRANSLATE_NOOP("ItemKind", "Food"),
                                                      QT_TRANSLATE_NOOP("ItemKind", "Menu"),
                                                      QT_TRANSLATE_NOOP("ItemKind", "Recipe")};
    return kind >= 0 && kind < ItemKindCount ? QCoreApplication::translate("ItemKind", labels[kind])
                                             : QString();
}

int ItemFlagsFromKind(int kind) {
    return kind >= 0 && kind < ItemKindCount ? 1 << kind : 0;
}

int ItemKindFromFlags(int flags) {
    switch (flags) {
    case ItemFlags::Food:
        return ItemKind::Food;
    case ItemFlags::Menu:
        return ItemKind::Menu;
    case ItemFlags::Recipe:
        return ItemKind::Recipe;
    default:
        return -1;
    }
}
