#pragma once

#include "forms/designer/view/larksharedpropertybar.h"

#include <memory>

#include <wx/aui/framemanager.h>

class CLarkWxPropertyPanel;
class wxFrame;
class wxPanel;
class wxWindow;

// The shared property bar as a docked pane of a frame: the frame's content
// moves into the centre pane, the property panel stands in a pane at its
// right, and the panel's messages go to the design view that owns it. It
// is the settings record's bar while it lives.
class LarkWxPropertyBar final : public ILarkSharedPropertyBar {
public:
  // The bar of a frame, when the settings ask for a shared bar and none is installed yet.
  static std::unique_ptr<LarkWxPropertyBar> InstallIn(wxFrame& frame);

  explicit LarkWxPropertyBar(wxFrame& frame);
  ~LarkWxPropertyBar() override;
  LarkWxPropertyBar(const LarkWxPropertyBar&) = delete;
  LarkWxPropertyBar& operator=(const LarkWxPropertyBar&) = delete;

  ILarkPropertyWindowFace* Window() override;
  ILarkPropertyWindowFace* MakeWindow(CLarkView& owner) override;
  CLarkView* OwnerView() const override { return m_pOwnerView; }
  void SetOwnerView(CLarkView* view) override;
  bool IsBarShown() const override;
  void ShowBar(bool shown) override;
  // The pane's client window and the panel in it (null before the window is made).
  wxWindow& Pane() const;
  CLarkWxPropertyPanel* Panel() const;

private:
  class Owner;
  class Face;

  wxAuiManager m_aui;
  wxPanel* m_pBody;  // the frame's own content
  wxPanel* m_pPane;  // the bar's client
  CLarkView* m_pOwnerView = nullptr;
  std::unique_ptr<Owner> m_owner;
  std::unique_ptr<Face> m_face;
};
