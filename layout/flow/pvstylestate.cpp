/*
 * Works out the style state of each layout record as a formatter goes down the records. A push
 * copies the parent's state into the next stack entry, lays the record's own style over it and
 * selects the resulting font in the display's font cache. Pop steps back one entry but selects no
 * font, so the cache may still hold the child's. Properties a style lacks keep the parent's value,
 * apart from the borders, indents and background of blocks.
 */
#include "layout/flow/pvstylestate.h"

#include "layout/display/pvdisplay.h"
#include "layout/fonts/pvfontcache.h"
#include "layout/boxes/pvlayoutbox.h"
#include "style/pvstyle.h"

#include <cmath>

namespace {

constexpr PVInt32 kDefaultBorderWidth = 3;

template <class Value>
const Value* valueOf(const PVStyle& style, int id) {
  return pvStyleValueAs<Value>(style.FindProperty(id));
}

PVInt32 keywordOf(const PVStyle& style, int id, PVInt32 none = -1) {
  const auto* value = valueOf<PVStyleKeywordValue>(style, id);
  return value ? value->GetKeyword() : none;
}

// A length in device units: percentages of the base, em of the font size.
bool toDeviceUnits(const PVStyleLengthValue& length, float base, float fontSize, const PVDisplay& display,
                   float* out) {
  // A fraction of 0.25 over a base of 400 gives 100; 1.5 em at font size 12 is converted as a
  // length of 18. A factor or an invalid length fails and leaves out untouched.
  switch (length.GetKind()) {
    case kLengthFraction: *out = length.GetNumber() * base; return true;
    case kLengthEm: return PVLength{length.GetNumber() * fontSize, 0}.ToPixels(display.GetUnitDevice(), out, false);
    case kLengthFactor:
    case kLengthInvalid: return false;
    default: return PVLength{length.GetNumber(), length.GetKind()}.ToPixels(display.GetUnitDevice(), out, false);
  }
}


// Bolder and lighter move two classes and stop at the ends: 4 becomes 6 or 2, 8 becomes 9, 3
// becomes 1. Keyword 10 gives class 7, and an unknown keyword keeps the current class.
PVUInt16 weightClass(PVInt32 keyword, PVUInt16 current) {
  switch (keyword) {
    case 0: return 4;                                   // normal
    case 1: return 7;                                   // bold
    case 2: return current < 8 ? current + 2 : 9;      // bolder
    case 3: return current > 3 ? current - 2 : 1;      // lighter
    default: return keyword >= 4 && keyword <= 12 ? PVUInt16(keyword - 3) : current;  // 100..900
  }
}

void selectFont(PVStyleState& state, PVDisplay& display) {
  PVFontCache& fonts = display.GetFontMetrics();
  // The cache takes whole sizes, so 10.5 is measured as 11, while state.fontSize keeps the
  // fraction for em lengths and for children.
  const auto size = PVInt16(state.fontSize + 0.5f);
  fonts.SelectFont(PVInt16(state.fontFamily), size, 1, state.fontStyle);
  state.ascent = fonts.CurrentAscent();
  state.descent = PVUInt32(fonts.CurrentDescent());
  state.lineHeight = PVUInt32(fonts.LineHeight(PVInt16(state.fontFamily), size, state.fontStyle));
}

void applyDecorations(PVStyleState& state, const PVStyle& style) {
  const auto* value = valueOf<PVStyleDecorationValue>(style, kPropTextDecoration);
  if (!value) return;
  const PVTextDecoration& given = value->GetDecoration();
  const auto* color = valueOf<PVStyleColorValue>(style, kPropColor);
  const PVUInt16 colorIndex = color ? color->GetColorIndex() : state.decorations.underlineColor;
  PVTextDecoration& d = state.decorations;
  if (given.doubleUnderline) {
    d.doubleUnderline = 1;
    d.underline = 0;
    d.doubleUnderlineColor = colorIndex;
  } else if (given.underline) {
    d.underline = 1;
    d.underlineColor = colorIndex;
  }
  if (given.doubleOverline) {
    d.doubleOverline = 1;
    d.overline = 0;
    d.doubleOverlineColor = colorIndex;
  } else if (given.overline) {
    d.overline = 1;
    d.overlineColor = colorIndex;
  }
  if (given.lineThrough) {
    d.lineThrough = 1;
    d.lineThroughColor = colorIndex;
  }
}

void applyBordersAndIndents(PVStyleState& state, const PVStyleState& parent, const PVLayoutBox& record,
                            const PVStyle& style, PVInt32 availableWidth, const PVDisplay& display) {
  if (record.GetKind() == kBoxTableCell) {
    state.verticalBorderWidth = state.horizontalBorderWidth = 0;
    state.leftIndent = state.rightIndent = 0;
    return;
  }
  const PVInt32 border = pvBorderWidth(style, state.fontSize, display);
  state.verticalBorderWidth = state.horizontalBorderWidth = border;
  const float b = float(state.verticalBorderWidth + state.horizontalBorderWidth);
  float length = 0;
  // A left indent of its own replaces the sum: neither the parent's indent, the border nor the
  // margin is added.
  if (pvStyleLength(style, kPropLeftIndent, 0, state.fontSize, display, &length)) {
    state.leftIndent = length;
  } else {
    float margin = 0;
    pvStyleLength(style, kPropMarginLeft, float(availableWidth), state.fontSize, display, &margin);
    // Both border widths go in: a parent indent of 20, a border of 3 and a margin of 10 make 36.
    state.leftIndent = parent.leftIndent + b + margin;
  }
  float margin = 0;
  pvStyleLength(style, kPropMarginRight, float(availableWidth), state.fontSize, display, &margin);
  state.rightIndent = parent.rightIndent + margin + b;
}

}  // namespace

PVInt32 pvBorderWidth(const PVStyle& style, float fontSize, const PVDisplay& display) {
  const auto* borderStyle = valueOf<PVStyleBorderStyleValue>(style, kPropBorderStyle);
  if (!borderStyle || !borderStyle->HasBorder()) return 0;
  float width = kDefaultBorderWidth;
  pvStyleLength(style, kPropBorderWidth, 0, fontSize, display, &width);
  return std::max(PVInt32(std::lround(width)), 0);
}

bool pvStyleLength(const PVStyle& style, int id, float base, float fontSize, const PVDisplay& display, float* out) {
  const auto* length = valueOf<PVStyleLengthValue>(style, id);
  // An absent property leaves out untouched, so callers set their default in it beforehand.
  return length && toDeviceUnits(*length, base, fontSize, display, out);
}

void PVStyleState::InitRoot(PVDisplay& display) {
  *this = PVStyleState{};
  PVFontCache& fonts = display.GetFontMetrics();
  fontFamily = PVUInt16(fonts.GetDefaultFamilyIndex());
  fontSize = fonts.GetDefaultFontSize();
  decorations.Init();
  textColor = PVInt16(display.defaultTextColor);
  selectFont(*this, display);
}

// The order matters: the locks and changed are tested as inherited and updated only afterwards,
// and the font is selected once its family, size and style stand, before anything that needs the
// record's own ascent.
void PVStyleState::Compute(const PVStyleState& parent, const PVLayoutBox& record, PVInt32 availableWidth,
                           PVDisplay& display) {
  *this = parent;
  isBlock = record.IsBlock();
  const PVStyle& style = record.GetStyle();
  const bool marked = record.ShowsRevisionMark();
  const PVInt32 role = record.GetPresentationalRole();

  // A factor scales the parent's size: 0.8 of 12 gives 9.6. A length that is neither a factor nor
  // convertible here keeps the inherited size.
  if (const auto* size = valueOf<PVStyleLengthValue>(style, kPropFontSize)) {
    float points = 0;
    if (size->GetKind() == kLengthFactor)
      fontSize = parent.fontSize * size->GetNumber();
    else if (size->GetKind() <= kLengthPixels && PVLength{size->GetNumber(), size->GetKind()}.ToPoints(&points))
      fontSize = points;
  }
  if (const auto* family = valueOf<PVStyleFamilyValue>(style, kPropFontFamily); family && family->GetFamilyIndex() >= 0)
    fontFamily = PVUInt16(family->GetFamilyIndex());
  if (const PVInt32 variant = keywordOf(style, kPropFontVariant); variant >= 0) smallCaps = variant == 1;

  if (!decorationLock) applyDecorations(*this, style);
  // The lock tested above is the parent's, so a marked record with role 25 still applies its own
  // decorations and then holds them for its descendants. Weight and italic work the same way with
  // roles 2 and 1.
  decorationLock = role == 25 && (marked || parent.decorationLock) ? 1 : decorationLock;
  if (!weightLock)
    if (const PVInt32 weight = keywordOf(style, kPropFontWeight); weight >= 0)
      fontStyle = PVUInt16((fontStyle & ~0xF) | weightClass(weight, fontStyle & 0xF));
  weightLock = role == 2 && (marked || parent.weightLock) ? 1 : weightLock;
  if (!styleLock)
    if (const PVInt32 italic = keywordOf(style, kPropFontStyle); italic >= 0)
      fontStyle = PVUInt16(italic == 0 ? fontStyle & ~0x10 : fontStyle | 0x10);
  styleLock = role == 1 && (marked || parent.styleLock) ? 1 : styleLock;

  selectFont(*this, display);
  // Keyword 2 moves by two thirds of the parent's ascent, keyword 3 by two thirds of the record's
  // own, just set by selectFont: ascents of 9 and 6 give -6 and +4. Nested shifts add up.
  if (const PVInt32 align = keywordOf(style, kPropVerticalAlign); align == 2)
    baselineShift += 2 * -parent.ascent / 3;
  else if (align == 3)
    baselineShift += 2 * ascent / 3;

  if (isBlock) applyBordersAndIndents(*this, parent, record, style, availableWidth, display);

  const auto* color = valueOf<PVStyleColorValue>(style, kPropColor);
  // Below a record with a revision mark the styles' colours no longer count; the topmost marked
  // record's own still does, as changed is updated afterwards.
  if (!changed && color && color->GetColorIndex() != 0xFFFF) textColor = PVInt16(color->GetColorIndex());
  changed = marked || parent.changed;
  const auto* background = valueOf<PVStyleColorValue>(style, kPropBackgroundColor);
  if (isBlock)
    backgroundColor = -1;
  else if (background && background->GetColorIndex() != 0xFFFF)
    backgroundColor = PVInt16(background->GetColorIndex());

  if (const PVInt32 space = keywordOf(style, kPropWhiteSpace); space >= 0) whiteSpace = space;
  if (const PVInt32 list = keywordOf(style, kPropListStyleType); list >= 0) listStyleType = list;
  if (const PVInt32 align = keywordOf(style, kPropTextAlign); align >= 0 && align <= 3) {
    alignment = align;
  } else if (align == 4) {
    alignment = 5;
    alignmentChar = 0;
    alignmentOffset = PVUInt32(-1);
  }
  // Inherited as a device value: a child without its own text-indent does not work the percentage
  // or em out again.
  pvStyleLength(style, kPropTextIndent, float(availableWidth), fontSize, display, &textIndent);
}

PVStyleStateStack::PVStyleStateStack(PVDisplay& display) : states_(10) { states_[0].InitRoot(display); }

PVStyleState& PVStyleStateStack::Push(const PVLayoutBox& record, PVInt32 availableWidth, PVDisplay& display) {
  // Growing can move the entries, so a reference from Push, Top or At must not be used after a
  // later Push.
  if (top_ + 1 >= states_.size()) states_.resize(states_.size() + 10);
  ClearAboveTop();
  states_[top_ + 1].Compute(states_[top_], record, availableWidth, display);
  ++top_;
  highWater_ = std::max(highWater_, top_);
  return states_[top_];
}

void PVStyleStateStack::Reset() {
  top_ = 0;
  ClearAboveTop();
}

void PVStyleStateStack::ClearAboveTop() {
  // Three pushes and two pops leave top_ at 1 and highWater_ at 3, so entries 2 and 3 are cleared;
  // highWater_ then falls to top_, which spares the same work next time.
  for (std::size_t i = top_ + 1; i <= highWater_ && i < states_.size(); ++i) states_[i].decorations.Init();
  highWater_ = top_;
}
