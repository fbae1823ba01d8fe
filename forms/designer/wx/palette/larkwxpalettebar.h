#pragma once

#include "forms/designer/palette/larkdragobjectbar.h"

#include <functional>
#include <map>
#include <memory>

#include <wx/bitmap.h>
#include <wx/window.h>

class wxMenu;

// The object palette's window: the bar's buttons in its rows, the current
// tool pressed in, each button's tool tip (a kind's name, an ActiveX
// entry's short name), the context menu of the ActiveX entries, and the
// drag of a kind held on its button onto a form. A click on a button hands
// its command to the owner.
class LarkWxPaletteBar : public wxWindow {
public:
  LarkWxPaletteBar(wxWindow* parent, CDragObjectBar& bar, std::function<void(PVUInt32)> onCommand);

  // The buttons or the current tool changed: the size and the picture follow.
  void Rebuild();
  // The command id of the button under the point (client pixels); -1 when none.
  PVInt32 HitTest(const wxPoint& point) const;
  // The button's rectangle (client pixels); empty when the bar has no such button.
  wxRect ButtonRect(std::size_t position) const;
  // What the tool tip of the button shows; empty when none.
  wxString ToolTipOf(PVUInt32 id) const;
  // The context menu as the bar's state enables it.
  std::unique_ptr<wxMenu> MakeContextMenu() const;
  // The context menu's id of a command of the bar.
  static int MenuIdOf(PVUInt32 command);

  // The keys stay with the form: the palette takes no focus.
  bool AcceptsFocus() const override { return false; }

private:
  wxSize BarSize() const;
  const wxBitmap& FaceOf(const CPaletteBar::Button& button);
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnRightDown(wxMouseEvent& event);
  void StartDrag(const std::string& text);

  CDragObjectBar& m_bar;
  std::function<void(PVUInt32)> m_onCommand;
  std::map<PVUInt32, wxBitmap> m_faces;  // by command id
  PVInt32 m_nPressed = -1;
  PVInt32 m_nTipId = -1;
};

// The picture of a kind's tool button, drawn from its name; the
// ActiveX entries' default face for the ActiveX ids.
wxBitmap LarkWxPaletteFace(PVUInt32 id, int width, int height);
