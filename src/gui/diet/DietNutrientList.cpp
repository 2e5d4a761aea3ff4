#include "gui/diet/DietNutrientList.h"

#include "core/app/CommandIds.h"
#include "core/app/KelvraDietDoc.h"
#include "core/diet/DietViewSettings.h"
#include "core/diet/TargetComparison.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/foods/Units.h"
#include "core/profile/UserProfile.h"

#include <QAbstractTableModel>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int kNameMargin = 5;
const QColor kShadow(96, 96, 96);
const QColor kFull(255, 0, 0);
const QColor kFilled(0, 255, 0);
const QColor kUnfilled(255, 255, 0);

QColor ColorFromStored(qint32 value) {
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

} // namespace

// Answers for the rows the list shows; nothing is kept but the names of the rows.
class CDietNutrientModel : public QAbstractTableModel {
public:
    CDietNutrientModel(CKelvraDietDoc* doc, const std::vector<int>& displayed,
                       const DayTotals& totals, QObject* parent)
        : QAbstractTableModel(parent), m_doc(doc), m_displayed(displayed), m_totals(totals) {}

    void Reset(bool names) {
        beginResetModel();
        m_rows = int(m_displayed.size());
        if (names || int(m_names.size()) != m_rows) {
            m_names.clear();
            for (int nutrient : m_displayed)
                m_names.push_back(ShortName(nutrient));
        }
        endResetModel();
    }

    QString ShortName(int nutrient) const {
        if (!m_doc || !m_doc->Db())
            return StandardShortName(nutrient);
        return m_doc->Db()->NutrientNames().ShortName(nutrient);
    }
    const std::vector<QString>& Names() const { return m_names; }
    int NutrientAt(int row) const {
        return row >= 0 && row < int(m_displayed.size()) ? m_displayed[size_t(row)] : -1;
    }

    TargetComparison Compare(int row) const {
        const int nutrient = NutrientAt(row);
        if (nutrient < 0 || !m_doc)
            return {};
        const double total = m_doc->Db() ? DayTotal(m_totals, nutrient) : 0.0;
        const CUserProfile& profile = m_doc->UserProfile();
        return CompareWithTarget(nutrient, total, profile.GetTarget(nutrient),
                                 profile.GetEnergyUnit());
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : CDietNutrientList::ColumnCount;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_rows)
            return {};
        if (role == Qt::DisplayRole) {
            switch (index.column()) {
            case CDietNutrientList::NameColumn:
                return size_t(index.row()) < m_names.size() ? m_names[size_t(index.row())]
                                                            : QString();
            case CDietNutrientList::TotalColumn:
                return Compare(index.row()).totalText;
            case CDietNutrientList::TargetColumn:
                return Compare(index.row()).targetText;
            case CDietNutrientList::PercentColumn:
                return Compare(index.row()).percentText;
            default:
                return {};
            }
        }
        if (role == CDietNutrientList::BarRole && index.column() == CDietNutrientList::BarColumn) {
            const TargetComparison c = Compare(index.row());
            return QVariantList{c.percent, int(c.bar)};
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static const char* const titles[CDietNutrientList::ColumnCount] = {
            QT_TRANSLATE_NOOP("CDietNutrientList", "Nutrient"),
            QT_TRANSLATE_NOOP("CDietNutrientList", "Graph"),
            QT_TRANSLATE_NOOP("CDietNutrientList", "Data1"),
            QT_TRANSLATE_NOOP("CDietNutrientList", "Data2"),
            QT_TRANSLATE_NOOP("CDietNutrientList", "Data3")};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < CDietNutrientList::ColumnCount)
            return QCoreApplication::translate("CDietNutrientList", titles[section]);
        return {};
    }

private:
    CKelvraDietDoc* m_doc;
    const std::vector<int>& m_displayed;
    const DayTotals& m_totals;
    std::vector<QString> m_names;
    int m_rows = 0;
};

NutrientColumnWidths ComputeNutrientColumnWidths(int listWidth, int scrollBarWidth, int name,
                                                 int total, int target, int percent) {
    NutrientColumnWidths w{name, 0, total, target, percent};
    const int room = listWidth - scrollBarWidth;
    w.bar = room - total - target - percent - name - 4;
    if (w.bar >= 10)
        return w;
    w.bar = 10;
    w.name = room - total - target - percent - 14;
    if (w.name >= 6)
        return w;
    w.name = 6;
    // What is left for the numbers once the bar has 10 and the name 6.
    const int numbers = room - 20;
    w.percent = qBound(0, numbers - total - target, percent);
    w.target = qBound(0, numbers - total, target);
    return w;
}

QString FitShortName(const QString& name, int width, const QFontMetrics& metrics) {
    QString text = name;
    if (metrics.horizontalAdvance(text) >= width) {
        const int dots = metrics.horizontalAdvance(QStringLiteral("..."));
        bool cut = false;
        while (!text.isEmpty() && metrics.horizontalAdvance(text) + dots >= width) {
            text.chop(1);
            cut = true;
        }
        if (cut)
            text += QStringLiteral("...");
    }
    return text + QLatin1Char(':');
}

CDietNutrientList::CDietNutrientList(CKelvraDietDoc* doc, const std::vector<int>& displayed,
                                     const DayTotals& totals, QWidget* parent)
    : QTableView(parent), m_doc(doc), m_model(new CDietNutrientModel(doc, displayed, totals, this)),
      m_menu(new QMenu(this)) {
    setObjectName(QStringLiteral("nutrientList"));
    QFont listFont = font();
    listFont.setPixelSize(14);
    setFont(listFont);

    setModel(m_model);
    setItemDelegate(new CDietNutrientDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(listFont).height() + 6);
    horizontalHeader()->setMinimumSectionSize(0);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);

    m_menu->setObjectName(QStringLiteral("nutrientListMenu"));
    QAction* nutrients = m_menu->addAction(tr("Nutrients..."));
    nutrients->setData(int(CmdDietNutrients));
    QAction* color = m_menu->addAction(tr("Background color..."));
    color->setData(int(CmdDietBackgroundColor));
    connect(m_menu, &QMenu::triggered, this,
            [this](QAction* action) { Q_EMIT CommandRequested(action->data().toInt()); });

    Rebuild();
}

CDietNutrientList::~CDietNutrientList() = default;

QColor CDietNutrientList::BackgroundColor() const {
    return ColorFromStored(m_doc ? m_doc->DietSettings().m_backgroundColor
                                 : DietViewSettings::DefaultBackgroundColor);
}

void CDietNutrientList::ApplyBackground() {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, BackgroundColor());
    pal.setColor(QPalette::Window, BackgroundColor());
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    viewport()->setAutoFillBackground(true);
}

void CDietNutrientList::Refresh() {
    m_model->Reset(false);
    // New totals may need wider number columns.
    UpdateColumnWidths();
    viewport()->update();
}

void CDietNutrientList::Rebuild() {
    ApplyBackground();
    m_model->Reset(true);
    UpdateColumnWidths();
    viewport()->update();
}

void CDietNutrientList::UpdateColumnWidths() {
    const QFontMetrics metrics(font());
    // The fixed names set the width; of the names the user gives, only one standing first
    // is measured.
    int widest = 0;
    const std::vector<QString>& names = m_model->Names();
    for (int row = 0; row < int(names.size()); ++row) {
        const int nutrient = m_model->NutrientAt(row);
        if (nutrient < StandardNutrientCount || row == 0)
            widest = std::max(widest, metrics.horizontalAdvance(names[size_t(row)]));
    }
    const int listWidth = contentsRect().width();
    const int name = std::min(widest + kNameMargin, listWidth / 3);
    // The number columns show their widest text whole, with a gap of a digit before the
    // next column: at least four digits, five for energy in kJ (a day's target of about
    // 10000 kJ), and whatever the lines show now.
    int numbers = metrics.horizontalAdvance(QStringLiteral("9999/"));
    int percents = metrics.horizontalAdvance(QStringLiteral("999%"));
    const bool kilojoules = m_doc && m_doc->UserProfile().GetEnergyUnit() == EnergyKj;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (kilojoules && m_model->NutrientAt(row) == NutrientIndex::Energy)
            numbers = std::max(numbers, metrics.horizontalAdvance(QStringLiteral("99999/")));
        const TargetComparison line = m_model->Compare(row);
        numbers = std::max({numbers, metrics.horizontalAdvance(line.totalText),
                            metrics.horizontalAdvance(line.targetText)});
        percents = std::max(percents, metrics.horizontalAdvance(line.percentText));
    }
    const int gap = metrics.horizontalAdvance(QLatin1Char('0'));
    const int total = numbers + gap;
    const int percent = percents + gap;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);

    m_widths = ComputeNutrientColumnWidths(listWidth, scrollBar, name, total, total, percent);
    setColumnWidth(NameColumn, m_widths.name);
    setColumnWidth(BarColumn, m_widths.bar);
    setColumnWidth(TotalColumn, m_widths.total);
    setColumnWidth(TargetColumn, m_widths.target);
    setColumnWidth(PercentColumn, m_widths.percent);
}

void CDietNutrientList::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    UpdateColumnWidths();
}

void CDietNutrientList::contextMenuEvent(QContextMenuEvent* event) {
    m_menu->popup(event->globalPos());
    event->accept();
}

CDietNutrientDelegate::CDietNutrientDelegate(CDietNutrientList* list)
    : QStyledItemDelegate(list), m_list(list) {}

void CDietNutrientDelegate::PaintBar(QPainter* painter, const QRect& cell, const QColor& background,
                                     double percent, int barState) {
    painter->fillRect(cell, background);
    const QRect bar = cell.adjusted(2, 2, -3, -3);
    if (bar.width() <= 2 || bar.height() <= 2)
        return;
    painter->fillRect(bar.translated(2, 2), kShadow);
    painter->fillRect(bar, Qt::black);
    const QRect inside = bar.adjusted(1, 1, -1, -1);
    switch (TargetBar(barState)) {
    case TargetBar::Full:
        painter->fillRect(inside, kFull);
        break;
    case TargetBar::Partial: {
        painter->fillRect(inside, kUnfilled);
        TargetComparison filled;
        filled.bar = TargetBar::Partial;
        filled.percent = percent;
        const int width = filled.FilledWidth(inside.width());
        if (width > 0)
            painter->fillRect(QRect(inside.left(), inside.top(), width, inside.height()), kFilled);
        break;
    }
    case TargetBar::Empty:
        painter->fillRect(inside, kUnfilled);
        break;
    }
}

void CDietNutrientDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QColor background = m_list->BackgroundColor();
    const QRect cell = option.rect;
    painter->save();
    painter->setClipRect(cell);
    if (index.column() == CDietNutrientList::BarColumn) {
        const QVariantList bar = index.data(CDietNutrientList::BarRole).toList();
        PaintBar(painter, cell, background, bar.value(0).toDouble(), bar.value(1).toInt());
        painter->restore();
        return;
    }
    painter->fillRect(cell, background);
    painter->setFont(option.font);
    painter->setPen(Qt::black);
    QString text = index.data(Qt::DisplayRole).toString();
    if (index.column() == CDietNutrientList::NameColumn)
        text = FitShortName(text, cell.width(), QFontMetrics(option.font));
    painter->drawText(cell, Qt::AlignRight | Qt::AlignVCenter, text);
    painter->restore();
}
