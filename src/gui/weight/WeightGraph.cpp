#include "gui/weight/WeightGraph.h"

#include "core/app/CommandIds.h"
#include "core/app/KelvraDietDoc.h"
#include "core/base/DatePickerFormat.h"
#include "core/profile/UserProfile.h"
#include "core/weight/WeightViewSettings.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace {

QColor FromStored(qint32 value) {
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

// One-pixel dashes on every second pixel, as the grid is drawn.
QPen DottedPen(const QColor& color) {
    QPen pen(color, 1, Qt::CustomDashLine);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({1.0, 1.0});
    return pen;
}

} // namespace

void PaintWeightGraph(QPainter& p, const WeightGraphGeometry& g, const WeightViewSettings& settings,
                      const QSize& size, const QFont& font) {
    const QRect client(QPoint(0, 0), size);
    const QColor text = FromStored(settings.m_textColor);
    p.fillRect(client, FromStored(settings.m_backgroundColor));
    p.setFont(font);
    p.setRenderHint(QPainter::Antialiasing, false);

    p.setPen(DottedPen(text));
    for (int x : g.verticalLines)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, size.height()));
    for (const WeightAxisLine& line : g.horizontalLines)
        p.drawLine(QPointF(0, line.row + 0.5), QPointF(size.width(), line.row + 0.5));

    p.setPen(text);
    p.setBackgroundMode(Qt::TransparentMode);
    for (const WeightAxisLine& line : g.horizontalLines)
        p.drawText(line.band, Qt::AlignLeft | Qt::AlignBottom, line.label);

    if (g.hasGoalLine) {
        p.setPen(QPen(FromStored(settings.m_goalLineColor), 1));
        p.drawLine(g.goalLine);
    }
    if (!g.weightSegments.empty()) {
        p.setPen(QPen(FromStored(settings.m_weightLineColor), 2, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawLines(g.weightSegments.data(), int(g.weightSegments.size()));
    }

    p.setPen(text);
    p.drawText(g.dateLabelRect, Qt::AlignLeft | Qt::AlignBottom, g.fromText);
    p.drawText(g.dateLabelRect, Qt::AlignRight | Qt::AlignBottom, g.toText);
}

CWeightGraph::CWeightGraph(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("weightGraph"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont graphFont = font();
    graphFont.setPixelSize(12);
    setFont(graphFont);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("weightGraphMenu"));
    const std::pair<int, const char*> items[] = {
        {CmdTargetsWeight, QT_TRANSLATE_NOOP("CWeightGraph", "Targets...")},
        {CmdShowGoalLine, QT_TRANSLATE_NOOP("CWeightGraph", "Show goal line")},
        {CmdWeightTextColor, QT_TRANSLATE_NOOP("CWeightGraph", "Text color...")},
        {CmdWeightLineColor, QT_TRANSLATE_NOOP("CWeightGraph", "Weight line color...")},
        {CmdGoalLineColor, QT_TRANSLATE_NOOP("CWeightGraph", "Goal line color...")},
        {CmdWeightBackgroundColor, QT_TRANSLATE_NOOP("CWeightGraph", "Background color...")}};
    for (const auto& [id, text] : items) {
        QAction* action = m_menu->addAction(tr(text));
        action->setData(id);
        if (id == CmdShowGoalLine) {
            action->setCheckable(true);
            m_goalLineAction = action;
        }
    }
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        m_goalLineAction->setChecked(m_settings && m_settings->m_showGoalLine == 1);
    });
    connect(m_menu, &QMenu::triggered, this,
            [this](QAction* action) { Q_EMIT CommandRequested(action->data().toInt()); });
}

void CWeightGraph::SetData(CKelvraDietDoc* doc, WeightViewSettings* settings, const QDateTime& from,
                           const QDateTime& to, const WeightList* weights) {
    m_doc = doc;
    m_weights = weights;
    m_settings = settings;
    m_from = FileTimeFrom(from);
    m_to = FileTimeFrom(to);
    update();
}

WeightGraphInput CWeightGraph::Input(const QSize& size) const {
    WeightGraphInput in;
    in.width = size.width();
    in.height = size.height();
    in.from = m_from;
    in.to = m_to;
    if (m_doc->Db() && m_weights) {
        in.weights = m_weights->data();
        in.weightCount = m_weights->size();
    }
    const CUserProfile& profile = m_doc->UserProfile();
    in.startDate = profile.GetStartDate();
    in.startWeight = profile.GetStartWeight();
    in.goalDate = profile.GetGoalDate();
    in.goalWeight = profile.GetGoalWeight();
    in.weeklyRate = profile.GetWeeklyRate();
    in.weightUnit = profile.GetWeightUnit();
    in.showGoalLine = m_settings->m_showGoalLine == 1;
    in.pickerFormat = DatePickerFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
    in.now = FileTimeFrom(QDateTime::currentDateTime());
    return in;
}

WeightGraphGeometry CWeightGraph::Geometry() const {
    if (!m_doc || !m_settings)
        return {};
    return ComputeWeightGraph(Input(size()));
}

void CWeightGraph::PaintInto(QPainter& p, const QSize& size) {
    const QRect client(QPoint(0, 0), size);
    if (!m_doc || !m_settings) {
        p.fillRect(client, Qt::white);
        return;
    }
    const WeightGraphGeometry g = ComputeWeightGraph(Input(size));
    // The "All" range stays replaced until the view hands over the next one.
    m_from = g.from;
    m_to = g.to;

    PaintWeightGraph(p, g, *m_settings, size, font());
}

void CWeightGraph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintInto(p, size());
}

void CWeightGraph::contextMenuEvent(QContextMenuEvent* event) {
    m_menu->popup(event->globalPos());
}
