#include "forms/framework/wx/bars/barpane.h"

#include <wx/aui/framemanager.h>

wxAuiPaneInfo* LarkManagedPane(const wxWindow& window, wxAuiManager** manager) {
  auto* self = const_cast<wxWindow*>(&window);
  wxAuiManager* found = wxAuiManager::GetManager(self);
  if (manager) *manager = found;
  if (!found) return nullptr;
  wxAuiPaneInfo& pane = found->GetPane(self);
  return pane.IsOk() ? &pane : nullptr;
}
