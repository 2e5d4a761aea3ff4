#pragma once
// CDietMainView: the view of its tab. This first form shows its name only; its own commit
// gives it its lists and commands.

#include <QWidget>

class CKelvraDietDoc;

class CDietMainView : public QWidget {
    Q_OBJECT
public:
    explicit CDietMainView(CKelvraDietDoc* doc, QWidget* parent = nullptr);

private:
    CKelvraDietDoc* m_doc;
};
