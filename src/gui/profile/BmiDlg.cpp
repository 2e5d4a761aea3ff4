#include "gui/profile/BmiDlg.h"

#include "core/app/KelvraDietDoc.h"
#include "core/weight/WeightLog.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The table's rows, the heading as row 0, each cell in its risk colour.
class CBmiTableModel : public QAbstractTableModel {
public:
    CBmiTableModel(const BmiTable& table, double heightCm, QObject* parent)
        : QAbstractTableModel(parent), m_table(table), m_height(heightCm) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : std::max(0, m_table.rowCount);
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const BmiRow row = BmiTableRow(m_table, index.row(), m_height);
        switch (role) {
        case Qt::DisplayRole:
            return index.column() == 0 ? row.weight : index.column() == 1 ? row.bmi : row.risk;
        case Qt::BackgroundRole:
            return QColor(row.color.red, row.color.green, row.color.blue);
        case Qt::ForegroundRole:
            return QColor(index.row() == 0 ? Qt::white : Qt::black);
        case Qt::TextAlignmentRole:
            return int((index.column() == 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        default:
            return {};
        }
    }

private:
    BmiTable m_table;
    double m_height;
};

} // namespace

CBmiDlg::CBmiDlg(QWidget* parent, CKelvraDietDoc* doc, const QDateTime& when)
    : CPocketDialog(parent) {
    setObjectName(QStringLiteral("CBmiDlg"));
    setWindowTitle(tr("BMI"));
    const CUserProfile& profile = doc->UserProfile();
    m_height = profile.GetHeight();
    const double weight =
        doc->Db()->WeightLog().GetWeightOnDate(when.date(), profile.GetStartWeight());
    m_bmi = BodyMassIndex(weight, m_height);
    m_table = BmiTableFor(profile, weight);

    QWidget* content = Content();
    auto* layout = new QVBoxLayout(content);
    auto* title = new QLabel(tr("Body Mass Index"), content);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);

    m_list = new QTableView(content);
    m_list->setObjectName(QStringLiteral("bmiList"));
    m_list->setModel(new CBmiTableModel(m_table, m_height, m_list));
    m_list->horizontalHeader()->hide();
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the buttons rather than from cell to cell.
    m_list->setTabKeyNavigation(false);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setWordWrap(false);
    layout->addWidget(m_list, 1);

    m_result = new QLabel(BmiResultText(m_bmi), content);
    m_result->setObjectName(QStringLiteral("bmiResult"));
    // "%6.2f" pads with blanks; they are kept visible.
    m_result->setTextFormat(Qt::PlainText);
    QFont resultFont = m_result->font();
    resultFont.setBold(true);
    m_result->setFont(resultFont);
    layout->addWidget(m_result);

    resize(320, 420);
}

int CBmiDlg::MarkedRow() const {
    for (int row = 1; row < m_table.rowCount; ++row)
        if (BmiTableRow(m_table, row, m_height).risk.endsWith(QStringLiteral(" <--")))
            return row;
    return -1;
}

void CBmiDlg::FitColumns() {
    const int width = m_list->width() - 2 * m_list->frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    m_list->setColumnWidth(0, width / 4);
    m_list->setColumnWidth(1, width / 4);
    m_list->setColumnWidth(2, std::max(0, width / 2 - scrollBar - 3));
}

void CBmiDlg::resizeEvent(QResizeEvent* event) {
    CPocketDialog::resizeEvent(event);
    FitColumns();
}

void CBmiDlg::showEvent(QShowEvent* event) {
    CPocketDialog::showEvent(event);
    FitColumns();
    if (const int row = MarkedRow(); row > 0)
        m_list->scrollTo(m_list->model()->index(row, 0), QAbstractItemView::PositionAtCenter);
}
