#pragma once
// CDietFrame: the main window.

#include <QMainWindow>

class CKelvraDietDoc;

class CDietFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CDietFrame(CKelvraDietDoc* doc, QWidget* parent = nullptr);
    ~CDietFrame() override;

    // Carries out a command as its menu item, tool button or tab would.
    void OnCommand(int command);
    // Queues a command for when the event loop runs.
    void PostCommand(int command);
    int CurrentTabCommand() const { return m_currentTab; }

private:
    CKelvraDietDoc* m_doc;
    int m_currentTab = 0;
};
