/*
 * Sorts rows by the keys copied into a RowSortInput, and turns an order of rows round into each
 * row's new place. Both functions work on their arguments alone, so a sort can run on another
 * thread while the list changes.
 */
#include "engine/results/RowSort.h"

#include <algorithm>
#include <string_view>

namespace {

std::string_view nameOf(const RowSortInput& input, const RowSortInput::Key& key)
{
    const QByteArrayView name = NameStore::nameIn(input.names, key.nameStart, key.nameLength);
    return {name.data(), size_t(name.size())};
}

} // namespace

std::vector<quint32> sortedRows(RowSortInput input)
{
    const int direction = input.descending ? -1 : 1;
    std::sort(input.keys.begin(), input.keys.end(),
              [&](const RowSortInput::Key& a, const RowSortInput::Key& b) {
                  int before = a.value < b.value ? -1 : a.value > b.value ? 1 : 0;
                  // std::string_view compares as unsigned bytes, as file names sort.
                  if (before == 0 && input.byName) {
                      const int names = nameOf(input, a).compare(nameOf(input, b));
                      before = names < 0 ? -1 : names > 0 ? 1 : 0;
                  }
                  if (before != 0)
                      return direction * before < 0;
                  // The row number settles ties regardless of direction: std::sort is not stable
                  // by itself, and this keeps equal rows in their old order.
                  return a.row < b.row;
              });
    std::vector<quint32> rows(input.keys.size());
    for (size_t at = 0; at < rows.size(); ++at)
        rows[at] = input.keys[at].row;
    return rows;
}

std::vector<quint32> newPlaces(const std::vector<quint32>& order)
{
    std::vector<quint32> places(order.size());
    // Order {2, 0, 1} gives places {1, 2, 0}; each row must occur exactly once.
    for (quint32 place = 0; place < order.size(); ++place)
        places[order[place]] = place;
    return places;
}
