#include "diet/DietMainView.h"

#include <QLabel>
#include <QVBoxLayout>

CDietMainView::CDietMainView(CKelvraDietDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc)
{
    setObjectName(QStringLiteral("CDietMainView"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("CDietMainView"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
