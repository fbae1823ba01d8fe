#pragma once

#include "layout/boxes/pvlabelcolours.h"
#include "base/core/pvtypes.h"
#include "style/pvunits.h"

#include <string>
#include <string_view>

class PVFontCache;
class PVImage;
class PVNode;
struct PVTextDecoration;

// What the layout paints into and measures with: the display of a view.
// Coordinates are device units; fixed sizes are multiplied by the scale
// factors (1 on screen, larger when printing). The window system's display
// and the recording display of the tests implement the drawing.
constexpr PVUInt32 kDecorationColorOverride = 0x10000;

class PVDisplay {
public:
  virtual ~PVDisplay() = default;

  virtual PVFontCache& GetFontMetrics() = 0;
  // The resolution that lengths are converted with.
  virtual const PVUnitDevice* GetUnitDevice() const;

  // Selects the font cache's current font into the drawing context.
  virtual void SelectFont() {}
  virtual void SetTextColorIndex(PVUInt16 index) = 0;
  // 1 transparent, 0 opaque; returns the previous mode.
  virtual int SetBackgroundMode(int mode) = 0;
  // Returns the previous index (0xFFFF none).
  virtual PVUInt16 SetBackgroundColor(PVUInt16 index) = 0;
  virtual void FillBackground(PVInt32 x, PVInt32 y, PVInt32 width, PVInt32 height) = 0;
  // Text of the current font with its top-left corner at (x, top).
  virtual void DrawText(PVInt32 x, PVInt32 top, const PVWChar* text, PVInt32 count) = 0;
  // The lines of a decoration from x1 to x2 at a baseline. The colour is a
  // colour-table entry; with kDecorationColorOverride set every line takes
  // it, else each line has the record's own colour.
  virtual void DrawDecoration(const PVTextDecoration& decoration, PVInt32 x1, PVInt32 x2, PVInt32 baseline,
                              PVUInt32 color) = 0;
  virtual void DrawRectangle(PVInt32 left, PVInt32 top, PVInt32 width, PVInt32 height) = 0;
  virtual void FillRectangle(PVInt32 left, PVInt32 top, PVInt32 width, PVInt32 height) = 0;
  virtual void DrawEllipse(PVInt32 left, PVInt32 top, PVInt32 size, bool filled) = 0;
  // A picture stretched into a rectangle (clipped to the current clip). A
  // picture the window layer did not decode draws nothing.
  virtual void DrawPicture(const PVImage& /*picture*/, PVInt32 /*left*/, PVInt32 /*top*/, PVInt32 /*width*/,
                           PVInt32 /*height*/) {}
  // The change bar beside a revised line, from top to bottom at a window x:
  // drawn outside the current clip, which is in force again afterwards.
  virtual void DrawChangeBar(PVInt32 /*x*/, PVInt32 /*top*/, PVInt32 /*bottom*/) {}
  // A one-pixel line from (x1, y1) to (x2, y2) in a system colour by style:
  // 0 button highlight, 1 a blend of face and highlight, 2 button face,
  // 3 button shadow, 4 dark shadow.
  virtual void DrawEdgeLine(PVInt32 /*x1*/, PVInt32 /*y1*/, PVInt32 /*x2*/, PVInt32 /*y2*/, int /*style*/) {}
  // A dotted black line on white; the background mode and colour stay.
  virtual void DrawDottedLine(PVInt32 /*x1*/, PVInt32 /*y1*/, PVInt32 /*x2*/, PVInt32 /*y2*/) {}
  // Saves the clip area and intersects it with a rectangle; PopClip brings
  // the saved area back.
  virtual void PushClip(PVInt32 /*left*/, PVInt32 /*top*/, PVInt32 /*width*/, PVInt32 /*height*/) {}
  virtual void PopClip() {}
  // The drawing value of a decoration colour at the display's x scale.
  virtual PVUInt32 GetDecorationColor(PVUInt16 index) const { return index; }

  // Tag labels of the tags-on view and labels of references.
  virtual std::u16string GetTagLabelText(const PVNode* node, bool start) = 0;
  virtual PVInt32 MeasureTagLabel(std::u16string_view text, int type) = 0;
  virtual PVInt32 GetTagLabelHeight() = 0;
  virtual void DrawTagLabel(bool start, std::u16string_view text, const PVTextDecoration& decoration,
                            PVUInt16 decorationColor, PVInt32 x, PVInt32 bottom) = 0;
  virtual PVInt32 MeasureLabel(std::u16string_view text) = 0;
  virtual PVInt32 GetLabelHeight() = 0;
  virtual void DrawLabel(std::u16string_view text, PVInt32 x, PVInt32 bottom) = 0;

  PVInt32 xScale = 1;
  PVInt32 yScale = 1;
  PVInt32 scrollX = 0;  // document coordinates of the client area's top-left corner
  PVInt32 scrollY = 0;
  PVInt32 xOrigin = 0;  // added to box rectangles when drawing
  PVInt32 yOrigin = 0;
  bool printing = false;
  bool tagsOn = false;
  // The structure view's start-only tags: each block shows its start tag,
  // which names it, and no other tag is drawn.
  bool blockStartTagsOnly = false;
  bool showGridlines = false;        // dotted placeholders for borderless tables
  bool automaticCalsLayout = false;  // CALS tables take the automatic column widths
  PVLabelColours labelColours;  // of the tags-on view's labels
  // The face and size in points of the labels' font.
  std::u16string labelFontName = u"Arial";
  PVInt16 labelFontSize = 8;
  PVUInt16 defaultTextColor = 0;
  PVUInt16 defaultDecorationColor = 0;
};
