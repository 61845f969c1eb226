#pragma once

#include <QList>
#include <QString>

// One desktop notification, as the freedesktop.org notification servers take it. Plain
// values, so what a notification says can be put together where D-Bus is not linked.
struct DesktopNotification {
    struct Action {
        QString key;   // what the server hands back when the user chooses it
        QString label; // what the user reads
    };

    QString appName;      // the sender, as the server names it
    QString icon;         // an icon of the icon theme, by name
    QString desktopEntry; // the desktop entry's id, so the desktop can link it to the application
    QString summary;
    QString body;
    QList<Action> actions; // offered only where the server shows actions
};
