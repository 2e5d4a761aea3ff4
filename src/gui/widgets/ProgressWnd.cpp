#include "gui/widgets/ProgressWnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QWidget* MainWindow() {
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}
} // namespace

CProgressWnd::CProgressWnd(QWidget* parent, const QString& title, bool show)
    : QWidget(parent ? parent : MainWindow(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("progressWnd"));
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("progressText"));
    m_text->setMinimumWidth(220);
    layout->addWidget(m_text);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setTextVisible(false);
    m_bar->setRange(m_lower, m_upper);
    m_bar->setValue(m_lower);
    layout->addWidget(m_bar);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    m_cancel = new QPushButton(tr(" Cancel "), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, &CProgressWnd::OnCancel);

    if (show)
        Show();
}

CProgressWnd::~CProgressWnd() = default;

void CProgressWnd::SetCaption(const QString& caption) {
    m_caption = caption;
}

void CProgressWnd::SetRange(int lower, int upper, int step) {
    m_lower = lower;
    m_upper = upper;
    m_step = step;
    // The bar cannot show an empty or reversed range; the title then reads 0%.
    m_bar->setRange(lower, qMax(lower, upper));
    m_bar->setValue(qBound(lower, m_pos, qMax(lower, upper)));
}

void CProgressWnd::SetText(const QString& text) {
    m_text->setText(text);
    PeekAndPump();
}

QString CProgressWnd::Text() const {
    return m_text->text();
}

int CProgressWnd::PercentageOf(int pos) const {
    if (m_upper <= m_lower)
        return 0;
    // Measured from the lower bound, as the bar is.
    return int((qint64(pos) - m_lower) * 100 / (qint64(m_upper) - m_lower));
}

int CProgressWnd::SetPos(int pos) {
    const int old = m_pos;
    m_pos = pos;
    m_bar->setValue(qBound(m_bar->minimum(), pos, m_bar->maximum()));
    const int percentage = PercentageOf(pos);
    if (percentage != m_lastPercentage) {
        m_lastPercentage = percentage;
        setWindowTitle(QStringLiteral("%1 [%2%]").arg(m_caption).arg(percentage));
    }
    PeekAndPump();
    return old;
}

int CProgressWnd::StepIt() {
    return SetPos(m_pos + m_step);
}

void CProgressWnd::Hide() {
    hide();
}

void CProgressWnd::Show() {
    show();
    raise();
    activateWindow();
}

void CProgressWnd::PeekAndPump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void CProgressWnd::OnCancel() {
    m_cancelled = true;
    hide();
    if (QWidget* owner = parentWidget()) {
        owner->window()->raise();
        owner->window()->activateWindow();
    }
}

void CProgressWnd::closeEvent(QCloseEvent* event) {
    // Closing the window by other means counts as " Cancel ".
    OnCancel();
    event->accept();
}
