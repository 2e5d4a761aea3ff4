#include "gui/exercise/ExercisesGraph.h"

#include "core/app/KelvraDietDoc.h"
#include "core/diet/DietLog.h"
#include "core/exercise/ExerciseLog.h"
#include "core/exercise/ExercisesViewSettings.h"
#include "core/profile/ProfileStore.h"
#include "core/profile/UserProfile.h"

#include <QContextMenuEvent>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <algorithm>

namespace {

constexpr int kGraphFontPixels = 12;

QFont GraphFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(kGraphFontPixels);
    return font;
}

// Dashes of one pixel every second pixel, from the first pixel on. A line is drawn as a
// picture one pixel high (or wide) whose dots are opaque and whose gaps are transparent, so
// the pixels between the dots stay as they were; every line of a kind is a part of the same
// picture. Painted a pixel at a time, the dots cost several times what the week's sums do.
class CDottedLines {
public:
    CDottedLines(const QColor& color, int width, int height)
        : m_line(std::max(width, 1), 1, QImage::Format_ARGB32_Premultiplied),
          m_column(1, std::max(height, 1), QImage::Format_ARGB32_Premultiplied) {
        const QRgb dot = qPremultiply(color.rgba());
        m_line.fill(Qt::transparent);
        m_column.fill(Qt::transparent);
        auto* pixels = reinterpret_cast<QRgb*>(m_line.scanLine(0));
        for (int x = 0; x < m_line.width(); x += 2)
            pixels[x] = dot;
        for (int y = 0; y < m_column.height(); y += 2)
            *reinterpret_cast<QRgb*>(m_column.scanLine(y)) = dot;
    }
    void Vertical(QPainter& p, int x, int top, int bottom) const {
        if (bottom > top)
            p.drawImage(QPoint(x, top), m_column, QRect(0, 0, 1, bottom - top));
    }
    void Horizontal(QPainter& p, int y, int left, int right) const {
        if (right > left)
            p.drawImage(QPoint(left, y), m_line, QRect(0, 0, right - left, 1));
    }

private:
    QImage m_line;
    QImage m_column;
};

// The graph's texts laid out once and kept from paint to paint: they are few (day numbers,
// weekday names, scale values) and come back on every paint, and laying one out again costs
// more than the rest of the graph's drawing. Painting happens on the GUI thread only.
const QStaticText& LaidOutText(const QString& text, const QFont& font) {
    static QFont cachedFont;
    static QHash<QString, QStaticText> texts;
    constexpr int kMostKept = 512;
    if (font != cachedFont || texts.size() >= kMostKept) {
        texts.clear();
        cachedFont = font;
    }
    auto found = texts.find(text);
    if (found == texts.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        found = texts.insert(text, laidOut);
    }
    return *found;
}

// A one-line text aligned in `rect` as QPainter::drawText(rect, flags, text) aligns it.
void DrawLabel(QPainter& p, const QRect& rect, int flags, const QString& text) {
    const QStaticText& laidOut = LaidOutText(text, p.font());
    const QSizeF size = laidOut.size();
    qreal x = rect.x();
    if (flags & Qt::AlignRight)
        x += rect.width() - size.width();
    else if (flags & Qt::AlignHCenter)
        x += (rect.width() - size.width()) / 2;
    qreal y = rect.y();
    if (flags & Qt::AlignBottom)
        y += rect.height() - size.height();
    p.drawStaticText(QPointF(x, y), laidOut);
}

} // namespace

QColor StoredColor(qint32 value) {
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

qint32 ToStoredColor(int red, int green, int blue) {
    return (red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16);
}

CExercisesGraph::CExercisesGraph(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("exercisesGraph"));
    setFont(GraphFont(font()));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CExercisesGraph::SetData(CKelvraDietDoc* doc, ExercisesViewSettings* settings,
                              const QDate& date) {
    m_doc = doc;
    m_settings = settings;
    m_date = date;
    update();
}

ExercisesGraphGeometry CExercisesGraph::Geometry() const {
    return GeometryFor(size());
}

ExercisesGraphGeometry CExercisesGraph::GeometryFor(const QSize& area) const {
    if (!m_doc) {
        ExercisesGraphGeometry none;
        none.width = area.width();
        none.height = area.height();
        return none;
    }
    CDietDb* db = m_doc->Db();
    CDietDb* logs = db && db->Profiles().IsProfileOpen() ? db : nullptr;
    return ExercisesGraphGeometryFor(logs, m_doc->UserProfile(), m_date, area, font());
}

void CExercisesGraph::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    Paint(painter, size());
}

void CExercisesGraph::Paint(QPainter& p, const QSize& area) const {
    if (!m_doc || !m_settings) {
        p.fillRect(QRect(QPoint(0, 0), area), Qt::white);
        return;
    }
    PaintExercisesGraph(p, GeometryFor(area), *m_settings, font());
}

void CExercisesGraph::contextMenuEvent(QContextMenuEvent* event) {
    Q_EMIT ContextMenuAt(event->globalPos());
    event->accept();
}

ExercisesGraphGeometry ExercisesGraphGeometryFor(CDietDb* db, const CUserProfile& profile,
                                                 const QDate& date, const QSize& area,
                                                 const QFont& font) {
    const double target = profile.GetTarget(NutrientIndex::Energy);
    ExercisesWeek week;
    if (db) {
        const CDietLog& diet = db->DietLog();
        week = LoadExercisesWeek(
            db->ExerciseLog(), [&diet](const QDate& day) { return diet.GetDayEnergyIntake(day); },
            date, target);
    } else {
        for (int k = 0; k < GraphDays; ++k)
            week[size_t(k)] = {date.addDays(k - (GraphDays - 1)), 0.0, -target};
    }
    const QFontMetrics metrics(font);
    return ComputeExercisesGraph(
        week, target, profile.GetEnergyUnit(), area.width(), area.height(),
        metrics.boundingRect(QStringLiteral("123")).height(),
        [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
}

void PaintExercisesGraph(QPainter& p, const ExercisesGraphGeometry& g,
                         const ExercisesViewSettings& settings, const QFont& font) {
    const QColor text = StoredColor(settings.m_textColor);
    const QColor line = StoredColor(settings.m_lineColor);
    const QColor bar = StoredColor(settings.m_barColor);
    p.fillRect(QRect(0, 0, g.width, g.height), StoredColor(settings.m_backgroundColor));
    p.setFont(font);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(text);
    p.drawText(g.titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, g.title);
    if (!g.chart)
        return;

    const QPen textPen(text, 1);
    p.setPen(textPen);
    const CDottedLines dotted(text, g.width, g.height);
    for (const ExercisesGraphColumn& column : g.columns) {
        dotted.Vertical(p, column.lineX, g.dottedTop, g.height);
        p.setPen(column.weekend ? line : text);
        DrawLabel(p, column.labelRect, Qt::AlignHCenter | Qt::AlignTop, column.dayText);
        DrawLabel(p, column.labelRect, Qt::AlignHCenter | Qt::AlignBottom, column.weekdayText);
        p.setPen(textPen);
    }
    p.drawLine(g.titleSeparator);
    p.drawLine(g.daySeparator);
    for (const ExercisesGraphGridRow& row : g.gridRows) {
        dotted.Horizontal(p, row.y, 0, g.width);
        DrawLabel(p, row.labelRect, Qt::AlignRight | Qt::AlignBottom, row.label);
    }
    for (const ExercisesGraphColumn& column : g.columns) {
        if (!column.bar.isEmpty())
            p.fillRect(column.bar, bar);
        if (!column.mark.isEmpty())
            p.fillRect(column.mark, line);
    }
}
