/*
 * Computes page geometry in whole printer pixels and builds the header and footer texts of a print
 * job. The times are formatted once into a PVPrintTimes, which the token expansion then reads for
 * each page number it is given.
 */
#include "layout/display/pvprintpages.h"

#include "base/urls/pvpath.h"
#include "platform/text/pvutf.h"

#include <sys/stat.h>

#include <ctime>

namespace {

std::u16string FormatTime(const std::tm& moment, const char* format) {
  char buffer[80];
  // strftime returns 0 when the result does not fit the buffer, which gives an empty string here.
  const std::size_t length = std::strftime(buffer, sizeof buffer, format, &moment);
  return pvFromUtf8(std::string_view(buffer, length));
}

constexpr char kLongDate[] = "%A, %e %B %Y";
constexpr char kTimeOfDay[] = "%X";

std::u16string_view FileNamePart(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"/\\");
  return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

PVPageGeometry pvComputePageGeometry(int printerDpiX, int printerDpiY, int screenDpiX, int screenDpiY,
                                     int pageWidth, int pageHeight) {
  PVPageGeometry geometry;
  // Integer division drops the fraction: 600 over 96 dpi gives 6. A printer coarser than the
  // screen would give 0, so the scale falls back to 1.
  geometry.xScale = screenDpiX > 0 && printerDpiX / screenDpiX > 0 ? printerDpiX / screenDpiX : 1;
  geometry.yScale = screenDpiY > 0 && printerDpiY / screenDpiY > 0 ? printerDpiY / screenDpiY : 1;
  // Multiplying before dividing keeps the tenths: 600 dpi gives 240 here and 540 for the
  // horizontal margin.
  geometry.verticalMargin = printerDpiY * 4 / 10;
  geometry.horizontalMargin = printerDpiX * 9 / 10;
  geometry.bodyHeight = pageHeight - 2 * geometry.verticalMargin;
  geometry.bodyWidth = pageWidth - 2 * geometry.horizontalMargin;
  return geometry;
}

int pvHeaderReserve(bool hasText, int yScale, int fontLineHeight) {
  return hasText ? 32 * yScale + fontLineHeight : 0;
}

PVPrintTimes pvComputePrintTimes(std::u16string_view path) {
  PVPrintTimes times;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local)) {
    times.date = FormatTime(local, kLongDate);
    times.time = FormatTime(local, kTimeOfDay);
  }
  struct stat info {};
  std::tm changed{};
  // The checks run in order, so info is read only after stat has filled it; if one fails, modified
  // stays empty.
  if (!path.empty() && stat(pvNativePath(path).c_str(), &info) == 0 && localtime_r(&info.st_mtime, &changed)) {
    times.modified = FormatTime(changed, kLongDate) + u" " + FormatTime(changed, kTimeOfDay);
  }
  return times;
}

std::u16string pvExpandHeaderText(std::u16string_view format, int page, std::u16string_view path,
                                  const PVPrintTimes& times) {
  const std::string digits = std::to_string(page);
  const std::u16string pageText(digits.begin(), digits.end());
  // The values are views into pageText, path and times, which all outlive the table.
  const struct {
    std::u16string_view token;
    std::u16string_view value;
  } tokens[] = {
      {u"&[Date]", times.date}, {u"&[Time]", times.time},   {u"&[File]", FileNamePart(path)},
      {u"&[Path]", path},       {u"&[Page]", pageText},     {u"&[Modified]", times.modified},
  };
  std::u16string out;
  // Only the format is scanned, so a token that appears inside an inserted path is copied as plain
  // text.
  for (std::size_t at = 0; at < format.size();) {
    bool replaced = false;
    for (const auto& entry : tokens) {
      if (format.substr(at, entry.token.size()) != entry.token) continue;
      out += entry.value;
      at += entry.token.size();
      replaced = true;
      break;
    }
    if (!replaced) out += format[at++];
  }
  return out;
}

int pvHeaderPartX(int alignment, int pageWidth, int textWidth) {
  if (alignment == 0) return 0;
  // With a page of 1000 and a text of 300, the centred part starts at 350 and the right one at
  // 700.
  const int rest = pageWidth - textWidth;
  return alignment == 1 ? rest / 2 : rest;
}
