#pragma once

#include "forms/framework/bars/toolbarbutton.h"
#include "forms/framework/bars/toolbarcustomdraw.h"
#include "forms/framework/bars/toolbarhottrack.h"

#include <span>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/timer.h>

class wxDC;

// The forms toolkit's tool bar: flat buttons that show a frame only under
// the mouse, a double gripper while docked, etched separators, embossed
// images of disabled buttons, painted by its art
// (CToolBarExArt). The owner may paint buttons itself through the
// custom-draw hook. With flat off it looks like any other tool bar of the
// toolkit.
class CToolBarEx : public wxAuiToolBar {
public:
  // The control id may lie beyond the toolkit's window ids (the frame bars'
  // 0xE800 and up): the window then takes an id of its own.
  CToolBarEx(wxWindow* parent, PVUInt32 controlId, long style = wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER);
  ~CToolBarEx() override;

  PVUInt32 GetBarId() const { return m_controlId; }
  void SetFlat(bool flat);
  bool IsFlat() const { return m_bFlat; }

  // The images the buttons' image indexes count in, and the button size
  // (the image size and 7 pixels each way).
  void SetImages(std::vector<wxBitmap> images);
  wxSize GetButtonSize() const;
  wxSize GetImageSize() const;

  // The buttons of the bar, in order; a button whose command is also a
  // child window's id shows that window in its place.
  virtual void SetButtons(std::span<const LarkToolBarButton> buttons);
  const std::vector<LarkToolBarButton>& GetButtons() const { return m_buttons; }
  // The child window whose id is the id; null when there is none.
  wxWindow* FindChildById(int id) const;
  // The rectangle of the bar's item at the index (hidden buttons have no item).
  wxRect GetButtonRect(std::size_t index) const;

  // The hot button (-1 for none), as the hover timer left it.
  int GetHotButton() const { return m_hot.Hot(); }
  bool IsHotItem(const wxAuiToolBarItem& item) const;
  // The bar floats in a frame of its own.
  bool IsFloating() const;

  // The owner's say while the bar paints: called with the stage in the
  // record; the answer's flags (larkcd) say what the bar still does.
  virtual std::intptr_t OnCustomDraw(CToolBarCustomDraw& record, wxDC& dc);

  // The art's part in the custom-draw protocol.
  void NotifyPrePaint(wxDC& dc, const wxRect& client);
  // The item pre-paint stage; false when the owner paints the button.
  bool NotifyItemPrePaint(wxDC& dc, const wxAuiToolBarItem& item, const wxRect& rect, PVUInt32 itemState);

protected:
  void OnCustomRender(wxDC& dc, const wxAuiToolBarItem& item, const wxRect& rect) override;
  // Adds the item for one button.
  virtual void AddButtonItem(const LarkToolBarButton& button);
  // The tip of a command's button: the second part of the command's string.
  virtual wxString GetToolTipText(PVInt32 command);

private:
  void OnMotion(wxMouseEvent& event);
  void OnHoverTimer(wxTimerEvent& event);
  void OnSysColour(wxSysColourChangedEvent& event);
  std::vector<std::pair<LarkRect, bool>> HotCandidates() const;

  PVUInt32 m_controlId;
  bool m_bFlat = true;
  std::vector<wxBitmap> m_images;
  std::vector<LarkToolBarButton> m_buttons;
  wxTimer m_hoverTimer;
  CLarkHotTracker m_hot;
  // The answers of this paint's pre-paint stage and of the current item.
  std::intptr_t m_prePaintResult = larkcd::kDoDefault;
  std::intptr_t m_itemResult = larkcd::kDoDefault;
};
