/*
 * Polls every 5 ms for a visible modal widget, notes its text or title, then closes it through the
 * answer or, for a message box without one, by accepting it.
 */
#include "tests/support/ModalWindows.h"

#include <QApplication>
#include <QMessageBox>

ModalWindows::ModalWindows(Answer answer)
    : m_answer(std::move(answer))
{
    connect(&m_timer, &QTimer::timeout, this, &ModalWindows::answerActiveModal);
    m_timer.start(5);
}

void ModalWindows::answerActiveModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!m_answer && !box)
        return; // a dialog the test itself shows
    // Noted before it is answered, since answering may destroy the window.
    if (box)
        m_boxTexts += box->text();
    else
        m_windowTitles += modal->windowTitle();
    if (m_answer)
        m_answer(modal);
    else
        box->accept();
}
