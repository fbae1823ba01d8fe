#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PVStyleNamesSource;

// What the style-sheet editor's window is asked to do.
struct PVCssEditRequest {
  // The sheet file (which need not exist yet); empty: the window asks for one.
  std::u16string sheetPath;
  // The names the window offers for styling; null for none. Owned by the caller.
  const PVStyleNamesSource* names = nullptr;
  // The window first lets the author create a selector and starts on it;
  // cancelling that ends the whole edit as cancelled.
  bool askSelector = false;
  // The window hides its file buttons.
  bool embedded = false;
};

// How the editor's window ended.
struct PVCssEditOutcome {
  bool cancelled = true;
  // The file the window ended with (the one chosen at start, or after Save As).
  std::u16string sheetName;
  // The CSS text of the rules the window wrote when the author confirmed.
  std::u16string text;
};

// The window of the style-sheet editor, run modally over one request.
class PVCssEditorWindow {
public:
  virtual ~PVCssEditorWindow() = default;
  virtual PVCssEditOutcome Edit(const PVCssEditRequest& request) = 0;
};

// Installs the window layer's editor, made over the given parent window
// (null: the application's main window); without one every edit counts as
// cancelled.
using PVCssEditorWindowFactory = std::function<std::unique_ptr<PVCssEditorWindow>(void* parentWindow)>;
void pvSetCssEditorWindowFactory(PVCssEditorWindowFactory factory);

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
  PVCssEditRequest request_;
  std::function<void()> redraw_;
  bool cancelled_ = false;
  std::u16string sheetName_;
};
