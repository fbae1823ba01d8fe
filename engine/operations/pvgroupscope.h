#pragma once

#include <functional>

class PVDocEditor;
class PVDocHistory;
class PVGroupOperation;

// The history group of a composite command: every command dispatched while
// it is open lands in it; it is closed into the operation when the scope ends.
class PVGroupScope {
public:
  PVGroupScope(PVDocEditor& editor, PVGroupOperation& operation);
  ~PVGroupScope();
  PVGroupScope(const PVGroupScope&) = delete;
  PVGroupScope& operator=(const PVGroupScope&) = delete;

private:
  PVDocEditor& editor_;
  PVGroupOperation& operation_;
  PVDocHistory* group_;
};

// Takes back the steps of a group whose command failed before it was done:
// the document is as it was before the command, and nothing is recorded.
void pvTakeBackGroupSteps(PVGroupOperation& operation);

// The frame of a compound command: the body runs inside a history group
// with the views held and the update bracket open, and the run counts as
// one change. A failure inside the body is reported (a silent one shows
// nothing) and the group's steps are taken back; the answer is whether the
// body went through.
bool pvRunCompound(PVDocEditor& editor, PVGroupOperation& operation, const std::function<void()>& body);
