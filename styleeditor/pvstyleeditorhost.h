#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PVCssEditorWnd;
class PVStyleNamesSource;

// Shows the style sheet editor, set up for its run, modally over a parent
// window (null: the application's main window) until OK or Cancel ends it.
using PVCssEditorRunner = std::function<void(PVCssEditorWnd& editor, void* parentWindow)>;
// Installs the window layer's editor window; without one every edit counts
// as cancelled.
void pvSetCssEditorRunner(PVCssEditorRunner runner);

// Runs the quick styles dialog on a sheet modally over a parent window,
// calling the redraw after each write of the sheet; true unless the author
// cancelled it.
using PVQuickStylesWindow = std::function<bool(const std::u16string& sheetPath, void* parentWindow,
                                               const std::function<void()>& redraw)>;
// Installs the window layer's dialog; without one every run is cancelled.
void pvSetQuickStylesWindow(PVQuickStylesWindow window);

// Starts one of the style-sheet editors for one command and, afterwards,
// tells whether the author cancelled and which sheet file the editor ended
// with.
class PVStyleEditorHost {
public:
  // The parent window of the editors; null: the application's main window.
  explicit PVStyleEditorHost(void* parentWindow = nullptr);
  ~PVStyleEditorHost();
  PVStyleEditorHost(const PVStyleEditorHost&) = delete;
  PVStyleEditorHost& operator=(const PVStyleEditorHost&) = delete;

  // Prepares the Cascading Style Sheet Editor on the sheet and runs it; the
  // text of the rules it wrote (empty when cancelled).
  std::optional<std::u16string> OpenCssEditor(std::u16string_view sheetPath, const PVStyleNamesSource* names,
                                               bool askSelector, bool embedded);
  // Prepares the quick styles dialog on the sheet and runs it; its result
  // text is always empty. The redraw follows each write of the sheet
  // (none: the active document is reformatted).
  std::optional<std::u16string> OpenQuickStyles(std::u16string_view sheetPath, std::function<void()> redraw = {});
  // Runs the editor prepared last, modally, and lets it go; none when no
  // editor was prepared.
  std::optional<std::u16string> Run();

  bool WasCancelled() const { return cancelled_; }
  const std::u16string& GetSheetName() const { return sheetName_; }

private:
  enum class Pending { kNone, kCssEditor, kQuickStyles };

  void* parent_;
  Pending pending_ = Pending::kNone;
  std::unique_ptr<PVCssEditorWnd> editor_;
  std::u16string quickStylesPath_;
  std::function<void()> redraw_;
  bool cancelled_ = false;
  std::u16string sheetName_;
};
