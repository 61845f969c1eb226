#pragma once

#include <QPushButton>

class QLabel;

// A large start button: a picture, a title and a subtitle on a caption-less button. The
// picture and the labels let clicks through, so a click anywhere on it presses the button.
class StartButton final : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartButton)

public:
    StartButton(const QString& picture, const QString& title, const QString& subtitle,
                QWidget* parent = nullptr);

    QLabel* picture() const { return m_picture; }
    QLabel* title() const { return m_title; }
    QLabel* subtitle() const { return m_subtitle; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_picture;
    QLabel* m_title;
    QLabel* m_subtitle;
};
