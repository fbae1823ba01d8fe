#pragma once

#include "base/commands/pvoperation.h"

class PVDocEditor;

// The browse view (20202) as a step of the history: the document is
// written as a preview and shown in the browse view; the undo brings back
// the view it came from with the tags as they were, the redo the preview.
class PVBrowseViewOperation : public PVOperation {
public:
  PVBrowseViewOperation(PVInt32 commandId, PVDocEditor* editor);

  // Fails when the document's macros refuse the change or no preview can
  // be shown.
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  PVDocEditor* editor_;  // not owned
  int viewMode_;         // the editing view's type when the command came
  bool tagsShown_ = false;
};
