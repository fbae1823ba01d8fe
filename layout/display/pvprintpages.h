#pragma once

#include <string>
#include <string_view>

// The arithmetic of printing a display: the page geometry from the printer's
// and the screen's resolutions, the room that headers and footers take, and
// the header and footer texts with their tokens.

struct PVPageGeometry {
  int xScale = 1, yScale = 1;  // printer pixels per screen pixel
  int verticalMargin = 0, horizontalMargin = 0;
  int bodyWidth = 0, bodyHeight = 0;
};

// Scales are whole printer-per-screen ratios (1 when a resolution is 0);
// margins 0.4 inch top and bottom and 0.9 inch left and right.
PVPageGeometry pvComputePageGeometry(int printerDpiX, int printerDpiY, int screenDpiX, int screenDpiY,
                                     int pageWidth, int pageHeight);

// The room a header or footer line takes (0 when none of its three parts has text).
int pvHeaderReserve(bool hasText, int yScale, int fontLineHeight);

// The texts of one print job, taken when printing is prepared.
struct PVPrintTimes {
  std::u16string date;      // the long date, in the user's locale
  std::u16string time;
  std::u16string modified;  // the file's last change, date and time; empty when unknown
};
PVPrintTimes pvComputePrintTimes(std::u16string_view path);

// The format with "&[Date]", "&[Time]", "&[File]", "&[Path]", "&[Page]" and
// "&[Modified]" replaced (exact case); anything else is copied.
std::u16string pvExpandHeaderText(std::u16string_view format, int page, std::u16string_view path,
                                  const PVPrintTimes& times);

// The x of a header part of the width: 0 left, centred, or at the right.
int pvHeaderPartX(int alignment, int pageWidth, int textWidth);
