#pragma once

#include "base/core/pvtypes.h"
#include "panes/dialogkit/pvdyngeometry.h"

#include <string>
#include <string_view>

// The base units of the kit's dialog font: the average character width and
// the character height in pixels. 0xFFFF until measured.
extern PVUInt16 gDynBaseUnitX;
extern PVUInt16 gDynBaseUnitY;

inline constexpr PVUInt16 kDynUnmeasured = 0xFFFF;

// What measures the kit font; the window layer installs one. Without one
// the units are 6 and a text is as wide as its characters times the base
// unit X and as high as the base unit Y.
class PVDynTextMeter {
public:
  virtual ~PVDynTextMeter() = default;
  // The base units of a dialog in the kit font; false when nothing could be measured.
  virtual bool MeasureBaseUnits(PVUInt16& x, PVUInt16& y) = 0;
  virtual PVDynSize MeasureText(std::u16string_view text) = 0;
};

// Installs the meter (not owned; null for none) and forgets the units and
// the cached character width, so that they are measured again.
void pvSetDynTextMeter(PVDynTextMeter* meter);

// The base units, measured once (6 when nothing can be measured).
PVInt16 GetDialogBaseUnitX();
PVInt16 GetDialogBaseUnitY();

// Pixels to dialog units and back (integer division toward zero, 16-bit results).
PVInt16 DynPixelsToUnitsX(PVInt32 pixels);
PVInt16 DynPixelsToUnitsY(PVInt32 pixels);
PVInt16 DynUnitsToPixelsX(PVInt32 units);
PVInt16 DynUnitsToPixelsY(PVInt32 units);

// The size of a text in the kit font, measured on the desktop.
PVDynSize MeasureDynTextOnDesktop(std::u16string_view text);
PVInt16 MeasureDynTextWidth(std::u16string_view text);
// n times the width of "nnnnnnnn" / 8, the per-character width measured once.
PVInt16 DynCharsWidth(PVInt32 n);

// The control id of an item's label: ((id + 10) x 100 - 1) as 16 bits.
PVUInt16 DynLabelId(PVUInt16 id);
// The control id of the child `index` of a group: (group + 10) x 100 + index.
PVUInt16 DynChildId(PVUInt16 groupId, PVInt32 index);

// The kit font: 8 points of the dialog face.
inline constexpr int kDynDialogFontSize = 8;
std::u16string GetShellDlgFontName();
inline int GetDynDialogFontSize() { return kDynDialogFontSize; }
