/*
 * Prepares one of two modal editors and runs it through a callback that the window layer installs
 * in a function-local static. Each Open call stores its editor's settings and a pending kind, then
 * calls Run, which consumes the pending kind and records whether the run was cancelled. With no
 * callback installed, the run counts as cancelled.
 */
#include "styleeditor/pvstyleeditorhost.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "styleeditor/csseditor/pvcsseditorwnd.h"

#include <utility>

namespace {

PVCssEditorRunner& editorRunner() {
  static PVCssEditorRunner runner;
  return runner;
}

PVQuickStylesWindow& quickStylesWindow() {
  static PVQuickStylesWindow window;
  return window;
}

}  // namespace

void pvSetCssEditorRunner(PVCssEditorRunner runner) { editorRunner() = std::move(runner); }

void pvSetQuickStylesWindow(PVQuickStylesWindow window) { quickStylesWindow() = std::move(window); }

PVStyleEditorHost::PVStyleEditorHost(void* parentWindow) : parent_(parentWindow) {}
PVStyleEditorHost::~PVStyleEditorHost() = default;

std::optional<std::u16string> PVStyleEditorHost::OpenCssEditor(std::u16string_view sheetPath,
                                                               const PVStyleNamesSource* names, bool askSelector,
                                                               bool embedded) {
  editor_ = std::make_unique<PVCssEditorWnd>();
  editor_->SetSheetPath(std::u16string(sheetPath));
  editor_->UseNamesSource(names);
  editor_->SetAskSelector(askSelector);
  editor_->SetEmbedded(embedded);
  pending_ = Pending::kCssEditor;
  return Run();
}

std::optional<std::u16string> PVStyleEditorHost::OpenQuickStyles(std::u16string_view sheetPath,
                                                                 std::function<void()> redraw) {
  editor_.reset();
  quickStylesPath_ = std::u16string(sheetPath);
  redraw_ = redraw ? std::move(redraw) : [] {
    if (gActiveEditor) gActiveEditor->Reformat();
  };
  pending_ = Pending::kQuickStyles;
  return Run();
}

std::optional<std::u16string> PVStyleEditorHost::Run() {
  // The pending kind is cleared before the editor starts, so another Run without a new Open call
  // returns nullopt and leaves cancelled_ as it was.
  switch (std::exchange(pending_, Pending::kNone)) {
    case Pending::kNone:
      return std::nullopt;
    case Pending::kQuickStyles:
      cancelled_ = !quickStylesWindow() || !quickStylesWindow()(quickStylesPath_, parent_, redraw_);
      return std::u16string();
    case Pending::kCssEditor:
      break;
  }
  // Ownership moves into this local, so the editor is destroyed when Run returns; its sheet name
  // and text are copied out before that.
  const std::unique_ptr<PVCssEditorWnd> editor = std::move(editor_);
  if (editorRunner()) editorRunner()(*editor, parent_);
  // A runner that returns before the editor has ended also counts as a cancel.
  cancelled_ = !editorRunner() || editor->WasCancelled() || !editor->HasEnded();
  sheetName_ = editor->FileName().empty() ? editor->SheetPath() : editor->FileName();
  return cancelled_ ? std::u16string() : editor->ResultText();
}
