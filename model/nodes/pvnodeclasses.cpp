/*
 * Hands each refined operation to the Do member of the node's own class, and destroys and frees a
 * node as that class. Each forwarder passes a generic lambda to pvVisitNodeClass, which calls it
 * with the node's pointer typed as its own class. Do members are found by ordinary name lookup on
 * that type, so a class without its own form uses the inherited one. Because they hide rather than
 * override, a Do member that calls another Do member directly skips this dispatch; calling the
 * public name goes through it.
 */
#include "model/nodes/pvnodeclasses.h"

#include "model/storage/pvnodecount.h"
#include "model/storage/pvnodepool.h"

// The refined operations, each handed to the form of the node's own class.

namespace {
PVUInt64 gDeletedNodes = 0;
}  // namespace

PVUInt64 pvDeletedNodeCount() { return gDeletedNodes; }

// As a destroying delete, this runs before any destructor, so the kind is still readable and the
// destructor must be called here. Children deleted by a node's destructor come back through this
// operator, so deleting a node with two childless children adds 3 to the count.
void PVNode::operator delete(PVNode* node, std::destroying_delete_t) noexcept {
  ++gDeletedNodes;
  pvVisitNodeClass(node, [](auto* own) {
    using Class = std::remove_pointer_t<decltype(own)>;
    own->~Class();
    // The size comes from the static type, since the object, its kind included, is already
    // destroyed.
    pvFreeNode(own, sizeof(Class));
  });
}

// The cast relies on every kind in kTextHolderKinds belonging to a class derived from
// PVContentNode. A text holder with no characters still gets a non-null buffer.
PVTextBuffer* PVNode::TextBuffer() {
  return HasText() ? &static_cast<PVContentNode*>(this)->text_ : nullptr;
}

PVNode* PVNode::Clone() const {
  // The stated return type gives the lambda one result type for all classes, even where a form
  // returns a more derived pointer.
  return pvVisitNodeClass(this, [&](auto* node) -> PVNode* { return node->DoClone(); });
}

void PVNode::Write(PVStream& stream) {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoWrite(stream); });
}

void PVNode::Read(PVStream& stream) {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoRead(stream); });
}

PVUInt32 PVNode::WrittenSize() const {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoWrittenSize(); });
}

PVUInt32 PVNode::GetLength() const {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoGetLength(); });
}

PVInt16 PVNode::GetElementId() const {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoGetElementId(); });
}

bool PVNode::CanTakeText() const {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoCanTakeText(); });
}

void PVNode::MarkChanged() {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoMarkChanged(); });
}

bool PVNode::HasFormatInfo() const {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoHasFormatInfo(); });
}

int PVNode::Accept(PVNodeFilter& filter) {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoAccept(filter); });
}

bool PVNode::AcceptsAttr(const PVQName& name, PVDocType* doctype) {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoAcceptsAttr(name, doctype); });
}

// Only the receiver's class selects the form; the class of `source` plays no part in the choice.
void PVNode::WrapRange(PVNode* source, PVUInt32 a, PVUInt32 b) {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoWrapRange(source, a, b); });
}

void PVNode::CopyRangeFrom(PVNode* source, PVUInt32 a, PVUInt32 b) {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoCopyRangeFrom(source, a, b); });
}

void PVNode::MoveRangeFrom(PVNode* source, PVUInt32 a, PVUInt32 b) {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoMoveRangeFrom(source, a, b); });
}

void PVNode::InsertChild(PVNode* child, PVUInt32 k) {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoInsertChild(child, k); });
}

void PVNode::AbsorbContent(PVNode* source, PVUInt32 k) {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoAbsorbContent(source, k); });
}

void PVNode::JoinWithPrevious() {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoJoinWithPrevious(); });
}

void PVNode::Unwrap() {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoUnwrap(); });
}

void PVNode::DeleteRange(PVUInt32 a, PVUInt32 b) {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoDeleteRange(a, b); });
}

// The node is gone when this returns, so nothing may use it after the call.
void PVNode::DeleteSubtree() {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoDeleteSubtree(); });
}

void PVNode::ReplaceRange(PVUInt32 a, PVUInt32 b, PVNode* child) {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoReplaceRange(a, b, child); });
}

PVNode* PVNode::CloneDeep() const {
  return pvVisitNodeClass(this, [&](auto* node) -> PVNode* { return node->DoCloneDeep(); });
}

void PVNode::SplitAt(PVUInt32 k, PVNode* second) {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoSplitAt(k, second); });
}

void PVNode::ReplaceWith(PVNode* replacement) {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoReplaceWith(replacement); });
}

void PVNode::Unlink() {
  return pvVisitNodeClass(this, [&](auto* node) { return node->DoUnlink(); });
}
