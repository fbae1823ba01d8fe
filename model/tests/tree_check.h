/*
 * Gives the model tests a structural check of node trees, an owner that deletes a tree through its
 * root, readable text for comparisons, and a stream in memory. The check stops at the first broken
 * rule and names it in the assertion result, so it can be repeated after each edit. TextOf and
 * AppendText cast without a check, so pass them only nodes that are PVContentNode objects.
 */
#pragma once

#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvtextmarker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Checks the content model over a whole tree: links agree, anchors strictly
// increase, every child of a text holder sits on a placeholder 0 inside the
// text, no other 0 is in the text, and markers lie in order inside the content.
inline ::testing::AssertionResult TreeIsSound(const PVNode* top) {
  for (const PVNode* n = top; n; n = n->NextInSubtree(top)) {
    PVUInt32 children = 0;
    const PVNode* prev = nullptr;
    for (const PVNode* c = n->GetFirstChild(); c; prev = c, c = c->GetNext()) {
      ++children;
      if (c->GetParent() != n || c->GetPrev() != prev) return ::testing::AssertionFailure() << "bad links";
      // Strict, because two children cannot share one placeholder.
      if (prev && c->GetAnchor() <= prev->GetAnchor()) return ::testing::AssertionFailure() << "anchors out of order";
      if (n->HasText()) {
        auto* holder = static_cast<const PVContentNode*>(n);
        if (c->GetAnchor() >= holder->GetLength() || holder->GetText()[c->GetAnchor()] != 0)
          return ::testing::AssertionFailure() << "child at " << c->GetAnchor() << " has no placeholder";
      }
    }
    // After the loop prev is the last child met, or null without children, so this also catches a
    // last-child link left on an empty node.
    if (n->LastChild() != prev) return ::testing::AssertionFailure() << "last-child link is stale";
    if (n->HasText()) {
      auto* holder = static_cast<const PVContentNode*>(n);
      PVUInt32 zeros = 0;
      for (PVUInt32 k = 0; k < holder->GetLength(); ++k) zeros += holder->GetText()[k] == 0;
      // Each child was found on a 0 of its own, so equal counts prove that no 0 is left over. Two
      // zeros with one child fail here.
      if (zeros != children) return ::testing::AssertionFailure() << zeros << " placeholders for " << children;
      if (holder->GetText()[holder->GetLength()] != 0) return ::testing::AssertionFailure() << "unterminated";
    }
    PVUInt32 last = 0;
    for (const PVNode* m = n->FirstChildWithMarkers(); m; m = m->NextSiblingWithMarkers()) {
      // Equal anchors are allowed here, unlike among children: several markers may stand at one
      // place.
      if (m->GetAnchor() < last) return ::testing::AssertionFailure() << "markers out of order";
      last = m->GetAnchor();
      // A marker may stand at the very end, where its anchor equals the length; a child needs a
      // unit below it.
      if (m->IsTextMarker() && (m->GetParent() != n || m->GetAnchor() > n->GetLength()))
        return ::testing::AssertionFailure() << "marker out of place";
    }
  }
  return ::testing::AssertionSuccess();
}

// Deletes a whole tree at the end of a test.
struct SubtreeDeleter {
  void operator()(PVNode* node) const {
    if (node) node->DeleteSubtree();
  }
};
template <class T>
using Owned = std::unique_ptr<T, SubtreeDeleter>;

inline std::u16string TextOf(const PVNode* node) {
  auto* holder = static_cast<const PVContentNode*>(node);
  // The length is passed because a placeholder would otherwise end the copy: "a", 0, "b" comes out
  // as "a#b".
  std::u16string text(holder->GetText(), holder->GetLength());
  for (auto& c : text)
    if (c == 0) c = u'#';  // placeholders shown as #
  return text;
}

inline void AppendText(PVNode* node, const std::u16string& text) {
  static_cast<PVContentNode*>(node)->AppendText(text.data(), PVUInt32(text.size()));
}

#include "base/streams/pvstream.h"

#include <cstring>
#include <vector>

// A little-endian stream over memory that carries values of every width (the
// base library's memory streams carry only characters or bytes).
class TestStream : public PVStream {
public:
  TestStream* Clone() const override { return new TestStream(*this); }
  // The offset is not checked against the size; a read from beyond the end finds nothing and
  // yields zeros.
  void SeekTo(PVInt64 offset) override { position_ = std::size_t(offset); }
  void SeekBy(PVInt64 delta) override { position_ = std::size_t(PVInt64(position_) + delta); }
  void Rewind() override { position_ = 0; }
  void SeekEnd() override { position_ = bytes_.size(); }
  PVInt64 Tell() override { return PVInt64(position_); }
  bool AtEnd() override { return position_ >= bytes_.size(); }
  PVInt64 Remaining() override { return PVInt64(bytes_.size() - position_); }
  std::size_t Size() const { return bytes_.size(); }

protected:
  void ReadElements(void* values, std::size_t size, std::size_t count) override {
    const std::size_t n = size * count;
    if (n == 0) return;
    // Clears the whole target first, so a short read leaves zeros behind the bytes it got: four
    // bytes wanted with two left give two from the stream and two zeros. The position moves only
    // by what was there.
    std::memset(values, 0, n);
    const std::size_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
    if (available) std::memcpy(values, bytes_.data() + position_, std::min(n, available));
    position_ += std::min(n, available);
  }
  void WriteElements(const void* values, std::size_t size, std::size_t count) override {
    if (size * count == 0) return;
    const auto* p = static_cast<const char*>(values);
    // Writing appends whatever the position is and leaves it at the end, so seek back before
    // reading.
    bytes_.insert(bytes_.end(), p, p + size * count);
    position_ = bytes_.size();
  }

private:
  std::vector<char> bytes_;
  std::size_t position_ = 0;
};
