#include "foods/FoodsMainView.h"

#include <QLabel>
#include <QVBoxLayout>

CFoodsMainView::CFoodsMainView(CKelvraDietDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc)
{
    setObjectName(QStringLiteral("CFoodsMainView"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("CFoodsMainView"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
