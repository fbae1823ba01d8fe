/*
 * Turns a view-mode command into one of three results: a new operation, the shared answer for a
 * request already met, or null for a command to be handled elsewhere. The choice rests on the view
 * now shown, on source mode and on whether tags are shown.
 */
#include "engine/viewmodes/pvviewmodefactory.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/viewmodes/pvbrowseviewoperation.h"
#include "engine/viewmodes/pvplaintextviewoperation.h"
#include "engine/viewmodes/pvtagsviewoperation.h"
#include "engine/viewmodes/pvviewmodesite.h"
#include "engine/viewmodes/pvviewtypes.h"
#include "model/document/pvcmdtarget.h"

#include <new>

namespace {

template <class Operation>
PVOperation* make(PVInt32 id, PVDocEditor& editor) {
  return pvCheckAlloc(new (std::nothrow) Operation(id, &editor));
}

}  // namespace

PVOperation* pvCreateViewModeOperation(PVDocEditor& editor, PVCommand& command) {
  PVInt32 id = command.GetCommandId();
  const int shown = pvEditingViewType(editor);
  if (id == kCmdViewBrowse)
    return shown == kViewBrowse ? pvHandledOperation() : make<PVBrowseViewOperation>(id, editor);
  if (id == kCmdViewFrames) {
    if (shown == kViewFrames) return pvHandledOperation();
    pvThrowFailure(&gDefaultFailure);
  }
  if (id == kCmdViewPlainText) {
    if (!editor.IsSourceMode()) return make<PVPlainTextViewOperation>(id, editor);
    return shown == kViewPlainText ? pvHandledOperation() : make<PVShowSourceWindowOperation>(id, editor);
  }
  if (editor.IsSourceMode() || (id != kCmdToggleTags && id != kCmdViewTagsOn && id != kCmdViewNormal)) return nullptr;
  const bool tagsOn = editor.GetViewOptions().tagsShown;
  if (id == kCmdToggleTags) {
    id = tagsOn ? kCmdViewNormal : kCmdViewTagsOn;
    // The command itself must change too, because PVTagsViewOperation::ExecuteCommand reads its id
    // again: left at 20212 it would turn tags on even when they are shown.
    command.SetCommandId(id);
  }
  // 20206 with tags shown and 20207 with tags hidden have nothing to do. From the browse view the
  // operation is made all the same, as the editing view must come back.
  if ((id == kCmdViewTagsOn) == tagsOn && shown != kViewBrowse) return pvHandledOperation();
  return make<PVTagsViewOperation>(id, editor);
}
