#pragma once

#include "platform/forms2/pvfmform.h"

#include <wx/panel.h>

#include <map>

class CSLFormWnd;

// The control window on the toolkit: while the form runs, every control is
// a toolkit control child of the panel; while it is designed, the panel
// draws the controls itself, selects by click, moves by drag and sizes by
// the handles of the selection.
class SLWxFormPanel final : public wxPanel {
public:
  SLWxFormPanel(wxWindow* parent, CSLFormWnd& owner);

  // Builds the controls' windows anew for the form (null: none).
  void ShowForm(PVFmForm* form);
  void OnControlChanged(PVFmControl* control, DISPID what);
  PVFmControl* FocusedControl() const;
  void FocusControl(PVFmControl& control);
  DWORD QueryControlCommand(PVFmControl& control, ULONG command) const;
  void ExecControlCommand(PVFmControl& control, ULONG command);

  static int ToPixels(double points);
  static double ToPoints(int pixels);

private:
  enum class Drag { None, Move, Size };

  void Rebuild();
  void CreateWidget(PVFmControl& control);
  void SyncWidget(PVFmControl& control);
  wxRect RectOf(const PVFmControl& control) const;  // in panel pixels, nested frames included
  PVFmControl* HitTest(const wxPoint& at) const;
  bool OnSizeHandle(const wxPoint& at) const;
  PVFmFrame* DesignFrame() const;

  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnLeftDClick(wxMouseEvent& event);
  void OnRightDown(wxMouseEvent& event);

  CSLFormWnd& owner_;
  PVComPtr<PVFmForm> form_;
  std::map<PVFmControl*, wxWindow*> widgets_;
  bool syncing_ = false;
  Drag drag_ = Drag::None;
  wxPoint dragFrom_;
};
