#pragma once

#include <Qt>

// Roles a list model of this program answers beyond Qt's own, for the views that draw them.
namespace ItemRoles {

// True for a row that stands for a folder with all it holds: the view marks it with a
// folder icon.
constexpr int IsFolderRole = Qt::UserRole + 1;

} // namespace ItemRoles
