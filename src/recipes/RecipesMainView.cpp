#include "recipes/RecipesMainView.h"

#include <QLabel>
#include <QVBoxLayout>

CRecipesMainView::CRecipesMainView(CKelvraDietDoc* doc, QWidget* parent)
    : QWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("CRecipesMainView"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("CRecipesMainView"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
