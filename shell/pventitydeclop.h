#pragma once

#include "base/commands/pvoperation.h"
#include "base/core/pvtypes.h"

#include <string>

class PVDocEditor;
class PVEntityTable;

// One entity's declaration in a document's entity table as the declaration
// panes see it: absent from the table, named but undeclared, or declared
// with its kind and strings.
struct PVEntityDeclState {
  enum class Presence { kAbsent, kUndeclared, kDeclared };

  Presence presence = Presence::kAbsent;
  PVUInt16 kind = 0;
  std::u16string comment, systemId, publicId, notation;

  // The entity's state in the table, found by its name.
  static PVEntityDeclState Of(const PVEntityTable& table, const std::u16string& name);
  // Makes the table hold the entity in this state. Its id is looked up by
  // name each time, so a declaration removed and made again may get another.
  void ApplyTo(PVEntityTable& table, const std::u16string& name) const;
};

// An edit of one declaration made in a declaration pane, kept in the
// document's history so that Undo and Redo take it back and forth. The
// edit is already made when the operation is recorded.
class PVEntityDeclOperation : public PVOperation {
public:
  PVEntityDeclOperation(PVDocEditor& editor, PVInt32 command, std::u16string name, PVEntityDeclState before,
                        PVEntityDeclState after);

  // Enters the made edit into the editor's history as done.
  static void Record(PVDocEditor& editor, PVInt32 command, const std::u16string& name, PVEntityDeclState before,
                     PVEntityDeclState after);

  void Do() override;
  void Undo() override;
  void Redo() override;
  // A pane's edit has no statement of its own in a recorded macro.
  PVWChar* GetScriptText() override { return nullptr; }

private:
  void Apply(const PVEntityDeclState& state);

  PVDocEditor& editor_;
  std::u16string name_;
  PVEntityDeclState before_, after_;
};
