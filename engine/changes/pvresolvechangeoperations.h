#pragma once

#include "base/commands/pvoperation.h"
#include "engine/caret/pvcaretpos.h"

#include <memory>
#include <optional>

class PVDocEditor;
class PVMarkChangeSet;
class PVRejectMemento;
class PVRevisionMark;

// Accepting or rejecting one revision mark: the mark given as the command's
// pointer value (the review pane, accept all and reject all), else the mark
// the caret is bound to. A mark in a read-only region is refused; found at
// the caret, the author is told first. Undo selects what was selected before.
class PVResolveChangeOperation : public PVOperation {
public:
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

protected:
  PVResolveChangeOperation(PVInt32 commandId, PVDocEditor* editor, PVUInt16 readOnlyMessage);
  // Resolves the mark or takes the resolution back: calls alternate.
  virtual void Apply(const PVCaretPos* select) = 0;

  PVDocEditor* editor_;  // not owned
  PVRevisionMark* mark_ = nullptr;  // kept alive by the list, then by the memento

private:
  PVUInt16 readOnlyMessage_;
  std::optional<PVCaretPos> selection_;
};

// Command 20851: the mark goes, the content stays as it is.
class PVAcceptChangeOperation : public PVResolveChangeOperation {
public:
  static constexpr PVInt32 kCommandId = 20851;
  explicit PVAcceptChangeOperation(PVDocEditor* editor);
  ~PVAcceptChangeOperation() override;

private:
  void Apply(const PVCaretPos* select) override;
  std::unique_ptr<PVMarkChangeSet> memento_;
};

// Command 20852: an insertion's content goes, a deletion's comes back.
class PVRejectChangeOperation : public PVResolveChangeOperation {
public:
  static constexpr PVInt32 kCommandId = 20852;
  explicit PVRejectChangeOperation(PVDocEditor* editor);
  ~PVRejectChangeOperation() override;

private:
  void Apply(const PVCaretPos* select) override;
  std::unique_ptr<PVRejectMemento> memento_;
};
