#pragma once

#include "forms/framework/catalogue/larkobjectdata.h"
#include "forms/framework/draw/larkdc.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVRegistry;

// The catalogue of the controls the class registry holds: every class key
// with a default value (its display name) and a "Control" subkey, read
// afresh each time; nothing it reads loads or runs code.

// The controls in the registry's order, each with its category as its image
// (6 without a server key, 7 with one); skip leaves out the controls whose
// ProgID it answers true for.
std::vector<CObjectData> LarkEnumerateControls(const PVRegistry& registry,
                                               const std::function<bool(std::u16string_view progId)>& skip = {});

// The embeddable classes (an "Insertable" subkey) that name an in-process
// server, in the registry's order, for the Insert Object dialog; none on a
// fresh system, which the dialog tells with message 63261.
std::vector<CObjectData> LarkEnumerateInsertables(const PVRegistry& registry);
inline constexpr PVUInt16 kLarkMsgNoInsertables = 63261;

// The short name of a control: its ProgID without a leading "Forms." and
// cut before its first remaining ".": Forms.TextBox.1 gives TextBox,
// Lib.Control.1 gives Lib; empty for an empty ProgID.
std::u16string LarkShortControlName(std::u16string_view progId);

// A ToolboxBitmap32 (or ToolboxBitmap) value "path,number": the path (a
// double-quoted path loses its quotes) and the number; none without a comma
// or a number.
struct LarkToolboxPictureRef {
  std::string path;
  int number = 0;
};
std::optional<LarkToolboxPictureRef> LarkParseToolboxValue(std::u16string_view value);

// The side of a toolbox picture.
inline constexpr PVInt32 kLarkToolboxTile = 16;
// The class's toolbox picture: the number-th (from 1) 16 x 16 tile, row by
// row, of the PNG, BMP, DIB or icon file its ToolboxBitmap32 (else
// ToolboxBitmap) value names, read by the checked picture readers; none
// for a value naming a file of another kind (a library is never opened),
// a missing file, or a tile outside the picture.
std::optional<LarkPixels> LarkLoadToolboxBitmap(std::u16string_view classIdText, const PVRegistry& registry);
