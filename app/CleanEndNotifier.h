#pragma once

#include <QObject>

#include <functional>

class DesktopNotifications;
struct CleanTally;

// Tells of a clean that ended while the window was hidden in the tray: a desktop notification
// of what it freed and what it moved to the trash, offering "Open" and, while something of
// that clean is still in the trash, "Restore", where the notification server shows actions.
class CleanEndNotifier final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CleanEndNotifier)

public:
    // What the notification's actions do.
    struct Actions {
        std::function<void()> open;
        std::function<void()> restore;
    };

    // Sends on the process's D-Bus connection of that name; on the session bus when it is
    // empty.
    CleanEndNotifier(Actions actions, const QString& busName, QObject* parent = nullptr);
    ~CleanEndNotifier() override;

    void cleanEnded(const CleanTally& tally);

private:
    void take(const QString& key);

    Actions m_actions;
    DesktopNotifications* m_notifications;
};
