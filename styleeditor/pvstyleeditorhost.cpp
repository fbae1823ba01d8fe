#include "styleeditor/pvstyleeditorhost.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"

#include <utility>

namespace {

PVCssEditorWindowFactory& windowFactory() {
  static PVCssEditorWindowFactory factory;
  return factory;
}

PVQuickStylesWindow& quickStylesWindow() {
  static PVQuickStylesWindow window;
  return window;
}

}  // namespace

void pvSetCssEditorWindowFactory(PVCssEditorWindowFactory factory) { windowFactory() = std::move(factory); }

void pvSetQuickStylesWindow(PVQuickStylesWindow window) { quickStylesWindow() = std::move(window); }

PVStyleEditorHost::PVStyleEditorHost(void* parentWindow) : parent_(parentWindow) {}
PVStyleEditorHost::~PVStyleEditorHost() = default;

std::optional<std::u16string> PVStyleEditorHost::OpenCssEditor(std::u16string_view sheetPath,
                                                               const PVStyleNamesSource* names, bool askSelector,
                                                               bool embedded) {
  request_ = PVCssEditRequest{std::u16string(sheetPath), names, askSelector, embedded};
  pending_ = Pending::kCssEditor;
  return Run();
}

std::optional<std::u16string> PVStyleEditorHost::OpenQuickStyles(std::u16string_view sheetPath,
                                                                 std::function<void()> redraw) {
  request_ = PVCssEditRequest{std::u16string(sheetPath)};
  redraw_ = redraw ? std::move(redraw) : [] {
    if (gActiveEditor) gActiveEditor->Reformat();
  };
  pending_ = Pending::kQuickStyles;
  return Run();
}

std::optional<std::u16string> PVStyleEditorHost::Run() {
  const Pending pending = std::exchange(pending_, Pending::kNone);
  const PVCssEditRequest request = std::exchange(request_, {});
  switch (pending) {
    case Pending::kNone:
      return std::nullopt;
    case Pending::kQuickStyles:
      cancelled_ = !quickStylesWindow() || !quickStylesWindow()(request.sheetPath, parent_, redraw_);
      return std::u16string();
    case Pending::kCssEditor:
      break;
  }
  std::unique_ptr<PVCssEditorWindow> window = windowFactory() ? windowFactory()(parent_) : nullptr;
  PVCssEditOutcome outcome = window ? window->Edit(request) : PVCssEditOutcome{};
  cancelled_ = outcome.cancelled;
  sheetName_ = outcome.sheetName.empty() ? request.sheetPath : std::move(outcome.sheetName);
  return std::move(outcome.text);
}
