#pragma once

#include <QWidget>

class LinkButton;
class QLabel;

// The band across the top of the main window, as wide as the window: the product's logo, name
// and version, the slogan, and the "About" and "Help" links at its right end.
class Banner final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Banner)

public:
    explicit Banner(QWidget* parent = nullptr);

    QLabel* LabelProducts() const { return m_product; }
    QLabel* versionLabel() const { return m_version; }
    LinkButton* aboutLink() const { return m_about; } // "About"
    LinkButton* helpLink() const { return m_help; }   // "Help"

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_product;
    QLabel* m_version;
    LinkButton* m_about;
    LinkButton* m_help;
    QLabel* m_background;
    QLabel* m_aboutIcon;
    QLabel* m_helpIcon;
};
