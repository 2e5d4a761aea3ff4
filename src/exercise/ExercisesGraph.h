#pragma once
// CExercisesGraph: the exercises view's bar chart of the seven days ending with its date:
// the energy burned of each day as a bar, the energy eaten above the daily target as a
// mark, under a title with the day's figures. It keeps the document, the view's settings
// and the date, and reads the day sums from storage whenever it paints; the geometry comes
// from ComputeExercisesGraph() (exercise/ExercisesGraphLayout.h).

#include "exercise/ExercisesGraphLayout.h"

#include <QDate>
#include <QWidget>

class CKelvraDietDoc;
struct ExercisesViewSettings;

class CExercisesGraph : public QWidget {
    Q_OBJECT
public:
    explicit CExercisesGraph(QWidget* parent = nullptr);

    // What to draw; repaints.
    void SetData(CKelvraDietDoc* doc, ExercisesViewSettings* settings, const QDate& date);
    QDate Date() const { return m_date; }

    // The geometry of the graph at the current size, read from storage as painting reads it.
    ExercisesGraphGeometry Geometry() const;
    // Paints the graph onto `painter` over a `size` area (the widget's own paint does this).
    void Paint(class QPainter& painter, const QSize& size) const;

Q_SIGNALS:
    void ContextMenuAt(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    ExercisesGraphGeometry GeometryFor(const QSize& size) const;

    CKelvraDietDoc* m_doc = nullptr;
    ExercisesViewSettings* m_settings = nullptr;
    QDate m_date;
};

// A stored colour (red + green x 256 + blue x 65536) as a QColor, and back.
class QColor;
QColor StoredColor(qint32 value);
qint32 ToStoredColor(int red, int green, int blue);
