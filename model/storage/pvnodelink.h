#pragma once

#include "base/core/pvtypes.h"
#include "model/storage/pvnodearena.h"

#include <cstddef>
#include <cstdint>

class PVNode;

namespace pvnodelink {
// The table of the nodes outside the arena that links name (see below).
inline PVNode* const kNoOtherNodes[1] = {nullptr};
inline PVNode* const* gOtherNodes = kNoOtherNodes;
}  // namespace pvnodelink

// A link between nodes in four bytes: a large document is mostly nodes, and
// each holds four links. A node of the node arena (pvnodearena.h), as nodes
// of the pool are, is named by its offset there in units of 4 bytes (even,
// as nodes sit on multiples of 8); any other node, such as one on the stack
// or from the heap, by an odd number naming its place in a table of such
// nodes, which it leaves when it is destroyed (~PVNode calls Forget). The
// table's first place holds null, so that reading a link is one test and a
// shift either way. It reads and writes as the pointer.
class PVNodeLink {
public:
  PVNodeLink() = default;
  PVNodeLink(PVNode* node) : value_(Encode(node)) {}  // NOLINT(google-explicit-constructor): it is its pointer
  PVNodeLink& operator=(PVNode* node) {
    value_ = Encode(node);
    return *this;
  }
  PVNodeLink& operator=(std::nullptr_t) {
    value_ = kNull;
    return *this;
  }

  operator PVNode*() const { return Decode(value_); }  // NOLINT(google-explicit-constructor)
  PVNode* operator->() const { return Decode(value_); }

  // The link's four bytes for a node (never 0, which no node has: the
  // arena's first bytes are a block header); one outside the arena takes a
  // number that it keeps until it is destroyed.
  static PVUInt32 NumberOf(const PVNode* node) { return Encode(const_cast<PVNode*>(node)); }

  // A node outside the arena gives up its number (a no-op for one that has none).
  static void Forget(const PVNode* node) noexcept {
    if (!pvnodearena::Holds(node)) ForgetOther(node);
  }

private:
  static PVUInt32 Encode(PVNode* node) {
    const std::uintptr_t offset = std::uintptr_t(node) - pvnodearena::gBase;
    if (__builtin_expect(offset < pvnodearena::gBytes, 1)) return PVUInt32(offset >> 2);
    return node ? EncodeOther(node) : kNull;
  }
  static PVNode* Decode(PVUInt32 value) {
    if (value & 1) return pvnodelink::gOtherNodes[value >> 1];
    return reinterpret_cast<PVNode*>(pvnodearena::gBase + (std::uintptr_t(value) << 2));
  }
  [[gnu::cold]] static PVUInt32 EncodeOther(PVNode* node);
  [[gnu::cold]] static void ForgetOther(const PVNode* node) noexcept;

  static constexpr PVUInt32 kNull = 1;  // the table's first place
  PVUInt32 value_ = kNull;
};
static_assert(sizeof(PVNodeLink) == 4);
