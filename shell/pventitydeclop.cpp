/*
 * Takes a snapshot of one entity's declaration and can write it back to the table, which is how a
 * pane's edit is undone and redone. Record expects the table to hold the `after` state already, so
 * it only marks the operation as done and hands it to the history. From then on Undo writes
 * `before` and Redo writes `after`.
 */
#include "shell/pventitydeclop.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvophistory.h"
#include "model/document/pvdocument.h"
#include "model/document/pventitytable.h"

#include <memory>

namespace {

std::u16string textOf(const PVWChar* text) { return text ? std::u16string(text) : std::u16string(); }

// The counterpart of textOf: a null and an empty string in the table become the same snapshot, and
// both go back as null. The result points into `text` and is valid only as long as that string is.
const PVWChar* orNull(const std::u16string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

PVEntityDeclState PVEntityDeclState::Of(const PVEntityTable& table, const std::u16string& name) {
  PVEntityDeclState state;
  const PVUInt16 id = table.Lookup(name.c_str());
  // An unknown name gives the default state, kAbsent, so undoing a first declaration removes the
  // entity again.
  if (id == PVEntityTable::kNoId) return state;
  if (table.IsUndeclared(id)) {
    state.presence = Presence::kUndeclared;
    return state;
  }
  state.presence = Presence::kDeclared;
  state.kind = table.GetKind(id);
  state.comment = textOf(table.GetComment(id));
  state.systemId = textOf(table.GetSystemId(id));
  state.publicId = textOf(table.GetPublicId(id));
  state.notation = textOf(table.GetNotationName(id));
  return state;
}

void PVEntityDeclState::ApplyTo(PVEntityTable& table, const std::u16string& name) const {
  PVUInt16 id = table.Lookup(name.c_str());
  switch (presence) {
    case Presence::kAbsent:
      if (id != PVEntityTable::kNoId) table.RemoveEntity(id);
      return;
    case Presence::kUndeclared:
      // The entity may have left the table since the snapshot. If it cannot be added again,
      // nothing is applied.
      if (id == PVEntityTable::kNoId) id = table.AddEntity(name.c_str());
      if (id != PVEntityTable::kNoId) table.ResetDeclaration(id);
      return;
    case Presence::kDeclared:
      if (id == PVEntityTable::kNoId) id = table.AddEntity(name.c_str());
      if (id == PVEntityTable::kNoId) return;
      // This range test relies on the external data kinds having consecutive numbers. Only those
      // kinds pass the notation on; for the others it is dropped.
      if (kind >= PVEntityTable::kNData && kind <= PVEntityTable::kExternalSData)
        table.DeclareExternalData(id, kind, orNull(comment), systemId.c_str(), orNull(publicId), notation.c_str());
      else
        table.DeclareExternalText(id, kind, orNull(comment), systemId.c_str(), orNull(publicId));
      return;
  }
}

PVEntityDeclOperation::PVEntityDeclOperation(PVDocEditor& editor, PVInt32 command, std::u16string name,
                                             PVEntityDeclState before, PVEntityDeclState after)
    : PVOperation(command, &editor), editor_(editor), name_(std::move(name)), before_(std::move(before)),
      after_(std::move(after)) {
  keptInHistory = true;
  changesDocument = true;
}

void PVEntityDeclOperation::Record(PVDocEditor& editor, PVInt32 command, const std::u16string& name,
                                   PVEntityDeclState before, PVEntityDeclState after) {
  auto operation =
      std::make_unique<PVEntityDeclOperation>(editor, command, name, std::move(before), std::move(after));
  // The qualified call runs the base class step alone. The virtual Do would apply `after_` to a
  // table that already holds it.
  operation->PVOperation::Do();
  // The history owns the operation from here and tells the editor of the change.
  pvHistoryOf(editor).Add(operation.release());
}

void PVEntityDeclOperation::Apply(const PVEntityDeclState& state) {
  // Without a document the table step is skipped, but the callers still run the base class step.
  if (PVDocument* document = editor_.GetDocument()) state.ApplyTo(document->GetEntityTable(), name_);
}

void PVEntityDeclOperation::Do() {
  Apply(after_);
  PVOperation::Do();
}

void PVEntityDeclOperation::Undo() {
  Apply(before_);
  PVOperation::Undo();
}

void PVEntityDeclOperation::Redo() {
  Apply(after_);
  PVOperation::Redo();
}
