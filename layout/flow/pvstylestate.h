#pragma once

#include "base/core/pvtypes.h"
#include "style/pvtextdecoration.h"

#include <vector>

class PVDisplay;
class PVLayoutBox;
class PVStyle;

// A length property of a style in device units: percentages of the base,
// em of the font size; false when absent or not convertible.
bool pvStyleLength(const PVStyle& style, int id, float base, float fontSize, const PVDisplay& display, float* out);
// The border width of a style in device units: its border-width, 3 when a
// border style is given without one, 0 without a border style.
PVInt32 pvBorderWidth(const PVStyle& style, float fontSize, const PVDisplay& display);

// The inherited properties of an element while the formatters walk the
// layout records: computed once from the parent's state and the element's
// own style.
struct PVStyleState {
  PVUInt16 fontFamily = 0;
  PVUInt16 fontStyle = 4;  // bits 0-3 weight class 1..9 (4 normal); 0x10 italic
  float fontSize = 0;      // points
  PVUInt8 smallCaps = 0;
  PVUInt32 lineHeight = 0;
  PVInt32 ascent = 0;
  PVUInt32 descent = 0;
  PVInt32 baselineShift = 0;  // accumulated super and sub
  PVTextDecoration decorations;
  PVInt16 textColor = 0;
  PVInt16 backgroundColor = -1;  // an inline element's text background; -1 none
  PVUInt8 changed = 0;           // the element or an ancestor shows a revision mark
  PVUInt8 styleLock = 0, weightLock = 0, decorationLock = 0;
  PVInt32 verticalBorderWidth = 0;
  PVInt32 horizontalBorderWidth = 0;
  PVUInt8 isBlock = 1;
  float leftIndent = 0, rightIndent = 0;
  PVInt32 whiteSpace = 0;     // 0 normal, 1 pre, 2 nowrap
  PVInt32 listStyleType = 0;  // list-style-type keyword number
  PVInt32 alignment = 0;      // 0 left, 1 right, 2 center, 3 justify, 5 character
  PVUInt32 alignmentChar = 0;
  PVUInt32 alignmentOffset = PVUInt32(-1);  // percentage; -1 none
  float textIndent = 0;

  // The wrap mode of the line builder: pre 0, nowrap 2, else 1.
  PVInt32 WrapMode() const { return whiteSpace == 1 ? 0 : whiteSpace == 2 ? 2 : 1; }
  // The root state of a display.
  void InitRoot(PVDisplay& display);
  // This state for a record from its parent's.
  void Compute(const PVStyleState& parent, const PVLayoutBox& record, PVInt32 availableWidth, PVDisplay& display);
};

// The stack of states; entry 0 is the root state. Entries are reused, and
// those above the top are cleared before a push.
class PVStyleStateStack {
public:
  explicit PVStyleStateStack(PVDisplay& display);
  PVStyleState& Push(const PVLayoutBox& record, PVInt32 availableWidth, PVDisplay& display);
  void Pop() {
    if (top_ > 0) --top_;
  }
  void Reset();
  PVStyleState& Top() { return states_[top_]; }
  PVStyleState& At(std::size_t index) { return states_[index]; }
  std::size_t Depth() const { return top_; }

private:
  void ClearAboveTop();

  std::vector<PVStyleState> states_;
  std::size_t top_ = 0;
  std::size_t highWater_ = 0;
};
