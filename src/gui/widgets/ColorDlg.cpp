#include "gui/widgets/ColorDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The framed rectangle filled with the chosen colour.
class CColorPreview : public QWidget {
public:
    CColorPreview(QWidget* parent, const int& red, const int& green, const int& blue)
        : QWidget(parent), m_red(red), m_green(green), m_blue(blue) {
        setMinimumSize(120, 60);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = rect().adjusted(0, 0, -1, -1);
        painter.fillRect(
            area, QColor(qBound(0, m_red, 255), qBound(0, m_green, 255), qBound(0, m_blue, 255)));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(area);
    }

private:
    const int& m_red;
    const int& m_green;
    const int& m_blue;
};

} // namespace

CColorDlg::CColorDlg(QWidget* parent, int& red, int& green, int& blue, const QString& prompt)
    : CPocketDialog(parent), m_red(red), m_green(green), m_blue(blue) {
    setWindowTitle(tr("Select color"));
    setObjectName(QStringLiteral("CColorDlg"));

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(10, 10, 10, 10);
    auto* promptLabel = new QLabel(prompt, Content());
    promptLabel->setObjectName(QStringLiteral("promptLabel"));
    layout->addWidget(promptLabel);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    AddSlider(grid, 0, tr("Red:"), QStringLiteral("redSlider"), m_red);
    AddSlider(grid, 1, tr("Green:"), QStringLiteral("greenSlider"), m_green);
    AddSlider(grid, 2, tr("Blue:"), QStringLiteral("blueSlider"), m_blue);

    m_preview = new CColorPreview(Content(), m_red, m_green, m_blue);
    m_preview->setObjectName(QStringLiteral("colorPreview"));
    layout->addSpacing(6);
    layout->addWidget(m_preview, 1);
    resize(340, 260);
}

QSlider* CColorDlg::AddSlider(QGridLayout* grid, int row, const QString& label, const QString& name,
                              int& value) {
    auto* text = new QLabel(label, Content());
    auto* slider = new QSlider(Qt::Horizontal, Content());
    slider->setObjectName(name);
    slider->setRange(0, 255);
    slider->setPageStep(16);
    slider->setValue(value);
    text->setBuddy(slider);
    auto* number = new QLabel(QString::number(slider->value()), Content());
    number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(text, row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(number, row, 2);
    connect(slider, &QSlider::valueChanged, this, [this, &value, number](int position) {
        value = position;
        number->setText(QString::number(position));
        m_preview->update();
    });
    return slider;
}
