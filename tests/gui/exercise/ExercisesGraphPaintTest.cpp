// The exercises graph as painted: every second pixel of each day column's line and of each
// value grid line in the text colour, the pixels between them left in the background, from
// the first pixel to the last one of the line; and every label where QPainter::drawText puts
// a text aligned in its rectangle.

#include "core/exercise/ExercisesGraphLayout.h"
#include "core/exercise/ExercisesViewSettings.h"
#include "core/foods/Units.h"
#include "gui/exercise/ExercisesGraph.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>
#include <string>

namespace {

const QColor kText(10, 20, 30);
const QColor kBackground(250, 250, 210);

// An empty week (no bars, no marks) over `size`, painted with a text height of 12 and
// labels eight pixels a character wide, every text and line in one colour.
struct PaintedGraph {
    explicit PaintedGraph(QSize size) : image(size, QImage::Format_RGB32) {
        ExercisesWeek week;
        for (int k = 0; k < GraphDays; ++k)
            week[size_t(k)] = {QDate(2024, 3, 4).addDays(k), 0.0, -2000.0};
        geometry = ComputeExercisesGraph(week, 2000, EnergyKcal, size.width(), size.height(), 12,
                                         [](const QString& text) { return 8 * int(text.size()); });
        ExercisesViewSettings settings;
        settings.m_textColor = ToStoredColor(kText.red(), kText.green(), kText.blue());
        // The weekend's labels too, so that every label is in one colour.
        settings.m_lineColor = settings.m_textColor;
        settings.m_backgroundColor =
            ToStoredColor(kBackground.red(), kBackground.green(), kBackground.blue());
        QFont font;
        font.setPixelSize(12);
        QPainter painter(&image);
        PaintExercisesGraph(painter, geometry, settings, font);
    }
    // The rows crossed by a full line (the separators and the grid).
    QSet<int> CrossingRows() const {
        QSet<int> rows = {geometry.titleSeparator.y1(), geometry.daySeparator.y1()};
        for (const ExercisesGraphGridRow& row : geometry.gridRows)
            rows.insert(row.y);
        return rows;
    }

    QImage image;
    ExercisesGraphGeometry geometry;
};

class DottedLines : public ::testing::TestWithParam<QSize> {};

TEST_P(DottedLines, ColumnLinesAlternateTextAndBackgroundDownToTheBottom) {
    const PaintedGraph graph(GetParam());
    const ExercisesGraphGeometry& g = graph.geometry;
    ASSERT_TRUE(g.chart);
    ASSERT_EQ(g.columns.size(), size_t(GraphDays));
    const QSet<int> crossing = graph.CrossingRows();
    int dots = 0;
    // Column 0's line is the left margin's edge, where the grid labels end: the others.
    for (size_t k = 1; k < g.columns.size(); ++k) {
        const int x = g.columns[k].lineX;
        for (int y = g.dottedTop; y < g.height; ++y) {
            if (crossing.contains(y))
                continue;
            const bool dot = (y - g.dottedTop) % 2 == 0;
            ASSERT_EQ(graph.image.pixelColor(x, y), dot ? kText : kBackground)
                << "column " << k << " at " << x << "," << y;
            dots += dot;
        }
    }
    EXPECT_GT(dots, 6 * (g.height - g.dottedTop) / 3);
}

TEST_P(DottedLines, GridLinesAlternateTextAndBackgroundAcrossTheWholeWidth) {
    const PaintedGraph graph(GetParam());
    const ExercisesGraphGeometry& g = graph.geometry;
    ASSERT_GE(g.gridRows.size(), size_t(3));
    QSet<int> columnXs;
    for (const ExercisesGraphColumn& column : g.columns)
        columnXs.insert(column.lineX);
    // The first grid line lies on the day separator, a full line.
    for (size_t r = 1; r < g.gridRows.size(); ++r) {
        const int y = g.gridRows[r].y;
        if (y >= g.height)
            continue;
        for (int x = g.margin; x < g.width; ++x) {
            if (columnXs.contains(x))
                continue;
            ASSERT_EQ(graph.image.pixelColor(x, y), x % 2 == 0 ? kText : kBackground)
                << "grid row " << r << " at " << x << "," << y;
        }
    }
}

// The labels' pixels, each rectangle as drawText(rect, flags, text) paints its labels on
// the background.
TEST_P(DottedLines, LabelsAreDrawnAsDrawTextAlignsThemInTheirRectangles) {
    const PaintedGraph graph(GetParam());
    const ExercisesGraphGeometry& g = graph.geometry;
    struct Label {
        QRect rect;
        int flags;
        QString text;
    };
    std::vector<Label> labels = {
        {g.titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, g.title}};
    for (const ExercisesGraphColumn& column : g.columns) {
        labels.push_back({column.labelRect, Qt::AlignHCenter | Qt::AlignTop, column.dayText});
        labels.push_back(
            {column.labelRect, Qt::AlignHCenter | Qt::AlignBottom, column.weekdayText});
    }
    for (const ExercisesGraphGridRow& row : g.gridRows)
        labels.push_back(
            {row.labelRect, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine, row.label});
    QFont font;
    font.setPixelSize(12);
    QImage expected(graph.image.size(), graph.image.format());
    expected.fill(kBackground);
    {
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(kText);
        for (const Label& label : labels)
            painter.drawText(label.rect, label.flags, label.text);
    }
    int inked = 0;
    for (const Label& label : labels) {
        SCOPED_TRACE(label.text.toStdString());
        const QRect area = label.rect & graph.image.rect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                ASSERT_EQ(graph.image.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
                inked += expected.pixelColor(x, y) != kBackground;
            }
    }
    EXPECT_GT(inked, 100);
}

// An even and an odd size, so that lines of both parities end where they should.
INSTANTIATE_TEST_SUITE_P(Sizes, DottedLines, ::testing::Values(QSize(480, 300), QSize(421, 257)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

} // namespace
