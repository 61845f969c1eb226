#pragma once

#include <QString>

// The value of a variable of the process environment, its name compared without regard to
// case (a name spelt exactly so wins over other spellings); empty when none is set.
QString EnvironmentValue(const QString& name);
