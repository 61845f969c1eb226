#pragma once

#include <QByteArray>
#include <QList>
#include <QWidget>

class QListWidget;
class QPushButton;

// Page 4 of the options dialog: the files and folders on the keep-list, which no scan lists,
// shown as text while each row keeps its path's exact bytes. "Remove" takes the selected
// ones off the page; the keep-list file changes only when the dialog's "OK" saves the page,
// and then by those paths alone, so entries kept meanwhile (by the command line) stay.
class KeptFilesPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeptFilesPage)

public:
    explicit KeptFilesPage(QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    QPushButton* removeButton() const { return m_remove; }

    // Shows the keep-list as the file holds it now, in its order; nothing removed yet.
    // Throws PlatformError naming the file.
    void load();
    // Takes the selected rows off the page.
    void removeSelected();
    // Takes the paths removed on the page off the keep-list file. Throws PlatformError
    // naming the file; the page then still holds them as removed.
    void save();
    // Shows the list as last loaded, nothing removed.
    void revert();

private:
    void fill(const QList<QByteArray>& paths);

    QListWidget* m_list;
    QPushButton* m_remove;
    QList<QByteArray> m_loaded;
    QList<QByteArray> m_removed;
};
