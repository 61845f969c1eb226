#include "engine/results/NameStore.h"

#include <cstring>

quint64 NameStore::add(QByteArrayView name)
{
    if (!m_last || m_used + name.size() > BlockSize) {
        auto block = std::make_shared_for_overwrite<char[]>(size_t(BlockSize));
        m_last = block.get();
        m_blocks.push_back(std::move(block));
        m_used = 0;
    }
    const quint64 start = (quint64(m_blocks.size() - 1) << BlockBits) | quint64(m_used);
    // Bytes past m_used are never read by anyone, so writing them races with no reader.
    if (!name.isEmpty())
        std::memcpy(m_last + m_used, name.data(), size_t(name.size()));
    m_used += name.size();
    return start;
}

void NameStore::clear()
{
    m_blocks = {};
    m_last = nullptr;
    m_used = 0;
}
