/*
 * Keeps a named caret position registered only while its text is under the root of the editor's
 * document. SetRoot drives this: on a change to another root it takes the position out of the
 * editor's names and keeps the name and the old root in the object, and on a change back to that
 * root it registers the position again. The table is a plain list in order of storing, searched
 * from the front by name or by object.
 */
#include "engine/caret/pvnamedposition.h"

#include "engine/editor/pvdoceditor.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"

#include <algorithm>

namespace {

PVSpan selectionSpan(PVDocEditor* editor) {
  const PVCaretPos* selection = editor ? editor->GetSelection() : nullptr;
  return selection ? PVSpan(*selection) : PVSpan();
}

}  // namespace

PVNamedPosition::PVNamedPosition(PVDocEditor* editor) : PVCaretPos(selectionSpan(editor), editor, false) {
  Reset();
}

PVNamedPosition::PVNamedPosition(const PVNamedPosition& other)
    : PVCaretPos(other), attached_(other.attached_), rememberedRoot_(other.rememberedRoot_),
      rememberedName_(other.rememberedName_) {}

void PVNamedPosition::Reset() {
  attached_ = true;
  rememberedRoot_ = nullptr;
  rememberedName_.clear();
  if (const PVCaretPos* selection = GetEditor() ? GetEditor()->GetSelection() : nullptr)
    Set(selection->GetStart(), selection->GetEnd(), selection->GetContainer());
}

void PVNamedPosition::SetRoot(PVDocRoot* root) {
  PVCaretPos::SetRoot(root);
  PVDocEditor* editor = GetEditor();
  if (!editor || !editor->GetDocument()) return;
  PVDocRoot* own = editor->GetDocument()->GetRoot();
  if (attached_ && root != own) {
    const PVWChar* name = editor->NamedPositionName(this);
    // A position without a name has nothing to restore, so it stays attached.
    if (!name) return;
    // The name is copied before the removal below, which may free the text it points to.
    rememberedName_ = name;
    attached_ = false;
    rememberedRoot_ = own;
    editor->RemoveNamedPositionObject(this);
  } else if (!attached_ && root == rememberedRoot_) {
    attached_ = true;
    const std::u16string name = std::move(rememberedName_);
    rememberedName_.clear();
    editor->AddNamedPosition(name.c_str(), this);
  }
}

// ---- Table ----

PVNamedPosition* PVNamedPositionTable::At(const PVWChar* name) const {
  const PVInt32 i = IndexOf(name);
  return i < 0 ? nullptr : entries_[static_cast<std::size_t>(i)].position;
}

// The text returned belongs to the entry, so it must not be kept across an Add or Remove.
const PVWChar* PVNamedPositionTable::NameOf(const PVNamedPosition* position) const {
  for (const Entry& e : entries_)
    if (e.position == position) return e.name.c_str();
  return nullptr;
}

PVInt32 PVNamedPositionTable::Add(PVNamedPosition* position, const PVWChar* name) {
  if (!name || IndexOf(name) >= 0) return -1;
  entries_.push_back({name, position});
  return Count() - 1;
}

PVNamedPosition* PVNamedPositionTable::Remove(const PVWChar* name) {
  const PVInt32 i = IndexOf(name);
  if (i < 0) return nullptr;
  PVNamedPosition* position = entries_[static_cast<std::size_t>(i)].position;
  // Later entries move down by one, so indexes obtained earlier no longer fit them.
  entries_.erase(entries_.begin() + i);
  return position;
}

const PVWChar* PVNamedPositionTable::NameAt(PVInt32 index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return entries_[static_cast<std::size_t>(index)].name.c_str();
}

PVInt32 PVNamedPositionTable::IndexOf(const PVWChar* name) const {
  if (!name) return -1;
  const auto it = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.name == name; });
  return it == entries_.end() ? -1 : static_cast<PVInt32>(it - entries_.begin());
}
