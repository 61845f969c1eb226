#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <sys/types.h>

// Steps taken as another user, the unprivileged "nobody": a forked child drops root's
// privileges (CI runs as root) and takes them, so what it makes is that user's own and what
// it may open is what that user may.
namespace OtherUser {

constexpr uid_t id = 65534;

// Empty when this process can act as another user; else why not, for a GTEST_SKIP message.
QString unavailableReason();

// Runs `step` in a child process as that user; true when the child became that user and
// `step` returned true. The child is a copy of a process that may run threads: `step` makes
// system calls only, on paths made beforehand.
bool run(const std::function<bool()>& step);

// The folder `path` made by that user with `mode` (whatever the umask).
bool makeFolder(const QByteArray& path, mode_t mode);

// A symbolic link at `path` to `target` made by that user.
bool makeLink(const QByteArray& target, const QByteArray& path);

// Whether that user can open `path` for reading.
bool canOpen(const QByteArray& path);

// Lets that user pass through the folder `path` and every folder above it for the span of
// this object, as on a real system (the test's temporary root is private); no folder becomes
// readable that was not.
class Passage final {
public:
    explicit Passage(const QByteArray& path);
    ~Passage();
    Passage(const Passage&) = delete;
    Passage& operator=(const Passage&) = delete;

private:
    struct Opened {
        QByteArray folder;
        mode_t mode;
    };
    QList<Opened> m_opened;
};

} // namespace OtherUser
