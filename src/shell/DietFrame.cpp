/*
 * Records the last command received as the current tab, whether it arrives directly, by the
 * document's signal or through the event queue.
 */
#include "shell/DietFrame.h"

#include "shell/CommandIds.h"
#include "shell/KelvraDietDoc.h"

#include <QTimer>

CDietFrame::CDietFrame(CKelvraDietDoc* doc, QWidget* parent) : QMainWindow(parent), m_doc(doc)
{
    setWindowTitle(QStringLiteral("KelvraDiet:"));
    resize(480, 640);
    if (m_doc)
        connect(m_doc, &CKelvraDietDoc::TabCommandPosted, this, &CDietFrame::OnCommand);
}

CDietFrame::~CDietFrame() = default;

void CDietFrame::OnCommand(int command) { m_currentTab = command; }

void CDietFrame::PostCommand(int command)
{
    // With the frame as context, a queued call is dropped if the frame is destroyed first.
    QTimer::singleShot(0, this, [this, command] { OnCommand(command); });
}
