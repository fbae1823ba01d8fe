#pragma once

#include "base/encoding/pvqname.h"
#include "engine/operations/pvgroupoperation.h"
#include "engine/operations/pvinlinetoggles.h"

#include <optional>
#include <vector>

class PVDocEditor;
class PVNode;
class PVSpan;

// One command over every range of a multi-cell selection: the command is
// sent once per range with the selection on that range, inside one group,
// so that the whole change is one step of the history. A range where the
// command fails is passed over; when it succeeds on no range, everything is
// taken back and the command fails. Afterwards every range covers its
// cell's whole content again and the first is the selection.
class PVMultiRangeOperation : public PVGroupOperation {
public:
  PVMultiRangeOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVMultiRangeOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;
  bool WantsWaitCursor() override { return true; }

protected:
  virtual bool AppliesToRange(const PVSpan& range) const;
  PVDocEditor* Editor() const { return editor_; }
  const PVQName* Name() const { return name_ ? &*name_ : nullptr; }

private:
  // Sends the command on each range that it applies to; whether any
  // dispatch was carried out.
  bool RunOnRanges();
  // Each range widened to its container's whole content, as the editor's
  // cell ranges, the first one selected.
  void RestoreRanges();
  void Replay(bool undo);
  PVNode* FindTable() const;

  PVDocEditor* editor_;             // not owned
  std::optional<PVQName> name_;     // the command's element name, when it has one
  void* pointer_ = nullptr;         // the command's pointer value, borrowed until Do ends
  std::vector<PVSpanPlace> ranges_;  // below the document root, so that undo finds them again
};

// The inline toggles over a multi-cell selection: the state at the start
// (every range inside an element of the name, or not) decides, and only the
// ranges still in that state are toggled, so that all end alike.
class PVMultiRangeToggleOperation : public PVMultiRangeOperation {
public:
  PVMultiRangeToggleOperation(PVInt32 commandId, PVDocEditor* editor);
  void ExecuteCommand(PVCommand& command) override;

protected:
  bool AppliesToRange(const PVSpan& range) const override;

private:
  bool InsideElement(const PVSpan& range) const;

  bool allInside_ = false;
};
