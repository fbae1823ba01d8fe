#pragma once

#include "base/commands/pvoperation.h"

#include <memory>
#include <optional>
#include <string>

class PVDocEditor;
class PVNode;
class PVNodeProperty;

// The value of commands 468 and 469: a node and a text for it (468: null
// takes the rendered content away).
struct PVNodeTextRecord {
  PVNode* node;
  const PVWChar* text;
};

// Command 468: the text the display shows in place of a node ("rendered
// content"). Undoable, but no change of the document's content: it leaves
// the document unmodified and records nothing.
class PVRenderedContentOperation : public PVOperation {
public:
  static constexpr PVInt32 kCommandId = 468;

  explicit PVRenderedContentOperation(PVDocEditor* editor);
  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  PVDocEditor* editor_;  // not owned
  PVNode* node_ = nullptr;
  std::optional<std::u16string> oldContent_;  // none: the node had none
  std::optional<std::u16string> newContent_;  // none: the property goes
};

// Command 469: an element's inline style ("StyleString"). Kept in the
// history only inside an open group (a macro run as one step); alone it
// changes the style and the history stays as it was. Records nothing and
// leaves the document unmodified.
class PVStyleStringOperation : public PVOperation {
public:
  static constexpr PVInt32 kCommandId = 469;

  explicit PVStyleStringOperation(PVDocEditor* editor);
  ~PVStyleStringOperation() override;
  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  // Puts the stashed property on the node and stashes the one it replaced.
  void Exchange();

  PVDocEditor* editor_;  // not owned
  PVNode* node_ = nullptr;
  std::unique_ptr<PVNodeProperty> stash_;
};
