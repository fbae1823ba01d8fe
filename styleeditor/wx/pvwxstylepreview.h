#pragma once

#include <functional>
#include <memory>
#include <string>

class wxWindow;

// The preview a style page shows its rule in: a web browser control that
// the program lends (the style editors do not link the web engine).
class PVStylePreviewWindow {
public:
  virtual ~PVStylePreviewWindow() = default;
  virtual wxWindow* GetWindow() const = 0;
  // Shows the page text, never a file.
  virtual void SetPage(const std::u16string& html) = 0;
};

// A preview made as a child of the parent; null when none can be made.
using PVStylePreviewMaker = std::function<std::unique_ptr<PVStylePreviewWindow>(wxWindow* parent, int id)>;
// Installs the program's maker; without one the pages show no preview.
void pvSetStylePreviewMaker(PVStylePreviewMaker maker);
std::unique_ptr<PVStylePreviewWindow> pvMakeStylePreview(wxWindow* parent, int id);
