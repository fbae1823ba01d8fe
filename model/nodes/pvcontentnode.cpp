#include "model/nodes/pvcontentnode.h"

#include "base/streams/pvstream.h"
#include "model/editing/pveditfailure.h"
#include "model/revisions/pvmarkerset.h"
#include "model/nodes/pvnodefilter.h"
#include "model/storage/pvtextsharing.h"

#include <cwctype>
#include <new>

PVContentNode::PVContentNode(const PVContentNode& other) : PVNode(other), text_(other.text_) {
  SetKind(kKindContent);
}

PVContentNode* PVContentNode::DoClone() const { return new (std::nothrow) PVContentNode(*this); }

void PVContentNode::DoWrite(PVStream& stream) {
  PVNode::DoWrite(stream);
  text_.Write(stream);
}

void PVContentNode::DoRead(PVStream& stream) {
  PVNode::DoRead(stream);
  text_.Read(stream);
}

PVUInt32 PVContentNode::DoWrittenSize() const { return PVNode::DoWrittenSize() + text_.WrittenSize(); }

int PVContentNode::DoAccept(PVNodeFilter& filter) { return filter.VisitContent(this); }

bool PVContentNode::IsWhitespaceOnly() const {
  for (PVUInt32 k = 0; k < text_.GetLength(); ++k) {
    const PVWChar c = text_.At(k);
    if (c == 0 || !std::iswspace(wint_t(c))) return false;
  }
  return true;
}

void PVContentNode::TakeText(PVTextBuffer& buffer) {
  if (GetFirstChild()) pvRefuseEdit(PVEditFailure::kWrongKind);  // would lose the placeholders
  text_.MoveFrom(buffer);
}

void PVContentNode::AppendText(const PVWChar* units, PVUInt32 n) {
  if (n == 0) return;
  text_.Insert(text_.GetLength(), units, n);
  SetFlags(kNodeContentInserted);
}

void PVContentNode::SetText(const PVWChar* units, PVUInt32 n) {
  PVNode::DoDeleteRange(0, GetLength());
  text_.Assign(units, n);
  SetFlags(kNodeContentInserted);
}

void PVContentNode::CopyText(PVUInt32 a, PVUInt32 b, PVTextBuffer& buffer) {
  CheckRange(a, b);
  buffer.Assign(text_.GetText() + a, b - a);
  SetFlags(kNodeContentInserted);
}

void PVContentNode::CutText(PVUInt32 a, PVUInt32 b, PVTextBuffer& buffer) {
  CheckRange(a, b);
  buffer.Assign(text_.GetText() + a, b - a);
  PVNode::DoDeleteRange(a, b);
}

void PVContentNode::InsertText(PVUInt32 k, const PVWChar* units, PVUInt32 n) {
  CheckOffset(k);
  if (n == 0) return;
  text_.Insert(k, units, n);
  PVMarkerSet markers(this);
  markers.InsertText(k, n);
  ShiftSiblingsFrom(FirstChildAtOrAfter(k), n);
  SetFlags(kNodeContentInserted);
}

void PVContentNode::PlaceCompleteText(const PVWChar* units, PVUInt32 n, PVTextSharing& sharing) {
  if (n == 0) return;
  if (text_.GetLength()) {
    text_.AppendExact(units, n);
    sharing.ShareOrFit(text_);
  } else {
    sharing.Place(text_, units, n);
  }
  SetFlags(kNodeContentInserted);
}

void PVContentNode::ReplaceText(PVUInt32 a, PVUInt32 b, const PVWChar* units, PVUInt32 n) {
  CheckRange(a, b);
  PVNode::DoDeleteRange(a, b);
  if (n == 0) return;
  text_.Insert(a, units, n);
  PVMarkerSet markers(this);
  markers.ShiftFrom(a, n, false);
  ShiftSiblingsFrom(FirstChildAtOrAfter(a), n);
  SetFlags(kNodeContentInserted);
}
