#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

// The error box every event handler shares: critical icon, the application title, the
// message with a full stop added when it has none, and an OK button.
void showErrorBox(QWidget* parent, const QString& message);

// The text the error box shows for a message.
QString errorBoxText(const QString& message);

// Runs an event handler; an error it raises skips the handler's remaining steps and is
// shown in the error box, and the application goes on. Returns whether it ran through.
bool runGuarded(QWidget* parent, const std::function<void()>& handler);
