#include "exercise/ExlibMainView.h"

#include <QLabel>
#include <QVBoxLayout>

CExlibMainView::CExlibMainView(CKelvraDietDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("CExlibMainView"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("CExlibMainView"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
