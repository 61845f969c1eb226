#include "engine/results/NameStore.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <utility>
#include <vector>

// Names of every length up to the longest a file system allows, enough of them to fill
// several blocks, read back whole: none is split across two blocks. The blocks a reader took
// keep their names when the store adds more and when it is cleared.
TEST(NameStore, KeepsEveryNameWholeAcrossBlocksAndForAReaderAfterAClear)
{
    NameStore store;
    std::vector<std::pair<quint64, QByteArray>> added;
    for (int at = 0; at < 3000; ++at) {
        const QByteArray name(1 + at % 255, char('a' + at % 26));
        added.emplace_back(store.add(name), name);
    }
    ASSERT_GT(store.blocks().size(), 5u);
    for (const auto& [start, name] : added)
        ASSERT_EQ(store.name(start, name.size()), name) << start;

    const NameStore::Blocks taken = store.blocks();
    for (int at = 0; at < 1000; ++at)
        store.add(QByteArray(200, 'z'));
    store.clear();
    EXPECT_TRUE(store.blocks().empty());
    for (const auto& [start, name] : added)
        ASSERT_EQ(NameStore::nameIn(taken, start, name.size()), name) << start;
}
