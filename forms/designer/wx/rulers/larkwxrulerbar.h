#pragma once

#include "forms/designer/rulers/larkrulerbar.h"

#include <functional>

#include <wx/font.h>
#include <wx/window.h>

class wxDC;

// The ruler painted by the toolkit: its scale, the corner square of a
// horizontal ruler and the marker of a dragged object's extent, drawn in
// one pass from the ruler's state. Labels use the system's monospaced face,
// turned by 90° on a vertical ruler.
class LarkWxRuler final : public wxWindow {
public:
  LarkWxRuler(wxWindow* parent, CLarkRuler& ruler);
  // The whole ruler drawn on a surface of the window's size.
  void Draw(wxDC& dc);
  // The keyboard stays with the form.
  bool AcceptsFocus() const override { return false; }

private:
  void OnPaint(wxPaintEvent& event);

  CLarkRuler& m_ruler;
  wxFont m_font;
};

// A bar of the design frame holding one ruler along its far edge. A right
// click opens the ruler's menu; choosing inches or centimetres asks the
// owner to switch the units of every ruler.
class LarkWxRulerBar final : public wxWindow {
public:
  using UnitsRequest = std::function<void(PVInt32 units)>;
  static constexpr int kMenu = 27978;

  LarkWxRulerBar(wxWindow* parent, PVInt32 units, bool horizontal, UnitsRequest onUnits);
  CLarkRulerBar& Bar() { return m_bar; }
  LarkWxRuler& Ruler() { return *m_ruler; }
  // The units changed: the ruler shows them.
  void SetUnits(PVInt32 units);
  // The marker over start … start + length of the view's window.
  void ShowMarker(PVInt32 start, PVInt32 length);
  // Repainted whole; a marker shown is forgotten.
  void Invalidate();
  // A command of the ruler's menu (60603, 60604, 60608).
  void OnMenuCommand(PVUInt32 id);
  bool AcceptsFocus() const override { return false; }

private:
  void OnSize(wxSizeEvent& event);
  void OnRightDown(wxMouseEvent& event);

  static constexpr int kMenuIdBase = wxID_HIGHEST + 1;

  CLarkRulerBar m_bar;
  LarkWxRuler* m_ruler = nullptr;  // a child window
  UnitsRequest m_onUnits;
};
