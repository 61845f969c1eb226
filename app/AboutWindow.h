#pragma once

#include <QWidget>

// An empty window captioned "About Vantrel Brushwinder". It exists for the whole run and is
// never shown.
class AboutWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutWindow)

public:
    explicit AboutWindow(QWidget* parent = nullptr);
};
