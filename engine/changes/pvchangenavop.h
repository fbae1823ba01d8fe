#pragma once

#include "base/commands/pvoperation.h"
#include "engine/caret/pvcaretpos.h"

#include <optional>

class PVDocEditor;

// Commands 20849 and 20850: select the previous or the next tracked change
// from a position (the command's caret position, else the selection) and
// scroll to it. Past the last change in that direction the author is asked
// whether to go on from the other end of the document. Changes nothing in
// the document and stays out of the history.
class PVChangeNavOp : public PVOperation {
public:
  static constexpr PVInt32 kPrevious = 20849;
  static constexpr PVInt32 kNext = 20850;

  PVChangeNavOp(PVInt32 commandId, PVDocEditor* editor);

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;

private:
  bool Forward() const { return GetCommandId() == kNext; }
  bool SelectFound();
  // Asks to continue from the other end; when yes, searches again from there.
  void OfferWrapAround();

  PVDocEditor* editor_;  // not owned
  std::optional<PVCaretPos> from_;
  bool wrapped_ = false;  // this search already started at an end of the document
};
