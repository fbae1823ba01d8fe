#pragma once

#include "cmdbars/pvtoolbarmanager.h"

#include <optional>
#include <string_view>

class wxBitmap;
class wxImage;

// A program's icon as a square cell of the size: the first of its icon
// names (pvProgramIconNames) that the icon theme has, or that names a
// picture file that can be read. None when none gives a picture.
std::optional<PVImageStrip> pvProgramIcon(std::u16string_view program, int size);

// The face of a button without an image: an empty frame.
wxBitmap pvBlankButtonFace(int size);

// A picture as a cell of the size (scaled when it has another), and back:
// the cell of a strip that begins at the column, as a bitmap.
PVImageStrip pvImageToCell(const wxImage& image, int size);
wxBitmap pvCellToBitmap(const PVImageStrip& strip, int left, int size);
