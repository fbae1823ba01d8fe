#pragma once

#include "base/commands/pvoperation.h"

#include <memory>
#include <vector>

class PVDocEditor;
class PVSpan;

// Select all (20112, "Selection.SelectAll"): the whole content of the
// document root becomes the selection. Changes nothing, so it is not kept.
class PVSelectAllOperation : public PVOperation {
public:
  explicit PVSelectAllOperation(PVDocEditor* editor);
  void Do() override;
  bool WantsWaitCursor() override { return false; }

private:
  PVDocEditor* editor_;  // not owned
};

// Command 372: the span the command carries (as its pointer, or the first
// argument of its list) becomes the selection; a span outside the editor's
// document refuses. A second argument, a multi-cell range list
// (std::vector<std::unique_ptr<PVSpan>>), replaces the editor's by a copy.
// Records nothing.
class PVSetSelectionOp : public PVOperation {
public:
  static constexpr PVInt32 kCommandId = 372;

  explicit PVSetSelectionOp(PVDocEditor* editor);
  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override { return nullptr; }
  void Do() override;
  bool WantsWaitCursor() override { return false; }

private:
  PVDocEditor* editor_;  // not owned
  const PVSpan* span_ = nullptr;  // the command's, valid while it runs
  const std::vector<std::unique_ptr<PVSpan>>* ranges_ = nullptr;  // likewise; null: the editor's stay
};

// Select element (20107, "Selection.SelectElement"): the node that holds
// the selection's start is selected in its parent; in a table cell first
// the cell's content, then the table; at the root the whole content.
class PVSelectElementOp : public PVOperation {
public:
  static constexpr PVInt32 kCommandId = 20107;

  explicit PVSelectElementOp(PVDocEditor* editor);
  void Do() override;
  bool WantsWaitCursor() override { return false; }

private:
  PVDocEditor* editor_;  // not owned
};
