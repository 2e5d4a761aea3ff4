#include "weight/WeightMainView.h"

#include <QLabel>
#include <QVBoxLayout>

CWeightMainView::CWeightMainView(CKelvraDietDoc* doc, QWidget* parent)
    : QWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("CWeightMainView"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("CWeightMainView"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
