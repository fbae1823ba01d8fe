/*
 * Measures text and converts between pixels and dialog units, using base units cached in two
 * globals. The first call that needs them asks the installed meter or falls back to 6. Installing
 * a meter clears the caches, so the next call measures again.
 */
#include "panes/dialogkit/pvdynunits.h"

PVUInt16 gDynBaseUnitX = kDynUnmeasured;
PVUInt16 gDynBaseUnitY = kDynUnmeasured;

namespace {

constexpr PVUInt16 kUnitsWithoutFont = 6;

PVDynTextMeter* gMeter = nullptr;
PVInt16 gCharWidth = 0;  // 0 until measured

void measureBaseUnits() {
  // Testing X alone is enough, since both units are set together.
  if (gDynBaseUnitX != kDynUnmeasured) return;
  PVUInt16 x = 0, y = 0;
  // Zero is refused because the units serve as divisors below. The fallback is cached too, so a
  // meter that fails is not asked again until pvSetDynTextMeter is called.
  if (gMeter && gMeter->MeasureBaseUnits(x, y) && x > 0 && y > 0) {
    gDynBaseUnitX = x;
    gDynBaseUnitY = y;
    return;
  }
  gDynBaseUnitX = gDynBaseUnitY = kUnitsWithoutFont;
}

PVInt16 narrow(PVInt32 value) { return static_cast<PVInt16>(value); }

}  // namespace

void pvSetDynTextMeter(PVDynTextMeter* meter) {
  gMeter = meter;
  gDynBaseUnitX = gDynBaseUnitY = kDynUnmeasured;
  gCharWidth = 0;
}

PVInt16 GetDialogBaseUnitX() {
  measureBaseUnits();
  return static_cast<PVInt16>(gDynBaseUnitX);
}

PVInt16 GetDialogBaseUnitY() {
  measureBaseUnits();
  return static_cast<PVInt16>(gDynBaseUnitY);
}

// Multiplying first keeps precision, yet a round trip can lose pixels: with base unit 6, 10 pixels
// are 40 / 6 = 6 units, and 6 units are 36 / 4 = 9 pixels.
PVInt16 DynPixelsToUnitsX(PVInt32 pixels) { return narrow(pixels * 4 / GetDialogBaseUnitX()); }
PVInt16 DynPixelsToUnitsY(PVInt32 pixels) { return narrow(pixels * 8 / GetDialogBaseUnitY()); }
PVInt16 DynUnitsToPixelsX(PVInt32 units) { return narrow(units * GetDialogBaseUnitX() / 4); }
PVInt16 DynUnitsToPixelsY(PVInt32 units) { return narrow(units * GetDialogBaseUnitY() / 8); }

PVDynSize MeasureDynTextOnDesktop(std::u16string_view text) {
  if (gMeter) return gMeter->MeasureText(text);
  return {narrow(static_cast<PVInt32>(text.size()) * GetDialogBaseUnitX()), GetDialogBaseUnitY()};
}

PVInt16 MeasureDynTextWidth(std::u16string_view text) { return MeasureDynTextOnDesktop(text).cx; }

PVInt16 DynCharsWidth(PVInt32 n) {
  // A width that comes out as 0 counts as unmeasured and is measured again on the next call.
  if (gCharWidth == 0) gCharWidth = narrow(MeasureDynTextWidth(u"nnnnnnnn") / 8);
  return narrow(n * gCharWidth);
}

// Id 5 gives 15 x 100 - 1 = 1499, just below the group's child 0 at 1500. From id 646 on the
// result wraps at 16 bits.
PVUInt16 DynLabelId(PVUInt16 id) { return static_cast<PVUInt16>((id + 10) * 100 - 1); }

PVUInt16 DynChildId(PVUInt16 groupId, PVInt32 index) { return static_cast<PVUInt16>((groupId + 10) * 100 + index); }

std::u16string GetShellDlgFontName() { return u"MS Shell Dlg"; }
