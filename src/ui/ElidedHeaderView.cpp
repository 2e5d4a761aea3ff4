/*
 * Draws a horizontal header in bold and shortens titles too wide for their section with an
 * ellipsis at the right.
 */
#include "ui/ElidedHeaderView.h"

#include <QPainter>
#include <QStyleOptionHeader>

CElidedHeaderView::CElidedHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void CElidedHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    option.fontMetrics = QFontMetrics(font());
    // The margin counts on both sides: a section 100 wide with a margin of 4 leaves 92 for the
    // text.
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    option.text =
        option.fontMetrics.elidedText(option.text, Qt::ElideRight, rect.width() - margins);
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
}
