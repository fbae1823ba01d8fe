#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <span>
#include <type_traits>
#include <vector>

// A sequence of trivially copyable elements kept in chunks of bounded size,
// so that an insert or delete anywhere moves at most a chunk's elements and
// a chunk's start per chunk, never the whole sequence. Reads remember the
// last chunk they used, which makes runs of nearby reads as cheap as an array.
template <class T>
class SRChunkedArray {
  static_assert(std::is_trivially_copyable_v<T>);

public:
  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    const_iterator() = default;
    const_iterator(const SRChunkedArray* array, std::size_t index) : m_array(array), m_index(index) {}
    reference operator*() const { return (*m_array)[m_index]; }
    pointer operator->() const { return &(*m_array)[m_index]; }
    const_iterator& operator++() {
      ++m_index;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++m_index;
      return before;
    }
    bool operator==(const const_iterator& other) const { return m_index == other.m_index; }

  private:
    const SRChunkedArray* m_array = nullptr;
    std::size_t m_index = 0;
  };

  SRChunkedArray() : m_chunks(1), m_starts{0, 0} {}

  std::size_t size() const { return m_starts.back(); }
  bool empty() const { return size() == 0; }
  // Elements allocated, spare room included.
  std::size_t capacity() const {
    std::size_t total = m_flat.capacity();
    for (const std::vector<T>& chunk : m_chunks) total += chunk.capacity();
    return total;
  }

  const T& operator[](std::size_t i) const {
    const std::size_t c = ChunkOf(i);
    return m_chunks[c][i - m_starts[c]];
  }
  T& operator[](std::size_t i) {
    const std::size_t c = ChunkOf(i);
    return m_chunks[c][i - m_starts[c]];
  }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  void insert(std::size_t pos, std::size_t n, const T& value) {
    Insert(pos, n, [&](std::size_t) { return value; });
  }

  void insert(std::size_t pos, std::span<const T> values) {
    Insert(pos, values.size(), [&](std::size_t k) { return values[k]; });
  }

  void erase(std::size_t pos, std::size_t n) {
    assert(pos + n <= size());
    if (n == 0) return;
    const std::size_t end = pos + n;
    const std::size_t first = ChunkOf(pos);
    std::size_t last = first;
    for (std::size_t c = first; c < m_chunks.size() && m_starts[c] < end; last = c++) {
      const std::size_t from = std::max(pos, m_starts[c]) - m_starts[c];
      const std::size_t to = std::min(end, m_starts[c + 1]) - m_starts[c];
      m_chunks[c].erase(m_chunks[c].begin() + static_cast<std::ptrdiff_t>(from),
                        m_chunks[c].begin() + static_cast<std::ptrdiff_t>(to));
    }
    // Empty chunks go, but one chunk always stays.
    const auto firstIt = m_chunks.begin() + static_cast<std::ptrdiff_t>(first);
    const auto lastIt = m_chunks.begin() + static_cast<std::ptrdiff_t>(last + 1);
    m_chunks.erase(std::remove_if(firstIt, lastIt, [](const std::vector<T>& chunk) { return chunk.empty(); }),
                   lastIt);
    if (m_chunks.empty()) m_chunks.emplace_back();
    m_starts.resize(m_chunks.size() + 1);
    for (std::size_t c = first; c < m_chunks.size(); ++c) m_starts[c + 1] = m_starts[c] + m_chunks[c].size();
    m_last = std::min(first, m_chunks.size() - 1);
    m_flatValid = false;
  }

  // The elements in one piece, valid until the next edit; rebuilt only after
  // an edit, at the cost of one copy.
  std::span<const T> contiguous() const {
    if (!m_flatValid) {
      m_flat.clear();
      m_flat.reserve(size());
      for (const std::vector<T>& chunk : m_chunks) m_flat.insert(m_flat.end(), chunk.begin(), chunk.end());
      m_flatValid = true;
    }
    return {m_flat.data(), m_flat.size()};
  }

private:
  // Chunks are rebuilt above twice this size, into pieces of this size.
  static constexpr std::size_t kChunk = 4096;

  std::size_t ChunkOf(std::size_t i) const {
    assert(i < size());
    if (m_starts[m_last] <= i && i < m_starts[m_last + 1]) return m_last;
    const auto after = std::upper_bound(m_starts.begin() + 1, m_starts.end(), i);
    m_last = static_cast<std::size_t>(after - m_starts.begin()) - 1;
    return m_last;
  }

  // Inserts n elements, the k-th being value(k). A chunk that would grow
  // past twice the chunk size is rebuilt as chunks of the chunk size.
  template <class Value>
  void Insert(std::size_t pos, std::size_t n, const Value& value) {
    assert(pos <= size());
    if (n == 0) return;
    const std::size_t c = pos == size() ? m_chunks.size() - 1 : ChunkOf(pos);
    std::vector<T>& chunk = m_chunks[c];
    const std::size_t offset = pos - m_starts[c];
    for (std::size_t k = c + 1; k < m_starts.size(); ++k) m_starts[k] += n;
    m_flatValid = false;
    if (chunk.size() + n <= 2 * kChunk) {
      // Growing by an eighth of a chunk, not by doubling, keeps spare memory small.
      if (chunk.size() + n > chunk.capacity()) chunk.reserve(chunk.size() + n + kChunk / 8);
      chunk.insert(chunk.begin() + static_cast<std::ptrdiff_t>(offset), n, T{});
      for (std::size_t k = 0; k < n; ++k) chunk[offset + k] = value(k);
    } else {
      Rebuild(c, offset, n, value);
    }
  }

  // Replaces chunk c by chunks of the chunk size holding its elements with
  // n new ones at offset.
  template <class Value>
  void Rebuild(std::size_t c, std::size_t offset, std::size_t n, const Value& value) {
    const std::vector<T> old = std::move(m_chunks[c]);
    const std::size_t total = old.size() + n;
    const auto element = [&](std::size_t k) {
      if (k < offset) return old[k];
      if (k < offset + n) return value(k - offset);
      return old[k - n];
    };
    std::vector<std::vector<T>> pieces;
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < total; at += kChunk) {
      std::vector<T>& piece = pieces.emplace_back(std::min(kChunk, total - at));
      for (std::size_t k = 0; k < piece.size(); ++k) piece[k] = element(at + k);
      if (at > 0) starts.push_back(m_starts[c] + at);
    }
    const auto where = m_chunks.begin() + static_cast<std::ptrdiff_t>(c);
    *where = std::move(pieces.front());
    m_chunks.insert(where + 1, std::make_move_iterator(pieces.begin() + 1), std::make_move_iterator(pieces.end()));
    m_starts.insert(m_starts.begin() + static_cast<std::ptrdiff_t>(c + 1), starts.begin(), starts.end());
    m_last = c;
  }

  std::vector<std::vector<T>> m_chunks;   // never empty; only a lone chunk may be empty
  std::vector<std::size_t> m_starts;      // each chunk's first index, then the size
  mutable std::size_t m_last = 0;         // the chunk the last read used
  mutable std::vector<T> m_flat;          // contiguous()'s copy
  mutable bool m_flatValid = true;
};
