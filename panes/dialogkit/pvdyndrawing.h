#pragma once

#include "base/core/pvtypes.h"
#include "panes/dialogkit/pvdyngeometry.h"

#include <string>

struct PVDynPicture;
struct PVDynFrameArgs;

// What an owner-drawn control is asked to draw: its rectangle and state.
struct PVDynDrawRecord {
  enum State : PVUInt32 {
    kSelected = 0x0001,  // pressed
    kDisabled = 0x0004,
    kFocus = 0x0010,
  };
  PVDynRect rect;
  PVUInt32 state = 0;
  bool Has(PVUInt32 flag) const { return (state & flag) != 0; }
};

// A styled static text: "text;colour weight alignment size face".
struct PVDynTextStyle {
  static constexpr int kAlignLeft = 0;
  static constexpr int kAlignRight = 2;
  static constexpr int kAlignCentre = 6;

  std::u16string text;
  PVUInt32 colour = 0;  // 0x00BBGGRR
  int weight = 400;
  int alignment = kAlignLeft;
  int pointSize = 8;
  std::u16string face;  // at most 31 characters
};
// The text shown is the first non-empty part before ';'; the second part
// holds the style (fields missing there keep their defaults).
PVDynTextStyle pvParseDynTextStyle(const std::u16string& spec);

// The drawing surface of an owner-drawn control, given by the window layer.
class PVDynPainter {
public:
  virtual ~PVDynPainter() = default;
  virtual void FillWhite(const PVDynRect& rect) = 0;
  // The picture with its top-left corner at (x, y).
  virtual void DrawPicture(const PVDynPicture& picture, PVInt16 x, PVInt16 y) = 0;
  // The 3-D framed face of a picture button: the face `width` x `height`
  // taken at `sourceX` of the picture.
  virtual void DrawFramedPicture(const PVDynRect& rect, const PVDynPicture& picture, PVInt16 width, PVInt16 height,
                                 PVInt16 sourceX, const PVDynFrameArgs& frame) = 0;
  virtual void DrawFocusRect(const PVDynRect& rect) = 0;
  // Text on the button face background, in the style's font and colour.
  virtual void DrawStyledText(const PVDynRect& rect, const PVDynTextStyle& style) = 0;
};

// Fills the rectangle white and draws the picture centred (nothing without
// one); a negative coordinate becomes 0.
void DrawBitmapCentred(PVDynPainter& painter, const PVDynDrawRecord& record, const PVDynPicture& picture);
