#include "gui/exercise/ExercisesGraph.h"

#include "core/app/KelvraDietDoc.h"
#include "core/diet/DietLog.h"
#include "core/exercise/ExerciseLog.h"
#include "core/exercise/ExercisesViewSettings.h"
#include "core/profile/ProfileStore.h"
#include "core/profile/UserProfile.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

constexpr int kGraphFontPixels = 12;

QFont GraphFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(kGraphFontPixels);
    return font;
}

// Dashes of one pixel every second pixel. Each line is handed to the painter as one array:
// a call per pixel made the grid cost ten times what the week's sums do.
void DottedLine(QPainter& p, QPoint from, QPoint step, int count, std::vector<QPoint>& points) {
    points.clear();
    for (int i = 0; i < count; ++i, from += step)
        points.push_back(from);
    if (!points.empty())
        p.drawPoints(points.data(), int(points.size()));
}
void DottedVertical(QPainter& p, int x, int top, int bottom, std::vector<QPoint>& points) {
    DottedLine(p, QPoint(x, top), QPoint(0, 2), bottom > top ? (bottom - top + 1) / 2 : 0, points);
}
void DottedHorizontal(QPainter& p, int y, int left, int right, std::vector<QPoint>& points) {
    DottedLine(p, QPoint(left, y), QPoint(2, 0), right > left ? (right - left + 1) / 2 : 0, points);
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
    std::vector<QPoint> points;
    points.reserve(size_t(std::max(g.width, g.height) / 2 + 1));
    for (const ExercisesGraphColumn& column : g.columns) {
        DottedVertical(p, column.lineX, g.dottedTop, g.height, points);
        p.setPen(column.weekend ? line : text);
        p.drawText(column.labelRect, Qt::AlignHCenter | Qt::AlignTop, column.dayText);
        p.drawText(column.labelRect, Qt::AlignHCenter | Qt::AlignBottom, column.weekdayText);
        p.setPen(textPen);
    }
    p.drawLine(g.titleSeparator);
    p.drawLine(g.daySeparator);
    for (const ExercisesGraphGridRow& row : g.gridRows) {
        DottedHorizontal(p, row.y, 0, g.width, points);
        p.drawText(row.labelRect, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine, row.label);
    }
    for (const ExercisesGraphColumn& column : g.columns) {
        if (!column.bar.isEmpty())
            p.fillRect(column.bar, bar);
        if (!column.mark.isEmpty())
            p.fillRect(column.mark, line);
    }
}
