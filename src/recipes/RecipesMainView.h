#pragma once
// CRecipesMainView: the view of its tab. This first form shows its name only; its own commit
// gives it its lists and commands.

#include <QWidget>

class CKelvraDietDoc;

class CRecipesMainView : public QWidget {
    Q_OBJECT
public:
    explicit CRecipesMainView(CKelvraDietDoc* doc, QWidget* parent = nullptr);

private:
    CKelvraDietDoc* m_doc;
};
