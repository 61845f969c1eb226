#pragma once

#include <QByteArrayView>

#include <memory>
#include <vector>

// The names of found entries, one after another in blocks of 64 KiB that never move once
// allocated. A name written stays where it is, so another thread may hold on to the blocks
// (a sort that compares names) and read every name written before it took them while more
// names are added here. A million names cost no copy and no move to a larger block.
class NameStore final {
public:
    using Blocks = std::vector<std::shared_ptr<const char[]>>;

    // Where a name starts: its block and its place within it.
    static constexpr int BlockBits = 16;
    static constexpr qsizetype BlockSize = qsizetype(1) << BlockBits;

    // Adds the name, at most 255 bytes, and returns where it starts.
    quint64 add(QByteArrayView name);
    QByteArrayView name(quint64 start, qsizetype length) const
    {
        return nameIn(m_blocks, start, length);
    }
    // The blocks so far, for a reader that keeps them.
    const Blocks& blocks() const { return m_blocks; }
    void clear();

    static QByteArrayView nameIn(const Blocks& blocks, quint64 start, qsizetype length)
    {
        return {blocks[size_t(start >> BlockBits)].get() + (start & (BlockSize - 1)), length};
    }

private:
    Blocks m_blocks;
    char* m_last = nullptr; // the block written to, the last of m_blocks
    qsizetype m_used = 0;   // bytes used in it
};
