#pragma once

#include "base/commands/pvoperation.h"

#include <memory>

class PVCaretPos;
class PVDocEditor;

// The plain-text view (20204 outside source mode) as a step of the
// history: the document's markup goes into the view with the selection's
// place and the view comes to the front; the undo goes back to the view it
// came from (the browse preview from the browse view) with the tags and the
// selection as they were. The tree stays the editor's meanwhile: the text
// edits are steps of their own, undone before this one, and leaving the
// view parses the text into a new tree.
class PVPlainTextViewOperation : public PVOperation {
public:
  PVPlainTextViewOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVPlainTextViewOperation() override;

  // Nothing when the plain-text view cannot be used or the document's
  // macros refuse the change.
  void Do() override;
  void Undo() override;
  // The view's text is still the one the undo left: it is shown again as
  // it stands, its own undone steps kept for their redo.
  void Redo() override;
  // The view the undo goes back to.
  int GetViewTypeBefore() const;

private:
  PVDocEditor* editor_;  // not owned
  int viewMode_;         // the editing view's type when the command came
  bool restoreTagsOn_ = false;
  std::unique_ptr<PVCaretPos> caret_;
};

// 20204 while the document is in source mode but another view (the browse
// preview) is in front: the plain-text view comes to the front again; the
// undo shows the preview again.
class PVShowSourceWindowOperation : public PVOperation {
public:
  PVShowSourceWindowOperation(PVInt32 commandId, PVDocEditor* editor);

  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  PVDocEditor* editor_;  // not owned
  int viewMode_;
};
