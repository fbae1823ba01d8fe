#pragma once

#include "forms/framework/controls/coolcombo.h"

#include <memory>

#include <wx/control.h>
#include <wx/imaglist.h>

// The window of a combo-like control: paints the logic's look, forwards
// the mouse and, while its popup is dropped, the arrow keys, Return and
// Escape to the popup. Its notifications go up to its parent as
// QN_EVT_COOL_NOTIFY events; command cells post wxEVT_MENU to the parent.
class CoolWxCombo : public wxControl, public ICoolComboWindow {
public:
  CoolWxCombo(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
              std::unique_ptr<CCoolCombo> logic = std::make_unique<CCoolCombo>());
  ~CoolWxCombo() override;

  CCoolCombo& Logic() { return *m_logic; }
  // The images of the popup's cells, and the one drawn on the body.
  void SetItemImages(const wxImageList& images);
  void SetFaceImage(const wxBitmap& bitmap);

  // ICoolComboWindow
  void Invalidate() override;
  void CaptureMouse() override;
  void ReleaseMouse() override;
  bool IsControlEnabled() const override { return IsEnabled(); }
  void EnableControl(bool enable) override { Enable(enable); }
  LarkSize ClientSize() const override;
  LarkRect ScreenRect() const override;
  CCoolComboPopup* CreatePopup(std::unique_ptr<CCoolComboPopup> popup, const CoolPopupParams& params) override;
  void DestroyPopup(CCoolComboPopup& popup) override;
  void GivePopupCapture(CCoolComboPopup& popup) override;
  std::intptr_t NotifyOwner(const NMCOOLCOMBO& record) override;
  void PostCommand(PVUInt32 command) override;
  bool HasFocusWithin() const override;
  bool HandlesOwnUpdate() override;
  void RunStandardUpdate(ICoolNotifyTarget& target) override;

protected:
  wxSize DoGetBestSize() const override { return wxSize(100, 21); }
  // The body inside the item rectangle shrunk by the edges.
  virtual void DrawBody(wxDC& dc, const wxRect& inner);
  // The popup for this control's logic: the base passes its images.
  virtual CCoolComboPopup* OpenPopupWindow(std::unique_ptr<CCoolComboPopup> popup, const CoolPopupParams& params);
  void DrawCentredImage(wxDC& dc, const wxRect& inner, const wxBitmap& bitmap, bool embossed);
  const wxBitmap& FaceImage() const { return m_face; }

private:
  void OnPaint(wxPaintEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnKillFocus(wxFocusEvent& event);

  std::unique_ptr<CCoolCombo> m_logic;
  wxImageList m_items;
  wxBitmap m_face;
};
