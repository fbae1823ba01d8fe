#pragma once

#include "base/core/pvtypes.h"

class PVDocEditor;
class PVFxCommand;
class PVSpan;

// What a drop command's verb does. The target editor (may be null for a
// command read without a document) and the command are not owned.
class PVFxAction {
public:
  PVFxAction(PVDocEditor* target, PVFxCommand& command) : target_(target), command_(command) {}
  virtual ~PVFxAction() = default;
  PVFxAction(const PVFxAction&) = delete;
  PVFxAction& operator=(const PVFxAction&) = delete;

  // Runs at the span (the drop point); on success the span holds the
  // selection that results.
  virtual bool Run(PVSpan& span);
  virtual bool CanRun(PVSpan& span);

protected:
  PVDocEditor* Target() const { return target_; }
  PVFxCommand& Command() const { return command_; }
  // The argument's value (empty when given without one), null when absent.
  const PVWChar* Argument(const PVWChar* name) const;
  bool Has(const PVWChar* name) const { return Argument(name) != nullptr; }

private:
  PVDocEditor* target_;
  PVFxCommand& command_;
};
