/*
 * Tests an interface before its children, then searches each child's subtree in index order; a
 * null interface counts as no match, so recursion needs no separate check.
 */
#include "tests/support/AccessibleTree.h"

QAccessibleInterface* findAccessible(QAccessibleInterface* root, QAccessible::Role role,
                                     const QString& name)
{
    if (!root)
        return nullptr;
    if (root->role() == role && root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* found = findAccessible(root->child(i), role, name))
            return found;
    }
    return nullptr;
}
