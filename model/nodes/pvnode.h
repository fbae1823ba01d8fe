#pragma once

#include "base/core/pvtypes.h"
#include "model/revisions/pvchangekeys.h"
#include "model/nodes/pvnodekinds.h"
#include "model/storage/pvnodelink.h"

#include <cstddef>
#include <new>
#include <vector>

class PVStream;
class PVNodeFilter;
class PVNodeProperty;
class PVTextMarker;
class PVTextBuffer;
class PVTextSharing;
class PVDocType;
class PVQName;
class PVDocRoot;

// Base of every document node, itself the plain node of kind 1 that holds no
// text. A node owns its children and its properties; siblings are ordered by
// anchor (the offset of the child in its parent's content). Text markers sit
// beside the real children in chains hung from the "DOMTextNode" property and
// are never reached through the plain links.
//
// Nodes carry no vtable pointer: a large document is mostly nodes, and eight
// bytes in each is a quarter of an element. The kind, fixed by the class's
// constructor, is kept in the node's storage bits, and the operations that
// node classes refine (the "Do" members below) are dispatched on it
// (pvnodeclasses.h). A class refines an operation by declaring its own Do
// member of the same signature; deleting a node through any pointer destroys
// and frees it as its own class.
//
// Edits check their offsets and the kind of node they are applied to and
// refuse bad requests with a PVEditFailure.
class alignas(8) PVNode {
public:
  PVNode();
  // Copies anchor and flag word (with "NewNode" set); no links, no children.
  // The copy is a plain node until the constructor of its class sets its kind.
  PVNode(const PVNode& other);
  PVNode& operator=(const PVNode&) = delete;
  // Deletes the properties (and so the marker chains they hold), tells the
  // node observer when the node has a live wrapper and clears gLastHitNode.
  // Deletes the children still linked to it. Never unlinks the node itself:
  // Unlink or DeleteSubtree does that.
  ~PVNode();

  // Nodes live in the node pool (pvnodepool.h).
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  // Deleting a node runs the destructor of its own class and gives back its size.
  static void operator delete(PVNode* node, std::destroying_delete_t) noexcept;
  // Frees the storage of a node whose constructor failed.
  static void operator delete(void* node, std::size_t size) noexcept;

  PVInt32 GetKind() const { return PVInt32((flags_ & kKindBits) >> kKindShift); }
  // Whether the kind is one of a set (pvKindSet).
  bool InKinds(PVUInt32 kinds) const { return (kinds >> GetKind()) & 1; }
  bool HasText() const { return InKinds(kTextHolderKinds); }
  bool IsElement() const { return InKinds(kElementKinds); }

  // ---- Operations that node classes refine ----
  PVNode* Clone() const;
  void Write(PVStream& stream);
  void Read(PVStream& stream);
  PVUInt32 WrittenSize() const;
  PVUInt32 GetLength() const;
  PVInt16 GetElementId() const;
  bool CanTakeText() const;
  void MarkChanged();
  bool HasFormatInfo() const;
  int Accept(PVNodeFilter& filter);
  bool AcceptsAttr(const PVQName& name, PVDocType* doctype);
  void WrapRange(PVNode* source, PVUInt32 a, PVUInt32 b);
  void CopyRangeFrom(PVNode* source, PVUInt32 a, PVUInt32 b);
  void MoveRangeFrom(PVNode* source, PVUInt32 a, PVUInt32 b);
  void InsertChild(PVNode* child, PVUInt32 k);
  void AbsorbContent(PVNode* source, PVUInt32 k);
  void JoinWithPrevious();
  void Unwrap();
  void DeleteRange(PVUInt32 a, PVUInt32 b);
  // Deletes this node and everything inside it (see the .cpp for the order).
  void DeleteSubtree();
  void ReplaceRange(PVUInt32 a, PVUInt32 b, PVNode* child);
  // A copy of the node and its descendants without properties or markers.
  PVNode* CloneDeep() const;
  void SplitAt(PVUInt32 k, PVNode* second);
  void ReplaceWith(PVNode* replacement);
  void Unlink();

  // ---- Operations of every node alike ----
  void AppendChild(PVNode* child, PVUInt32 k);
  void InsertAfter(PVNode* sibling, PVUInt32 delta);
  void InsertBefore(PVNode* sibling, PVUInt32 delta);
  void Show(bool explicitly);
  void Hide(bool explicitly);
  void SetReadOnly();
  void ClearReadOnly();
  void SwapNodeData(PVNode* other);
  // ReplaceWith without exchanging the texts: the replacement must be
  // childless and, when both hold text, of the same length.
  void ReplaceWithKeepText(PVNode* replacement);

  // ---- Links ----
  PVUInt32 GetAnchor() const { return anchor_; }
  PVUInt32 GetFlags() const { return flags_ & ~kStorageBits; }
  PVNode* GetParent() const { return parent_; }
  PVNode* GetNext() const { return next_; }
  // The first child's prev link holds the last child (see below).
  PVNode* GetPrev() const { return parent_ && parent_->firstChild_ == this ? nullptr : prev_; }
  PVNode* GetFirstChild() const { return firstChild_; }
  PVNodeProperty* GetFirstProperty() const;
  // Told from the flag word alone, without a look in the property table.
  bool HasProperties() const { return (flags_ & kPropertiesHeld) != 0; }
  bool IsTextMarker() const { return GetKind() == kKindTextMarker; }

  // ---- Flags ----
  bool HasFlags(PVUInt32 bits) const { return (GetFlags() & bits) == bits; }
  // State bits also go to the change keys, when any is listed.
  void SetFlags(PVUInt32 bits) {
    flags_ |= bits & ~kStorageBits;
    if ((bits & kNodeStateBits) && gChangedNodeKeyCount) NoteStateInChangeKeys(bits & kNodeStateBits);
  }
  void ClearFlags(PVUInt32 bits) { flags_ &= ~(bits & ~kStorageBits); }
  bool IsInState(const PVWChar* stateName) const;
  void ClearChangeFlags() { flags_ &= ~kNodeStateBits; }
  void ClearSubtreeChangeFlags();
  // Deletes the key property from the node and every node inside it, text
  // markers included; the walk stays below the node without unlinking it.
  void ClearSubtreeChangeKey(const PVWChar* propertyName);

  // ---- Walks and queries (real nodes only; markers are not seen) ----
  PVUInt32 ChildCount() const;
  PVUInt32 Depth() const;
  PVUInt32 IndexInParent() const;
  PVNode* ChildAt(PVUInt32 n) const;
  PVNode* LastChild() const;
  PVNode* LastDescendant() const;
  PVNode* FindTop() const;
  PVNode* GetRoot() const { return FindTop(); }
  // The document root at the top of the tree, or null.
  PVDocRoot* GetDocRoot() const;
  bool HasAncestor(const PVNode* node) const;
  PVNode* ChildTowards(const PVNode* descendant) const;
  PVNode* FirstElementChild() const;
  PVNode* NextAfterSubtree() const;
  PVNode* NextAfterSubtreeWithin(const PVNode* root) const;
  PVNode* PrevAfterSubtree() const;
  PVNode* NextInDocOrder() const;
  PVNode* NextInSubtree(const PVNode* root) const;
  PVNode* PrevInDocOrder() const;
  PVNode* PrevInSubtree(const PVNode* root) const;
  PVNode* LastChildBefore(PVUInt32 offset) const;
  PVNode* FirstChildAtOrAfter(PVUInt32 offset) const;
  struct ChildRange {
    PVNode* first = nullptr;  // first child anchored at or after a (or last before a when empty)
    PVNode* last = nullptr;   // last child anchored below b (or first at or after b when empty)
    PVUInt32 count = 0;
    PVUInt32 before = 0;
    PVUInt32 after = 0;
  };
  // The counts before and after the range cost a walk over every child; the
  // edits leave them out.
  ChildRange ChildrenInRange(PVUInt32 a, PVUInt32 b, bool countOutside = true) const;
  bool IsReference() const;
  bool HasTags() const;
  bool IsAttrElement() const { return InKinds(kAttrElementKinds); }
  bool HasNoMarkupChildren() const;
  bool HasNoMarkupOrReferenceChildren() const;
  bool HasRealContent() const;
  bool IsInReadOnlyRegion() const;
  void MakeEditableIsland();
  bool IsShown() const;
  bool IsHidden() const { return !IsShown(); }
  PVNode* NextVisibleSibling() const;
  PVNode* FirstVisibleChild() const;
  PVNode* FirstVisibleChildAtOrAfter(PVUInt32 offset) const;
  bool HasVisibleContentBefore(PVUInt32 offset) const;
  bool HasVisibleContentAfter(PVUInt32 offset) const;
  bool HasVisibleContentBeforeWithin(const PVNode* node, PVUInt32 offset) const;
  bool HasVisibleContentAfterWithin(const PVNode* node, PVUInt32 offset) const;
  void PlaceAfter(PVNode* node) { node->InsertAfter(this, 0); }
  void PlaceBefore(PVNode* node) { node->InsertBefore(this, 0); }
  bool AcceptSubtree(PVNodeFilter& filter, bool includeSelf);
  bool AcceptAncestors(PVNodeFilter& filter, bool includeSelf);
  // Marked-section tests: a marked section whose effective status has the bit.
  bool IsIgnoredSection() const;
  bool IsCDataSection() const;
  bool IsRCDataSection() const;
  bool IsIncludeSection() const;
  PVNode* NextTableElementInSubtree(const PVNode* root) const;
  PVNode* NextTableElementAfter(const PVNode* root) const;

  // ---- Namespaces (answered through elements; see pvelement.h) ----
  const PVWChar* NamespaceOfPrefix(const PVWChar* prefix, PVUInt32 length,
                                   PVDocType* doctype) const;
  const PVWChar* NamespaceOfPrefixedName(const PVWChar* name, bool useDefault,
                                         PVDocType* doctype) const;
  // The prefix for a URI at this node (null for none), declaring one when
  // needed; the text stays owned by the declaring element.
  const PVWChar* PrefixFor(const PVWChar* uri, bool forAttribute, PVDocType* doctype);
  // "prefix:local" or the local name; new heap string.
  PVWChar* QualifyName(const PVWChar* uri, const PVWChar* local, bool forAttribute,
                       PVDocType* doctype);

  // ---- Properties ----
  PVNodeProperty* FindProperty(const PVWChar* name) const;
  void* GetPropertyData(const PVWChar* name) const;
  void PushProperty(PVNodeProperty* property);
  PVNodeProperty* AddProperty(PVNodeProperty* property);
  PVNodeProperty* DetachProperty(const PVWChar* name);
  void DeleteProperty(const PVWChar* name);
  void* SetPropertyData(const PVWChar* name, void* data);
  class PVDOMTextNodeProperty* FindDOMTextNodeProperty() const;
  // Fetches the node's place in the property table into the cache, a hint
  // for a walk about to give properties to several nodes: their misses then
  // overlap instead of coming one after another.
  void PrefetchPropertySlot() const;

  // ---- Marker walks (they see markers) ----
  PVNode* FirstChildWithMarkers() const;
  PVNode* NextSiblingWithMarkers() const;
  PVNode* PrevSiblingWithMarkers() const;
  PVNode* NextInDocOrderWithMarkers() const;
  PVNode* NextInSubtreeWithMarkers(const PVNode* root) const;
  PVNode* LastChildBeforeWithMarkers(PVUInt32 offset) const;
  PVNode* FirstChildAtOrAfterWithMarkers(PVUInt32 offset) const;
  void ShiftFollowing(PVInt32 delta);
  PVTextMarker* InsertTextMarkerAfter(PVUInt32 offset);
  void ReleaseMarkers();

  // Gives the node's text a block of exactly its size; the builder calls it
  // once a node's content is complete. The next edit of the text returns to
  // the usual capacity steps.
  void FitTextToContent();
  // As FitTextToContent, but a short text equal to one the table met lately
  // shares its block (pvtextsharing.h).
  void FitTextToContent(PVTextSharing& sharing);

protected:
  // Sets the kind; each node class's constructors set their own.
  void SetKind(PVNodeKind kind) { flags_ = (flags_ & ~kKindBits) | (PVUInt32(kind) << kKindShift); }

  // The plain node's forms of the refined operations.
  PVNode* DoClone() const;
  void DoWrite(PVStream& stream);
  void DoRead(PVStream& stream);
  PVUInt32 DoWrittenSize() const;
  PVUInt32 DoGetLength() const;
  PVInt16 DoGetElementId() const;
  bool DoCanTakeText() const { return false; }
  void DoMarkChanged();
  bool DoHasFormatInfo() const;
  int DoAccept(PVNodeFilter& filter);
  bool DoAcceptsAttr(const PVQName& name, PVDocType* doctype);
  void DoWrapRange(PVNode* source, PVUInt32 a, PVUInt32 b);
  void DoCopyRangeFrom(PVNode* source, PVUInt32 a, PVUInt32 b);
  void DoMoveRangeFrom(PVNode* source, PVUInt32 a, PVUInt32 b);
  void DoInsertChild(PVNode* child, PVUInt32 k);
  void DoAbsorbContent(PVNode* source, PVUInt32 k);
  void DoJoinWithPrevious();
  void DoUnwrap();
  void DoDeleteRange(PVUInt32 a, PVUInt32 b);
  void DoDeleteSubtree();
  void DoReplaceRange(PVUInt32 a, PVUInt32 b, PVNode* child);
  PVNode* DoCloneDeep() const;
  void DoSplitAt(PVUInt32 k, PVNode* second);
  void DoReplaceWith(PVNode* replacement);
  void DoUnlink();

  // The text of a text holder; null for nodes that hold no text.
  PVTextBuffer* TextBuffer();
  const PVTextBuffer* TextBuffer() const { return const_cast<PVNode*>(this)->TextBuffer(); }

  // Raises the edit failure unless a <= b <= GetLength().
  void CheckRange(PVUInt32 a, PVUInt32 b) const;
  void CheckOffset(PVUInt32 k) const { CheckRange(k, k); }
  // Raises the edit failure unless the node is a usable new child of this one.
  void CheckNewChild(const PVNode* child) const;

  // The plain-node forms that several operations share (no text side).
  void LinkChildAt(PVNode* child, PVUInt32 k);
  // LinkChildAt for a child after all the others (k past their anchors),
  // without looking for its place.
  void LinkLastChild(PVNode* child, PVUInt32 k);
  void ReplaceWithNodeOnly(PVNode* replacement);
  void UnlinkNodeOnly();

  // Links copies of this node's descendants under the copy of the node.
  void CopyDescendantsInto(PVNode* copy) const;

  void SetAnchor(PVUInt32 anchor) { anchor_ = anchor; }
  void SetFlagWord(PVUInt32 flags) { flags_ = (flags & ~kStorageBits) | (flags_ & kStorageBits); }

  // Set while a PVAttrElement keeps attribute values in its table beside
  // the nodes (pvattrelement.h): a bit of the node's storage, as the
  // properties' is, so that the element needs no field of its own for it.
  bool AttrStoreHeld() const { return (flags_ & kAttrStoreHeld) != 0; }
  void SetAttrStoreHeld(bool held) { flags_ = held ? flags_ | kAttrStoreHeld : flags_ & ~kAttrStoreHeld; }

private:
  // Set while the node has properties. Few nodes have any, so the list
  // (owned, newest first) is kept in a table beside the nodes rather than in
  // a field of every node. The bit belongs to the node's storage: the flag
  // word that callers and streams see leaves it out.
  static constexpr PVUInt32 kPropertiesHeld = 0x80000000;
  static constexpr PVUInt32 kAttrStoreHeld = 0x40000000;  // see AttrStoreHeld
  // The kind, 1 to 31, in five bits of the storage.
  static constexpr int kKindShift = 24;
  static constexpr PVUInt32 kKindBits = PVUInt32(0x1F) << kKindShift;
  static constexpr PVUInt32 kStorageBits = kPropertiesHeld | kAttrStoreHeld | kKindBits;

  // The bits that stay with the node when two nodes exchange their data.
  static constexpr PVUInt32 kIdentityBits = kNodeHasWrapper | kStorageBits;

  friend class PVTextMarker;
  friend class PVDOMTextNodeProperty;
  friend class PVMarkerSet;
  friend class PVContentNode;

  void NoteStateInChangeKeys(PVUInt32 state);
  void ShiftSiblingsFrom(PVNode* first, PVInt64 delta);
  // Mends the first-child and last-child links after the chain between
  // `before` and `after` (either null at an end) was relinked to `first`..`last`.
  void LinkChain(PVNode* before, PVNode* first, PVNode* last, PVNode* after);
  // Links a new child at anchor k between two children (either null at an end).
  void LinkChildBetween(PVNode* child, PVUInt32 k, PVNode* before, PVNode* after);
  // Makes two children (either null at an end) neighbours, dropping what lay between.
  void JoinSiblings(PVNode* before, PVNode* after);
  void DeleteOwnedProperties();
  void SetFirstProperty(PVNodeProperty* first);
  void ExchangeLinks(PVNode* other);

  PVUInt32 anchor_ = 0;
  PVUInt32 flags_ = kNodeInitialFlags | PVUInt32(kKindNode) << kKindShift;
  // Links take four bytes (model/pvnodelink.h): a large document is mostly nodes.
  using Link = PVNodeLink;
  Link firstChild_;  // owned chain through next_
  Link parent_;
  Link next_;
  // The previous sibling; in the first child, the last child of the chain
  // (itself when alone), so that appending and the offset searches start at
  // the end without a link of their own. GetPrev answers null there.
  Link prev_;
};

// The node as a `Class` (which names its kinds in kKinds), or null when it
// is not one: what dynamic_cast would answer for node classes.
template <class Class>
Class* pvNodeCast(PVNode* node) {
  return node && node->InKinds(Class::kKinds) ? static_cast<Class*>(node) : nullptr;
}
template <class Class>
const Class* pvNodeCast(const PVNode* node) {
  return pvNodeCast<Class>(const_cast<PVNode*>(node));
}

// Order of two positions: negative when (a, aOffset) comes first, 0 only for
// the same node and offset, positive after.
PVInt64 pvComparePoints(const PVNode* a, PVUInt32 aOffset, const PVNode* b, PVUInt32 bOffset);

// List cells for callers that collect nodes or node replacements.
struct PVNodeListCell {
  explicit PVNodeListCell(PVNode* n = nullptr) : node(n) {}
  PVNode* node;
  PVNodeListCell* next = nullptr;
};

struct PVNodePairCell {
  PVNodePairCell(PVNode* a = nullptr, PVNode* b = nullptr) : first(a), second(b) {}
  PVNode* first;
  PVNode* second;
  PVNodePairCell* next = nullptr;
};
