#pragma once

#include "forms/designer/view/larkdesignwindow.h"
#include "forms/designer/view/larkpropertywindow.h"
#include "forms/designer/wx/properties/larkwxviewpropertyowner.h"

#include <wx/weakref.h>

class wxWindowDestroyEvent;

class CLarkWxPropertyDialog;

// A design view's property window as a dialog of its own beside the
// view's window: floating, or run modally. The dialog goes with it.
class LarkWxPropertyWindowFace final : public ILarkPropertyWindowFace {
public:
  // parent: the view's window, whose queue carries the window's messages to the view.
  LarkWxPropertyWindowFace(wxWindow& parent, CLarkView& view, bool modal, const LarkPropertyDlgMaker& maker);
  ~LarkWxPropertyWindowFace() override;
  LarkWxPropertyWindowFace(const LarkWxPropertyWindowFace&) = delete;
  LarkWxPropertyWindowFace& operator=(const LarkWxPropertyWindowFace&) = delete;

  CLarkPropertyDlg& Dialog() override;
  void Open() override;
  bool IsShown() const override;
  void Show(bool activate) override;
  void Hide() override;
  void MoveTo(LarkPoint screen) override;
  int RunModal() override;
  // The dialog on the screen; null once the toolkit destroyed it.
  CLarkWxPropertyDialog* Window() const { return m_pWindow.get(); }

private:
  // The toolkit destroys the dialog with its parent: the view lets the window go.
  void OnWindowDestroyed(wxWindowDestroyEvent& event);

  CLarkView& m_view;
  LarkWxViewPropertyOwner m_owner;
  wxWeakRef<CLarkWxPropertyDialog> m_pWindow;
};
