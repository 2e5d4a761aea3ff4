#pragma once
// CElidedHeaderView: the horizontal header of the database lists (foods, menus, recipes and
// their members): bold, and a title too long for its column ends in "..." instead of being
// cut off, since the columns are as narrow as the user left them.

#include <QHeaderView>

class CElidedHeaderView : public QHeaderView {
public:
    explicit CElidedHeaderView(QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
