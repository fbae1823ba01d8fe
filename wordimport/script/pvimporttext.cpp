/*
 * Holds small conversions without state: trimming the marks from a range's text, turning points
 * into pixels and naming a metafile.
 */
#include "wordimport/script/pvimporttext.h"

#include "platform/text/pvcase.h"

#include <cstdint>

namespace {

constexpr char16_t kCarriageReturn = 13;
constexpr char16_t kCellMark = 7;
constexpr char16_t kFormFeed = 12;
constexpr char16_t kTab = 9;

}  // namespace

std::u16string pvCleanWordText(std::u16string_view text) {
  std::u16string out(text);
  const std::size_t size = out.size();
  // The longest ending is tested first. At most one final mark goes: text ending in two CRs keeps
  // one of them.
  if (size >= 2 && out[size - 2] == kCarriageReturn && out[size - 1] == kCellMark) {
    out.resize(size - 2);
  } else if (size == 1 && (out[0] == kCarriageReturn || out[0] == kFormFeed)) {
    out.clear();
  } else if (size == 2 && out[1] == kCarriageReturn) {
    out.resize(out[0] == kFormFeed ? 0 : 1);
  } else if (size > 2 && out[size - 1] == kCarriageReturn) {
    out.resize(size - 1);
  }
  // This runs after the trimming, so the final cell mark cannot turn into a trailing tab.
  for (char16_t& c : out)
    if (c == kCellMark) c = kTab;
  return out;
}

long pvPointsToPixels(long points, long pixelsPerInch) {
  // 10 points at 96 pixels per inch give 960 / 72 = 13, and -10 points give -13.
  const auto product = static_cast<std::int32_t>(static_cast<std::int64_t>(points) * pixelsPerInch);
  return product / 72;
}

std::u16string pvMetafileName(std::u16string_view name, std::u16string_view extension) {
  std::u16string out(name);
  const bool endsInBmp = name.size() >= 4 && name[name.size() - 4] == u'.' && pvEqualNoCase(name.substr(name.size() - 3), u"bmp");
  // "plot.BMP" with "wmf" becomes "plot.wmf", but ".bmp" alone has only four characters and
  // becomes ".bmp.wmf".
  if (name.size() >= 5 && endsInBmp) {
    out.replace(out.size() - 3, 3, extension);
    return out;
  }
  out += u'.';
  out += extension;
  return out;
}
