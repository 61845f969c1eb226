#pragma once

#include <QLabel>

// The label showing the folder a scan is in. A path can be far longer than the label (a
// deep tree's runs to hundreds of kilobytes), so the label shows it elided in the middle
// to its width, which costs the same whatever the path's length, and elides it again when
// its width changes. A lead before the path (how far the scan has come) is shown whole. A text
// set with setText() is shown as it is.
class FolderLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FolderLabel)

public:
    explicit FolderLabel(const QString& text, QWidget* parent = nullptr);

    void showPath(const QString& path, const QString& lead = {});

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString elided(const QString& path) const;

    QString m_lead;  // shown before the path
    QString m_path;  // the path shown, whole
    QString m_shown; // the lead and the path elided, while the label shows them
};
