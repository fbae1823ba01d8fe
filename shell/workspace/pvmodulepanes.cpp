#include "shell/workspace/pvmodulepanes.h"

#include "shell/app/pvmodule.h"
#include "shell/workspace/pvdockingview.h"

int PVModulePanes::GetCount() const {
  int count = 0;
  for (const std::unique_ptr<PVModule>& module : modules_) count += static_cast<int>(module->GetViews().size());
  return count;
}

PVDockingView* PVModulePanes::ViewAt(int index) const {
  if (index < 0) return nullptr;
  for (const std::unique_ptr<PVModule>& module : modules_) {
    const std::vector<PVDockingView*>& views = module->GetViews();
    if (static_cast<std::size_t>(index) < views.size()) return views[static_cast<std::size_t>(index)];
    index -= static_cast<int>(views.size());
  }
  return nullptr;
}

std::u16string PVModulePanes::GetName(int index) const {
  const PVDockingView* view = ViewAt(index);
  return view ? view->GetShownName() : std::u16string();
}

bool PVModulePanes::IsShown(int index) const {
  const PVDockingView* view = ViewAt(index);
  return view && view->IsVisible();
}

void PVModulePanes::Show(int index) {
  if (PVDockingView* view = ViewAt(index)) view->ShowView(true);
}

void PVModulePanes::Hide(int index) {
  if (PVDockingView* view = ViewAt(index)) view->ShowView(false);
}
