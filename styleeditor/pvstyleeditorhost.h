#pragma once

#include <functional>
#include <memory>
#include <string>

class PVDocEditor;

// The window of the style-sheet editor on one file: true when the author
// kept the edit (the file is written), false when it was cancelled.
class PVCssEditorWindow {
public:
  virtual ~PVCssEditorWindow() = default;
  virtual bool Edit(const std::u16string& sheetPath) = 0;
};

// Installs the window layer's editor; without one every edit counts as
// cancelled.
void pvSetCssEditorWindowFactory(std::function<std::unique_ptr<PVCssEditorWindow>()> factory);

// Starts the style-sheet editors for the active document and, afterwards,
// tells whether the author cancelled and which sheet file was edited.
class PVStyleEditorHost {
public:
  PVStyleEditorHost();
  ~PVStyleEditorHost();

  // Opens the Cascading Style Sheet Editor on the file (which need not
  // exist yet) for the target document; returns when the editor closes.
  void OpenCssEditor(const std::u16string& sheetPath, PVDocEditor* target, int flags);
  bool WasCancelled() const { return cancelled_; }
  const std::u16string& GetSheetName() const { return sheetName_; }

private:
  bool cancelled_ = true;
  std::u16string sheetName_;
};
