#pragma once

#include "forms/framework/larkgeometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A label of the scale and where its text starts (a vertical ruler's text
// runs upward from there).
struct LarkRulerLabel {
  std::string text;
  LarkPoint origin;
  bool operator==(const LarkRulerLabel&) const = default;
};

// What a scale drawn in a rectangle holds: the rectangle filled with the
// window colour inside a sunken edge, the inner rectangle the drawing is
// clipped to, and the ticks, drawn from `start` across the ruler for
// `length` pixels.
struct LarkRulerScale {
  LarkRect frame;
  LarkRect inner;
  struct Tick {
    LarkPoint start;
    PVInt32 length = 0;
    bool isLong = false;
  };
  std::vector<Tick> ticks;
  std::vector<LarkRulerLabel> labels;
};

// The ruler along the top or the left edge of a form view: its units
// (100 inches, 254 centimetres), the view's zoom and scroll offset, a
// custom scale and the marker that shows the extent of a dragged object.
// It computes what its window paints; the window draws it.
class CLarkRuler {
public:
  static constexpr PVInt32 kUnitsInches = 100, kUnitsCentimetres = 254;
  // Pixels of the corner square before a horizontal scale, and the sunken edge.
  static constexpr PVInt32 kCorner = 16, kEdge = 2;

  // The width and height of a label's text in the label font.
  using MeasureText = std::function<LarkSize(const std::string&)>;

  void Create(PVInt32 units, bool horizontal) {
    m_nUnits = units;
    m_bHorizontal = horizontal;
  }
  bool IsHorizontal() const { return m_bHorizontal; }
  PVInt32 GetUnits() const { return m_nUnits; }
  void SetUnits(PVInt32 units) { m_nUnits = units; }
  PVInt32 GetZoom() const { return m_nZoom; }
  void SetZoom(PVInt32 zoom) { m_nZoom = zoom; }
  void SetOffset(PVInt32 pixels) { m_nOffset = pixels; }
  PVInt32 GetOffset() const { return m_nOffset; }
  void SetOrigin(PVInt32 pixels) { m_nOrigin = pixels; }
  void SetScale(double percent) { m_dScale = percent; }
  bool IsCustomScale() const { return m_bCustomScale; }
  void SetCustomScale(bool on) { m_bCustomScale = on; }

  // Pixels between two labelled positions and the subdivisions between them.
  double MajorStep() const;
  PVInt32 Subdivisions() const { return m_nUnits == kUnitsInches ? 10 : 4; }

  // The scale drawn in the rectangle.
  LarkRulerScale DrawScale(const LarkRect& rect, const MeasureText& measure) const;
  // The rectangle the scale fills in a client area of that size: a
  // horizontal ruler leaves a corner square of the button face to its left.
  LarkRect ScaleRect(LarkSize client) const;

  // The marker covers start … start + length along the ruler (pixels of
  // the view's window); a start outside the ruler hides it.
  void ShowMarker(PVInt32 start, PVInt32 length, LarkSize client);
  void HideMarker() { m_marker.reset(); }
  const std::optional<LarkRect>& GetMarker() const { return m_marker; }

private:
  bool m_bHorizontal = true;
  PVInt32 m_nOffset = 0;
  PVInt32 m_nOrigin = 0;
  PVInt32 m_nZoom = 100;
  PVInt32 m_nUnits = kUnitsInches;
  double m_dScale = 100.0;
  bool m_bCustomScale = false;
  std::optional<LarkRect> m_marker;
};
