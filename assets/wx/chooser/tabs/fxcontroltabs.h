#pragma once

#include <map>
#include <string>

class FXTabOccWnd;
class IDispatch;
class wxNotebook;
class wxWindow;

// The control tabs of the chooser's tab strip and the two built-in tabs
// (the asset tab and the shell tab, known by their labels), as macros add,
// select and remove them. Built-in tabs are never destroyed here: they
// leave the strip hidden and come back, without their icon, by their label.
class FXControlTabs {
public:
  // The strip, its built-in tabs' windows (null: not made) and the image of control tabs.
  FXControlTabs(wxNotebook& tabs, wxWindow* assetTab, wxWindow* shellTab, int controlImage);

  bool Add(const std::u16string& name, const std::u16string& controlClass);
  bool Select(const std::u16string& name);
  bool Remove(const std::u16string& name);
  // Every control tab goes; always true.
  bool RemoveAll();
  IDispatch* GetControl(const std::u16string& name) const;

  // The control tabs by name, for the whole process (the windows are the strip's).
  static std::map<std::u16string, FXTabOccWnd*>& Tabs();

private:
  // The built-in tab of the label; null for any other name.
  wxWindow* BuiltIn(const std::u16string& name) const;
  // The window's page in the strip; -1 when it has none.
  int PageOf(const wxWindow* window) const;

  wxNotebook& tabs_;
  wxWindow* assetTab_;
  wxWindow* shellTab_;
  int controlImage_;
};
