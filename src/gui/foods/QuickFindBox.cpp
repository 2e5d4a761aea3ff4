#include "gui/foods/QuickFindBox.h"

#include "core/diet/DietEntry.h"
#include "core/diet/RecentItems.h"
#include "gui/widgets/KindIcons.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// The rows shown at most: the best of what is found.
constexpr int kShownItems = 100;
constexpr int kVisibleRows = 6;

QString ItemText(const QuickItem& item) {
    QString text = item.name;
    if (!item.type.isEmpty())
        text += QStringLiteral(", ") + item.type;
    return text + QStringLiteral("  (") + item.categoryName + QLatin1Char(')');
}

} // namespace

CQuickFindBox::CQuickFindBox(QWidget* parent, CDietDb& db, int offeredKinds)
    : QWidget(parent), m_db(db), m_offered(offeredKinds) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_line = new QLineEdit(this);
    m_line->setObjectName(QStringLiteral("quickFind"));
    m_line->setPlaceholderText(tr("Find: 150 g rice, 2 banana..."));
    m_line->setClearButtonEnabled(true);
    m_line->installEventFilter(this);
    layout->addWidget(m_line);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("quickList"));
    // The line keeps the keyboard; the list is reached by Up and Down from it.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFixedHeight(m_list->fontMetrics().height() * kVisibleRows + 8);
    layout->addWidget(m_list);
    connect(m_line, &QLineEdit::textChanged, this, &CQuickFindBox::Search);
    connect(m_list, &QListWidget::itemActivated, this, [this] { PickCurrent(); });
    SetRecentFor(QDate::currentDate(), AllMeals);
}

CQuickFindBox::~CQuickFindBox() = default;

const CQuickFinder& CQuickFindBox::Finder() const {
    return *m_finder;
}

void CQuickFindBox::SetRecentFor(const QDate& day, int meal) {
    m_finder = std::make_unique<CQuickFinder>(m_db, m_offered, RecentItems(m_db, day, meal));
    Search();
}

QString CQuickFindBox::Unit() const {
    if (!m_parsed.unit.isEmpty() || !m_candidateIsUnit)
        return m_parsed.unit;
    return m_parsed.words.value(m_parsed.unitCandidate);
}

void CQuickFindBox::Search() {
    m_parsed = ParseQuickEntry(m_line->text());
    m_candidateIsUnit = false;
    if (m_parsed.words.isEmpty() && m_parsed.quantity) {
        // A number alone finds nothing new: the recent items stay listed for it.
        m_items = m_finder->RecentList(kShownItems);
    } else {
        m_items = m_finder->Find(m_parsed.words, kShownItems);
        if (m_items.empty() && m_parsed.unitCandidate >= 0) {
            m_items = m_finder->Find(m_parsed.WordsWithoutCandidate(), kShownItems);
            m_candidateIsUnit = true;
        }
    }
    m_list->clear();
    for (const QuickItem& item : m_items)
        new QListWidgetItem(KindIcon(item.kind), ItemText(item), m_list);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void CQuickFindBox::PickCurrent() {
    const int row = m_list->currentRow();
    if (row >= 0 && row < int(m_items.size()))
        Q_EMIT Picked(m_items[size_t(row)]);
}

bool CQuickFindBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_line || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int rows = m_list->count();
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (rows > 0) {
            const int step = key->key() == Qt::Key_Down ? 1 : -1;
            m_list->setCurrentRow(std::clamp(m_list->currentRow() + step, 0, rows - 1));
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An empty line leaves Enter to the dialog (its OK); a line that found something
        // picks it; one that found nothing says so.
        if (m_line->text().trimmed().isEmpty())
            return false;
        if (rows > 0)
            PickCurrent();
        else
            Q_EMIT NothingFound(m_line->text().trimmed());
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
