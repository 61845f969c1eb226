#pragma once

#include <string_view>

class OpenFolder;

// The mark tools give a folder they keep as a cache: a regular file "CACHEDIR.TAG" in it that
// begins with a fixed signature. Backup tools leave such folders out; a cleaner may take them.
namespace CacheDirTag {

inline constexpr std::string_view fileName = "CACHEDIR.TAG";

// Whether the open folder holds the tag: its file is a regular file (a link is not followed,
// a FIFO not waited on) whose first bytes are the signature.
bool marks(const OpenFolder& folder);

} // namespace CacheDirTag
