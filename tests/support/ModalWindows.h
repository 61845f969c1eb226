#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Answers the modal windows that a step under test opens: while this object lives, every
// window that becomes the active modal one is noted and handed to the answer, which must
// close it. Without an answer, message boxes are closed with OK and other windows are left
// to the test.
class ModalWindows final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModalWindows)

public:
    using Answer = std::function<void(QWidget* modal)>;

    explicit ModalWindows(Answer answer = {});

    // The texts of the message boxes seen, and the titles of the other windows.
    const QStringList& boxTexts() const { return m_boxTexts; }
    const QStringList& windowTitles() const { return m_windowTitles; }

private:
    void answerActiveModal();

    Answer m_answer;
    QTimer m_timer;
    QStringList m_boxTexts;
    QStringList m_windowTitles;
};
