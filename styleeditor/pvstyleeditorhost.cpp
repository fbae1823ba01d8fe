#include "styleeditor/pvstyleeditorhost.h"

#include <utility>

namespace {
std::function<std::unique_ptr<PVCssEditorWindow>()>& windowFactory() {
  static std::function<std::unique_ptr<PVCssEditorWindow>()> factory;
  return factory;
}
}  // namespace

void pvSetCssEditorWindowFactory(std::function<std::unique_ptr<PVCssEditorWindow>()> factory) {
  windowFactory() = std::move(factory);
}

PVStyleEditorHost::PVStyleEditorHost() = default;
PVStyleEditorHost::~PVStyleEditorHost() = default;

void PVStyleEditorHost::OpenCssEditor(const std::u16string& sheetPath, PVDocEditor*, int) {
  sheetName_ = sheetPath;
  cancelled_ = true;
  if (!windowFactory()) return;
  std::unique_ptr<PVCssEditorWindow> window = windowFactory()();
  cancelled_ = !window || !window->Edit(sheetPath);
}
