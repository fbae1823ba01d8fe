#pragma once

#include "platform/com/pvunknown.h"

#include <wx/panel.h>
#include <wx/weakref.h>

#include <functional>
#include <string>

class IDispatch;

// The window of one control tab: it hosts a control the class registry
// makes from the class text and that shows itself in a toolkit window
// (IOleWindow), placed at the tab's size. Keys other than Tab and Delete go
// to the main frame's accelerators before the control sees them.
class FXTabOccWnd : public wxPanel {
public:
  // Offers a key-down to the frames around the tab; true when one took it.
  using FrameKeys = std::function<bool(wxKeyEvent& key)>;
  static void SetFrameKeys(FrameKeys frameKeys);

  explicit FXTabOccWnd(std::u16string controlClass) : controlClass_(std::move(controlClass)) {}
  ~FXTabOccWnd() override;

  // The window under the parent and the control in it; false when either could not be made.
  bool Create(wxWindow* parent);
  // The control's IDispatch with a reference for the caller; null when it has none.
  IDispatch* GetControlDispatch() const;
  wxWindow* GetControlWindow() const { return controlWindow_.get(); }
  const std::u16string& GetControlClass() const { return controlClass_; }

private:
  bool CreateControl();
  void OnSize(wxSizeEvent& event);
  void OnCharHook(wxKeyEvent& event);

  std::u16string controlClass_;
  PVComPtr<IUnknown> control_;
  wxWeakRef<wxWindow> controlWindow_;
};
