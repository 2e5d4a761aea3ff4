#include "menus/MenusMainView.h"

#include <QLabel>
#include <QVBoxLayout>

CMenusMainView::CMenusMainView(CKelvraDietDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("CMenusMainView"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("CMenusMainView"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
