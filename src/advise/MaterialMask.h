#pragma once

#include <cstddef>
#include <vector>

// A set of the library's materials by their places in it, as large as the library: the user's own
// materials may make it any length. Places beyond the ones set explicitly all share one value, so
// that the complement of "this maker's materials" also holds a material added after it was made.
class MaterialMask {
public:
    MaterialMask() = default;
    explicit MaterialMask(std::size_t size) : m_bits(size, false) {}

    bool operator[](std::size_t i) const { return i < m_bits.size() ? m_bits[i] : m_beyond; }
    void Set(std::size_t i, bool value)
    {
        if (i >= m_bits.size()) m_bits.resize(i + 1, m_beyond);
        m_bits[i] = value;
    }

    // How many of the places set explicitly are in the set.
    std::size_t count() const
    {
        std::size_t n = 0;
        for (const bool bit : m_bits) n += bit ? 1 : 0;
        return n;
    }

    MaterialMask operator~() const
    {
        MaterialMask complement = *this;
        complement.m_bits.flip();
        complement.m_beyond = !m_beyond;
        return complement;
    }

private:
    std::vector<bool> m_bits;
    bool m_beyond = false;
};
