#include "gui/foods/FindFoodDlg.h"

#include "core/base/Prompt.h"
#include "core/foods/FoodRecord.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const char* const kNoTerms =
    QT_TRANSLATE_NOOP("CFindFoodDlg", "Please enter at least one item for find.");
} // namespace

CFindFoodDlg::CFindFoodDlg(QWidget* parent, const FindFoodTerms& terms, const QString& prompt,
                           const FindDlgTexts& texts)
    : CPocketDialog(parent) {
    setWindowTitle(tr(texts.title));
    setObjectName(QString::fromLatin1(texts.objectName));

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    auto* promptLabel = new QLabel(prompt, Content());
    promptLabel->setObjectName(QStringLiteral("promptLabel"));
    promptLabel->setWordWrap(true);
    layout->addWidget(promptLabel);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto addBox = [&](int row, const QString& label, const QString& objectName,
                      const QString& text) {
        auto* caption = new QLabel(label, Content());
        auto* box = new QLineEdit(text, Content());
        box->setObjectName(objectName);
        // A name or type holds at most 128 characters, so a longer term can match nothing.
        box->setMaxLength(CFoodRecord::MaxNameChars);
        caption->setBuddy(box);
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
        return box;
    };
    auto addAnd = [&](int row) {
        auto* andLabel = new QLabel(tr("AND"), Content());
        andLabel->setAlignment(Qt::AlignCenter);
        QFont font = andLabel->font();
        font.setBold(true);
        andLabel->setFont(font);
        grid->addWidget(andLabel, row, 1);
    };
    const QString nameLabel = tr(texts.nameLabel);
    const QString termLabel = tr(texts.termLabel);
    m_name = addBox(0, nameLabel, QStringLiteral("nameEdit"), terms.name);
    addAnd(1);
    m_type1 = addBox(2, termLabel, QStringLiteral("type1Edit"), terms.type1);
    addAnd(3);
    m_type2 = addBox(4, termLabel, QStringLiteral("type2Edit"), terms.type2);
    addAnd(5);
    m_type3 = addBox(6, termLabel, QStringLiteral("type3Edit"), terms.type3);
    layout->addStretch(1);

    m_name->setFocus();
    m_name->selectAll();
    resize(360, 300);
}

FindFoodTerms CFindFoodDlg::Terms() const {
    return {m_name->text(), m_type1->text(), m_type2->text(), m_type3->text()};
}

void CFindFoodDlg::OnOK() {
    if (Terms().IsEmpty()) {
        m_name->setFocus();
        Prompt().Message(tr(kNoTerms));
        return;
    }
    accept();
}
