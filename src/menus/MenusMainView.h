#pragma once
// CMenusMainView: the view of its tab. This first form shows its name only; its own commit
// gives it its lists and commands.

#include <QWidget>

class CKelvraDietDoc;

class CMenusMainView : public QWidget {
    Q_OBJECT
public:
    explicit CMenusMainView(CKelvraDietDoc* doc, QWidget* parent = nullptr);

private:
    CKelvraDietDoc* m_doc;
};
