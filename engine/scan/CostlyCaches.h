#pragma once

#include <QString>

#include <string_view>

// The caches that take long or cost money to fetch again: model hubs, the browsers that test
// tools download, toolchains and build systems' stores. A scan lists them, but not ticked, so
// they go only when the user ticks them.
namespace CostlyCaches {

// Whether the entry of this name directly inside a cache home is such a cache.
bool isCostly(std::string_view name);

// Why such an entry is not ticked, for a tooltip and the command line's output.
QString reason();

} // namespace CostlyCaches
