#include "exercise/ExercisesMainView.h"

#include <QLabel>
#include <QVBoxLayout>

CExercisesMainView::CExercisesMainView(CKelvraDietDoc* doc, QWidget* parent)
    : QWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("CExercisesMainView"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("CExercisesMainView"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
