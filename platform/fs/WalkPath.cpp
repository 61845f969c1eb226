/*
 * Keeps a stack of folders from a walk's root to its deepest one, over one path buffer in which
 * each level marks its own length. A push that exceeds the budget closes the shallowest open
 * folder below the root; its level stays, and a later reopening is checked against the identity
 * kept there. reset() comes first, as the other steps read the deepest level. m_open has to follow
 * each opening and closing, or the budget no longer holds.
 */
#include "platform/fs/WalkPath.h"

#include <algorithm>
#include <cerrno>
#include <sys/resource.h>

namespace {

constexpr std::size_t smallestBudget = 4;
constexpr std::size_t largestBudget = 1024;

} // namespace

WalkPath::WalkPath()
    : WalkPath(budgetWithinLimit())
{}

// The rest of the process (the window, the delete worker, libraries) keeps most of the
// descriptors; a walk holds a quarter at most of the soft limit, as the process's start left
// it (RaiseOpenFileLimit).
std::size_t WalkPath::budgetWithinLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return smallestBudget;
    if (limit.rlim_cur == RLIM_INFINITY)
        return largestBudget;
    // A soft limit of 1024 gives 256; one of 8 gives 2, raised to 4.
    return std::clamp<std::size_t>(std::size_t(limit.rlim_cur / 4), smallestBudget, largestBudget);
}

// At least two: the root, which is not closed to make room, and the deepest folder, which push()
// spares.
WalkPath::WalkPath(std::size_t openBudget)
    : m_budget(std::max(openBudget, std::size_t(2)))
{}

void WalkPath::reset(const QByteArray& path, OpenFolder root)
{
    m_levels.clear();
    m_path = path;
    m_open = root.isOpen() ? 1 : 0;
    m_firstMaybeOpen = 1;
    m_levels.push_back({std::move(root), m_path.size()});
}

OpenFolder WalkPath::openSubfolder(std::string_view name, const EntryIdentity& expected)
{
    if (!reachDeepest())
        return OpenFolder::refused(ENOENT);
    return openIn(m_levels.size() - 1, name, expected);
}

void WalkPath::push(std::string_view name, OpenFolder folder)
{
    m_path.append(name.data(), qsizetype(name.size())).append('/');
    if (folder.isOpen())
        ++m_open;
    m_levels.push_back({std::move(folder), m_path.size()});
    keepWithinBudget(m_levels.size() - 1);
}

void WalkPath::pop()
{
    if (m_levels.back().folder.isOpen())
        --m_open;
    m_levels.pop_back();
    m_path.truncate(m_levels.empty() ? 0 : m_levels.back().pathLength);
    // The next push fills index m_levels.size() and may leave it open, so the mark must not lie
    // beyond it.
    m_firstMaybeOpen = std::min(m_firstMaybeOpen, std::max<std::size_t>(m_levels.size(), 1));
}

void WalkPath::popToParent()
{
    if (m_levels.size() > 1)
        reopenParentThroughDeepest();
    pop();
}

void WalkPath::reopenParentThroughDeepest()
{
    const std::size_t parent = m_levels.size() - 2;
    const OpenFolder& seen = m_levels[parent].folder;
    const OpenFolder& deepest = m_levels.back().folder;
    if (seen.isOpen() || !deepest.isOpen())
        return;
    OpenFolder up = deepest.openParent();
    if (up.isOpen() && up.identity() == seen.identity() && up.mountId() == seen.mountId()) {
        m_levels[parent].folder = std::move(up);
        ++m_open;
        // The parent is open again, so the search for a folder to close must start no deeper than
        // it.
        m_firstMaybeOpen = std::min(m_firstMaybeOpen, std::max<std::size_t>(parent, 1));
    }
}

bool WalkPath::reachDeepest()
{
    const std::size_t deepest = m_levels.size() - 1;
    if (m_levels[deepest].folder.isOpen())
        return true;
    std::size_t open = deepest;
    while (open > 0 && !m_levels[open].folder.isOpen())
        --open;
    if (!m_levels[open].folder.isOpen())
        return false; // the root itself could not be opened
    m_firstMaybeOpen = std::min(m_firstMaybeOpen, open + 1);
    for (std::size_t level = open + 1; level <= deepest; ++level) {
        OpenFolder again = openIn(level - 1, nameAt(level), m_levels[level].folder.identity());
        if (!again.isOpen())
            return false;
        m_levels[level].folder = std::move(again);
        ++m_open;
        // Spares the level just opened, since the next round opens its child from it; shallower
        // ones may be closed again.
        keepWithinBudget(level);
    }
    return true;
}

OpenFolder WalkPath::openIn(std::size_t parent, std::string_view name,
                            const EntryIdentity& expected)
{
    for (;;) {
        OpenFolder child = m_levels[parent].folder.openSubfolder(name, expected);
        // Tries again only when a descriptor was freed, so the loop ends once nothing is left to
        // close. The parent is spared, as the child is opened through it.
        if (!child.ranOutOfDescriptors() || !closeShallowest(parent))
            return child;
    }
}

void WalkPath::keepWithinBudget(std::size_t spare)
{
    while (m_open > m_budget && closeShallowest(spare))
        ;
}

bool WalkPath::closeShallowest(std::size_t below)
{
    for (std::size_t level = m_firstMaybeOpen; level < below; ++level) {
        if (m_levels[level].folder.isOpen()) {
            m_levels[level].folder.close();
            --m_open;
            m_firstMaybeOpen = level + 1;
            return true;
        }
    }
    return false;
}

std::string_view WalkPath::nameAt(std::size_t level) const
{
    // With the path "/r/ab/c/" and lengths 3, 6 and 8, level 1 spans bytes 3 to 5, "ab". The root
    // has no level before it, so `level` must be at least 1.
    const qsizetype start = m_levels[level - 1].pathLength;
    const qsizetype end = m_levels[level].pathLength - 1; // without its "/"
    return {m_path.constData() + start, std::size_t(end - start)};
}
