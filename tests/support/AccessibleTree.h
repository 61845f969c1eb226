#pragma once

#include <QAccessible>
#include <QString>

// The first interface under `root`, depth first, with this role and name: a control as
// assistive technology finds it. None when there is no such interface.
QAccessibleInterface* findAccessible(QAccessibleInterface* root, QAccessible::Role role,
                                     const QString& name);
