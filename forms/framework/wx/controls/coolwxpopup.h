#pragma once

#include "forms/framework/controls/coolcombopopup.h"

#include <functional>
#include <memory>

#include <wx/imaglist.h>

class wxDC;
class wxRect;
class wxNonOwnedWindow;
class wxWindow;
class CoolWxPopupCanvas;

// The windows of a popup: while dropped a popup window; torn off a small
// tool frame at the same place, which follows the mouse until the button
// is released. Either holds a canvas that paints what the logic says and
// forwards the mouse and the keys. The object owns the logic and goes with
// the last of its windows.
class CoolWxPopup final : public ICoolPopupWindow {
public:
  // How a cell's content is drawn (the cell shrunk by one pixel); by default its image and command text.
  using CellPainter = std::function<void(wxDC&, const CCoolComboPopup&, int cell, const wxRect&, bool enabled)>;

  // A popup for the owner window, shown; null when its window could not be made.
  static CCoolComboPopup* Open(wxWindow* owner, std::unique_ptr<CCoolComboPopup> logic, const CoolPopupParams& params,
                               const wxImageList* images = nullptr, CellPainter painter = {});
  // The window of a popup Open made; null for another.
  static CoolWxPopup* Of(const CCoolComboPopup& logic);

  CCoolComboPopup& Logic() { return *m_logic; }
  wxWindow* Canvas() const;
  wxWindow* TopWindow() const;
  void Destroy() { DestroyWindow(); }
  // The window is the popup's or one of its children.
  bool Contains(const wxWindow* window) const;
  wxWindow* Owner() const { return m_pOwner; }

  // ICoolPopupWindow
  void RedrawItem(int index) override;
  void RedrawAll() override;
  void MoveWindow(const LarkRect& screen) override;
  void CaptureMouse() override;
  void ReleaseMouse() override;
  void DestroyWindow() override;
  void BecomeFloating() override;
  void SetupToolTips() override;

  // From the canvas.
  void Paint(wxDC& dc);
  void OnCanvasDestroyed(CoolWxPopupCanvas* canvas);
  // The tooltip of the item under a client point.
  wxString TipAt(const wxPoint& point) const;

private:
  CoolWxPopup(wxWindow* owner, std::unique_ptr<CCoolComboPopup> logic, const wxImageList* images, CellPainter painter);
  void DrawItem(wxDC& dc, int index);
  void DrawCell(wxDC& dc, int cell, const wxRect& rect, bool enabled);
  CoolPopupMetrics Metrics() const;

  wxWindow* m_pOwner;
  std::unique_ptr<CCoolComboPopup> m_logic;
  wxImageList m_images;
  CellPainter m_painter;
  wxNonOwnedWindow* m_pTop = nullptr;
  bool m_bFloating = false;
  CoolWxPopupCanvas* m_pCanvas = nullptr;
  bool m_bRecreating = false;
  bool m_bDestroying = false;
};
