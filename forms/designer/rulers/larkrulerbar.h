#pragma once

#include "forms/designer/rulers/larkruler.h"

#include <optional>

// The bar of the design frame that holds one ruler: it places the ruler
// along its far edge, passes the view's scroll position, zoom and origin
// on, and offers the ruler's menu (inches, centimetres, custom scale).
class CLarkRulerBar {
public:
  static constexpr PVUInt32 kCmdInches = 60603, kCmdCentimetres = 60604, kCmdCustomScale = 60608;
  // The bar's default thickness: a vertical bar's width, a horizontal bar's height.
  static constexpr PVInt32 kVerticalWidth = 16, kHorizontalHeight = 19;

  void Init(PVInt32 units, bool horizontal) { m_ruler.Create(units, horizontal); }
  CLarkRuler& Ruler() { return m_ruler; }
  const CLarkRuler& Ruler() const { return m_ruler; }
  bool IsHorizontal() const { return m_ruler.IsHorizontal(); }
  LarkSize DefaultSize() const;

  // The scroll position in logical units: the ruler's offset is it at the zoom.
  void SetOffset(PVInt32 position) { m_ruler.SetOffset(position * m_ruler.GetZoom() / 100); }
  void SetZoom(PVInt32 percent) { m_ruler.SetZoom(percent); }
  void SetOrigin(PVInt32 pixels) { m_ruler.SetOrigin(pixels); }
  // A scale other than 100 % is shown as custom.
  void SetScale(double percent);

  // Where the ruler lies in a bar of that size.
  LarkRect PlaceRuler(LarkSize bar) const;
  // The check mark of the menu's command.
  bool IsMenuChecked(PVUInt32 id) const;
  // A menu command: the units the frame is asked to switch to (inches or
  // centimetres), none for the custom scale, which the bar toggles itself.
  std::optional<PVInt32> OnMenuCommand(PVUInt32 id);

private:
  CLarkRuler m_ruler;
};
