#pragma once

#include "base/commands/pvoperation.h"

class PVDocEditor;

// Tags on (20206) and off (20207) as a step of the history: each apply
// shows the tags as asked and then turns the request round, so that the
// next apply (the undo) reverses it; the window keeps the place it showed.
// From the browse view the editing view comes back in the mode asked, and
// the undo shows the preview again.
class PVTagsViewOperation : public PVOperation {
public:
  PVTagsViewOperation(PVInt32 commandId, PVDocEditor* editor);

  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  void Apply();

  PVDocEditor* editor_;  // not owned
  bool showTags_ = true;
  int viewMode_;  // the editing view's type when the command came
};
