// The document editor's named positions: positions stored under names, live
// spans of the document's root while they are in the table.
#include "engine/editor/pvdoceditor.h"

#include "base/core/pvfailure.h"
#include "engine/caret/pvnamedposition.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"

#include <memory>

namespace {

// The table is made when the first position is added. The query methods test the pointer instead
// and answer for an empty table.
PVNamedPositionTable& tableOf(std::unique_ptr<PVNamedPositionTable>& table) {
  if (!table) table = std::make_unique<PVNamedPositionTable>();
  return *table;
}

}  // namespace

// Without a position a new one is made for this editor. On failure a new one is destroyed with its
// unique_ptr, while one passed in stays with the caller.
bool PVDocEditor::AddNamedPosition(const PVWChar* name, PVNamedPosition* position) {
  PVDocRoot* root = GetDocument() ? GetDocument()->GetRoot() : nullptr;
  if (!root) return false;
  std::unique_ptr<PVNamedPosition> made;
  if (!position) {
    made = std::make_unique<PVNamedPosition>(this);
    position = made.get();
  }
  if (tableOf(namedPositions_).Add(position, name) < 0) return false;
  // The root owns the spans registered with it: the position goes with the
  // document unless someone takes it out first.
  made.release();
  position->SetAttached(true);
  // A position the root already holds must not be registered again. The qualified call runs
  // PVSpan's own SetRoot, even if a derived class overrides it.
  if (!root->HasSpan(position)) position->PVSpan::SetRoot(root);
  return true;
}

// The name goes first, then the position leaves the root if it is registered there. From then on
// the returned pointer is the caller's to look after.
PVNamedPosition* PVDocEditor::RemoveNamedPosition(const PVWChar* name) {
  PVNamedPosition* position = namedPositions_ ? namedPositions_->Remove(name) : nullptr;
  if (!position) return nullptr;
  PVDocRoot* root = GetDocument() ? GetDocument()->GetRoot() : nullptr;
  if (root && position->GetRootNode() == root) position->PVSpan::SetRoot(nullptr);
  return position;
}

// This takes out just the table entry and makes no SetRoot call. A position without a name here
// gives null.
PVNamedPosition* PVDocEditor::RemoveNamedPositionObject(PVNamedPosition* position) {
  const PVWChar* name = NamedPositionName(position);
  if (!name) return nullptr;
  // The name pointer comes from the table, so it is copied before the entry behind it is removed.
  const std::u16string kept = name;
  return namedPositions_->Remove(kept.c_str());
}

PVInt32 PVDocEditor::NamedPositionCount() const { return namedPositions_ ? namedPositions_->Count() : 0; }

const PVWChar* PVDocEditor::NamedPositionNameAt(PVInt32 index) const {
  return namedPositions_ ? namedPositions_->NameAt(index) : nullptr;
}

PVNamedPosition* PVDocEditor::FindNamedPosition(const PVWChar* name) const {
  return namedPositions_ ? namedPositions_->At(name) : nullptr;
}

const PVWChar* PVDocEditor::NamedPositionName(const PVNamedPosition* position) const {
  return namedPositions_ ? namedPositions_->NameOf(position) : nullptr;
}

// Without a table the index is -1, since 0 could be a real entry.
PVInt32 PVDocEditor::NamedPositionIndex(const PVWChar* name) const {
  return namedPositions_ ? namedPositions_->IndexOf(name) : -1;
}

