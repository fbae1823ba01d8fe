/*
 * Joins text lines, shortens paths and splits lists without shared state; only pvSplitList changes
 * the text it is given.
 */
#include "engine/host/pvengineutils.h"

std::u16string pvJoinLines(const PVWChar* const* lines) {
  std::u16string joined;
  for (const PVWChar* const* line = lines; line && *line; ++line) {
    if (line != lines) joined += u'\n';
    joined += *line;
  }
  return joined;
}

namespace {

// The last `count` characters, from their first backslash when they hold one.
std::u16string_view tailFrom(std::u16string_view path, std::size_t count) {
  std::u16string_view tail = path.substr(path.size() - std::min(count, path.size()));
  const std::size_t slash = tail.find(u'\\');
  return slash == std::u16string_view::npos ? tail : tail.substr(slash);
}

}  // namespace

std::u16string pvShortenPathForDisplay(std::u16string_view path, std::size_t maxLength) {
  if (path.size() <= maxLength) return std::u16string(path);
  const bool hasDrive = path.size() >= 3 && path[1] == u':';
  // Room for the drive part and the dots. With maxLength 20, "C:\Projects\Manuals\guide.xml" has a
  // 14-character tail, "uals\guide.xml", which is cut to "\guide.xml" and gives
  // "C:\...\guide.xml".
  const std::size_t reserved = hasDrive ? 6 : 3;
  const std::size_t tailLength = maxLength > reserved ? maxLength - reserved : 0;
  std::u16string shortened = hasDrive ? std::u16string(path.substr(0, 3)) : std::u16string();
  shortened += u"...";
  shortened += tailFrom(path, tailLength);
  return shortened;
}

void pvSplitList(std::array<PVWChar*, kSplitListSlots>& slots, PVWChar* text, PVWChar separator) {
  slots.fill(nullptr);
  if (!text || !*text) return;
  std::size_t used = 0;
  // The slots point into the caller's buffer, so it must outlive them. Splitting "a;b;" at ';'
  // gives "a", "b" and an empty piece, since a closing separator starts one more.
  for (PVWChar* piece = text; piece && used < kSplitListSlots - 1;) {
    slots[used++] = piece;
    PVWChar* at = piece;
    while (*at && *at != separator) ++at;
    if (!*at) break;
    *at = 0;
    piece = at + 1;
  }
}
