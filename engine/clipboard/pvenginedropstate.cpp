/*
 * Holds the positions a drop works with as heap copies, one per slot, registered as spans on their
 * document root. Either side can end such a copy: the slot through Reset, or the root, in which
 * case the copy's destructor empties the slot. A drop calls NoteInsertionPoint, puts its content
 * in, then calls NoteInserted, which works out the dropped span from the numbers noted before.
 * Readers get null once a position is gone.
 */
#include "engine/clipboard/pvenginedropstate.h"

#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"

#include <utility>

namespace {

// The root deletes its live spans with the document; this one then tells
// the slot that holds it.
class PVKeptPosition final : public PVCaretPos {
public:
  PVKeptPosition(const PVCaretPos& position, PVCaretPos** holder) : PVCaretPos(position), holder_(holder) {}
  ~PVKeptPosition() override {
    if (holder_) *holder_ = nullptr;
  }
  PVKeptPosition(const PVKeptPosition&) = delete;
  // Cuts the tie to the slot, so the destructor that runs later does not write into it.
  void Release() { holder_ = nullptr; }

private:
  PVCaretPos** holder_;
};

}  // namespace

// The position passed in must not be the one this slot holds, because Reset deletes that one
// before the copy is made.
void PVEngineDropState::Slot::Keep(const PVCaretPos& position) {
  Reset();
  auto* kept = new PVKeptPosition(position, &position_);
  kept->SetTrackFlag(false);
  position_ = kept;
  if (PVDocRoot* root = kept->GetRootNode()) root->AddSpan(kept);
}

void PVEngineDropState::Slot::Reset() {
  auto* kept = static_cast<PVKeptPosition*>(std::exchange(position_, nullptr));
  if (!kept) return;
  kept->Release();
  // Keep registers the copy only when it has a root, and the span must leave the root's list
  // before it is deleted, or the root would keep a dangling pointer.
  PVDocRoot* root = kept->GetRootNode();
  if (root && root->HasSpan(kept)) root->RemoveSpan(kept);
  delete kept;
}

bool PVEngineDropState::Slot::LiesIn(const PVDocCmdTarget* target) const {
  return position_ && static_cast<const PVDocCmdTarget*>(position_->GetEditor()) == target;
}

void PVEngineDropState::SetDropPoint(const PVCaretPos& position) {
  dropPoint_.Keep(position);
  dropPointSet_ = true;
}

void PVEngineDropState::ClearDropPoint() {
  dropPoint_.Reset();
  dropPointSet_ = false;
}

void PVEngineDropState::SetDroppedSpan(PVDocEditor& editor, const PVSpan& span) {
  dropped_.Keep(PVCaretPos(span, &editor, false));
}

void PVEngineDropState::ClearDroppedSpan() { dropped_.Reset(); }

void PVEngineDropState::NoteInsertionPoint(const PVCaretPos& at) {
  insertionPoint_.Keep(at);
  insertionContainer_ = at.GetContainer();
  // Start and length are noted as plain numbers because the kept position is live and may shift
  // with the insertion.
  insertionStart_ = at.GetStart();
  insertionLength_ = insertionContainer_ ? insertionContainer_->GetLength() : 0;
}

// What went in at the point is what its container grew by; when the drop
// split the container, what lies between the point and the caret after it.
void PVEngineDropState::NoteInserted() {
  const PVCaretPos* point = insertionPoint_.Get();
  PVNode* container = point ? point->GetContainer() : nullptr;
  PVDocEditor* editor = point ? point->GetEditor() : nullptr;
  ClearDroppedSpan();
  // With the container at length 10 and the point at 4, a length of 13 afterwards gives the span
  // 4..7. If the length did not grow and the caret now ends at 6 in the same container, the span
  // is 4..6. In other cases the dropped span stays empty.
  if (container && editor && container == insertionContainer_) {
    const PVUInt32 start = insertionStart_;
    const PVUInt32 length = container->GetLength();
    const PVCaretPos* caret = editor->GetSelection();
    if (length > insertionLength_)
      SetDroppedSpan(*editor, PVSpan(container, start, start + (length - insertionLength_)));
    else if (caret && caret->GetContainer() == container && caret->GetEnd() > start)
      SetDroppedSpan(*editor, PVSpan(container, start, caret->GetEnd()));
  }
  insertionPoint_.Reset();
  insertionContainer_ = nullptr;
}

void PVEngineDropState::SetMouseOverNode(PVDocEditor& editor, PVNode* node) {
  PVNode* parent = node ? node->GetParent() : nullptr;
  if (!parent) {
    mouseOver_.Reset();
    return;
  }
  const PVUInt32 anchor = node->GetAnchor();
  const PVCaretPos* kept = mouseOver_.Get();
  // While the mouse stays on one node, the span already kept is left in place instead of being
  // deleted and registered anew.
  if (kept && kept->GetEditor() == &editor && kept->GetContainer() == parent && kept->GetStart() == anchor &&
      kept->GetEnd() == anchor + 1)
    return;
  mouseOver_.Keep(PVCaretPos(PVSpan(parent, anchor, anchor + 1), &editor, false));
}

PVNode* PVEngineDropState::GetMouseOverNode(const PVDocEditor* editor) const {
  const PVCaretPos* kept = mouseOver_.Get();
  if (!editor || !kept || kept->GetEditor() != editor) return nullptr;
  const PVCaretPos& place = *kept;
  // A node at anchor 3 was kept as 3..4. If an edit has collapsed that place to 3..3, there is no
  // node to return.
  if (place.GetEnd() != place.GetStart() + 1 || !place.GetContainer()) return nullptr;
  PVNode* node = place.GetContainer()->FirstChildAtOrAfter(place.GetStart());
  // The lookup may return a later child, so the anchor must match exactly.
  return node && node->GetAnchor() == place.GetStart() ? node : nullptr;
}

void PVEngineDropState::ForgetTarget(const PVDocCmdTarget* target) {
  // The drop point stays set: a macro asking for it learns that its
  // document is gone.
  for (Slot* slot : {&dropPoint_, &dropped_, &mouseOver_, &insertionPoint_})
    if (slot->LiesIn(target)) slot->Reset();
}

PVDropPointScope::PVDropPointScope(PVEngineDropState& state, const PVCaretPos& position) : state_(state) {
  state_.SetDropPoint(position);
}

PVDropPointScope::~PVDropPointScope() {
  state_.ClearDropPoint();
  state_.ClearDroppedSpan();
}
