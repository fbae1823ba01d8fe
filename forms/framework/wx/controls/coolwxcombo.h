#pragma once

#include "forms/framework/controls/coolcombo.h"

#include <memory>
#include <string>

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
  // The same from the forms toolkit's pictures by number, cut into images
  // of the width, the mask colour (a COLORREF) transparent. Without the
  // picture the popup has no images.
  bool SetItemImages(unsigned bitmapId, int imageWidth, PVUInt32 mask);
  // The body shows image index of the picture's strip; false, and the face
  // kept, when the picture does not load or has no such image.
  bool SetButtonImage(unsigned bitmapId, int imageWidth, int index, PVUInt32 mask);
  bool SetButtonImage(unsigned bitmapId, int imageWidth, PVUInt32 mask) {
    return SetButtonImage(bitmapId, imageWidth, 0, mask);
  }
  // The body shows the image the tool bar of the number has for this
  // control's id; false, and the face kept, when the control has no id,
  // there is no such bar or none of its buttons has the id.
  bool SetButtonImageFromToolBar(int toolBarId, PVUInt32 mask);
  const wxBitmap& FaceImage() const { return m_face; }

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

private:
  void OnPaint(wxPaintEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  bool SetFaceFromStrip(const std::string& path, int imageWidth, int index, PVUInt32 mask);

  std::unique_ptr<CCoolCombo> m_logic;
  wxImageList m_items;
  wxBitmap m_face;
};
