/*
 * Adds, selects and removes notebook pages by name, each either one of two built-in windows or a
 * new window made around a control. Control tabs are kept in one static map from name to window,
 * shared by all instances, while the notebook is the windows' parent, so map entry and page are
 * added and dropped together. Built-in windows are only attached, or detached and hidden; a search
 * of the pages tells whether they are in the strip.
 */
#include "assets/wx/chooser/tabs/fxcontroltabs.h"

#include "assets/chooser/fxchooser.h"

#include "assets/wx/chooser/tabs/fxtaboccwnd.h"
#include "base/core/pvmessages.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"

#include <wx/notebook.h>

namespace {

bool isLabel(const std::u16string& name, std::uint16_t message) { return name == pvU16View(pvLoadMessage(message)); }

}  // namespace

std::map<std::u16string, FXTabOccWnd*>& FXControlTabs::Tabs() {
  static std::map<std::u16string, FXTabOccWnd*> tabs;
  return tabs;
}

FXControlTabs::FXControlTabs(wxNotebook& tabs, wxWindow* assetTab, wxWindow* shellTab, int controlImage)
    : tabs_(tabs), assetTab_(assetTab), shellTab_(shellTab), controlImage_(controlImage) {}

wxWindow* FXControlTabs::BuiltIn(const std::u16string& name) const {
  if (isLabel(name, kFXShellTabLabel)) return shellTab_;
  if (isLabel(name, kFXAssetTabLabel)) return assetTab_;
  return nullptr;
}

// Looked up each time rather than stored, because removing a page shifts the numbers of those
// behind it.
int FXControlTabs::PageOf(const wxWindow* window) const {
  for (std::size_t i = 0; i < tabs_.GetPageCount(); ++i)
    if (tabs_.GetPage(i) == window) return static_cast<int>(i);
  return -1;
}

bool FXControlTabs::Add(const std::u16string& name, const std::u16string& controlClass) {
  // The two labels are reserved: when the built-in window is null, Add fails instead of making a
  // control tab of that name.
  if (isLabel(name, kFXShellTabLabel) || isLabel(name, kFXAssetTabLabel)) {
    wxWindow* builtIn = BuiltIn(name);
    if (!builtIn || PageOf(builtIn) >= 0) return false;
    builtIn->Show();
    return tabs_.AddPage(builtIn, pvToWx(name), false);
  }
  if (Tabs().count(name)) return false;
  auto* window = new FXTabOccWnd(controlClass);
  if (!window->Create(&tabs_)) {
    window->Destroy();
    return false;
  }
  if (!tabs_.AddPage(window, pvToWx(name), false, controlImage_)) {
    window->Destroy();
    return false;
  }
  // Entered only when both control and page exist, so a failed Add leaves the name free for
  // another try.
  Tabs()[name] = window;
  return true;
}

bool FXControlTabs::Select(const std::u16string& name) {
  const auto found = Tabs().find(name);
  const wxWindow* window = found != Tabs().end() ? found->second : BuiltIn(name);
  const int page = window ? PageOf(window) : -1;
  if (page < 0) return false;
  tabs_.SetSelection(static_cast<std::size_t>(page));
  return true;
}

bool FXControlTabs::Remove(const std::u16string& name) {
  if (const auto found = Tabs().find(name); found != Tabs().end()) {
    const int page = PageOf(found->second);
    if (page < 0) return false;
    FXTabOccWnd* window = found->second;
    Tabs().erase(found);
    // RemovePage only detaches the window; Destroy then deletes it, and the control with it.
    tabs_.RemovePage(static_cast<std::size_t>(page));
    window->Destroy();
    return true;
  }
  wxWindow* builtIn = BuiltIn(name);
  const int page = builtIn ? PageOf(builtIn) : -1;
  if (page < 0) return false;
  tabs_.RemovePage(static_cast<std::size_t>(page));
  builtIn->Hide();
  return true;
}

bool FXControlTabs::RemoveAll() {
  for (const auto& [name, window] : Tabs()) {
    const int page = PageOf(window);
    if (page >= 0) tabs_.RemovePage(static_cast<std::size_t>(page));
    window->Destroy();
  }
  Tabs().clear();
  return true;
}

IDispatch* FXControlTabs::GetControl(const std::u16string& name) const {
  const auto found = Tabs().find(name);
  return found == Tabs().end() ? nullptr : found->second->GetControlDispatch();
}
