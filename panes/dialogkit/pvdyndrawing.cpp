/*
 * Parses the one-string form of a styled text and centres pictures for owner-drawn controls.
 * Parsing splits the string at semicolons, then reads four numbers and a face name from the second
 * part; drawing goes through the painter it is given.
 */
#include "panes/dialogkit/pvdyndrawing.h"

#include "panes/dialogkit/pvdynitem.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr std::size_t kMaxFaceLength = 31;

// The first and second non-empty parts of a ';' list.
void splitParts(std::u16string_view spec, std::u16string_view& first, std::u16string_view& second) {
  int found = 0;
  std::size_t start = 0;
  // Empty parts are skipped, so ";;Hello;255 700" gives "Hello" and "255 700". The search stops
  // after two parts.
  while (start <= spec.size() && found < 2) {
    std::size_t end = spec.find(u';', start);
    if (end == std::u16string_view::npos) end = spec.size();
    const std::u16string_view part = spec.substr(start, end - start);
    if (!part.empty()) (found++ == 0 ? first : second) = part;
    start = end + 1;
  }
}

}  // namespace

PVDynTextStyle pvParseDynTextStyle(const std::u16string& spec) {
  std::u16string_view shown, styling;
  splitParts(spec, shown, styling);
  PVDynTextStyle style;
  style.text = std::u16string(shown);
  if (styling.empty()) return style;
  // The numbers are plain ASCII; read them from a narrow copy.
  std::string narrow(styling.size(), ' ');
  // One character for one, so that the offset sscanf reports also fits the wide string.
  for (std::size_t i = 0; i < styling.size(); ++i) narrow[i] = styling[i] < 0x80 ? static_cast<char>(styling[i]) : '?';
  unsigned long colour = 0;
  int weight = 0, alignment = 0, size = 0, consumed = 0;
  // %n does not count in the result, so 4 means that the numbers were all read; with fewer, the
  // whole style keeps its defaults. The blank before %n skips spaces, so "255 700 2 10 Face"
  // leaves the offset at "Face".
  if (std::sscanf(narrow.c_str(), "%lu %d %d %d %n", &colour, &weight, &alignment, &size, &consumed) < 4) return style;
  style.colour = static_cast<PVUInt32>(colour);
  style.weight = weight;
  style.alignment = alignment;
  style.pointSize = size;
  style.face = std::u16string(styling.substr(static_cast<std::size_t>(consumed), kMaxFaceLength));
  return style;
}

void DrawBitmapCentred(PVDynPainter& painter, const PVDynDrawRecord& record, const PVDynPicture& picture) {
  painter.FillWhite(record.rect);
  if (!picture) return;
  auto centred = [](PVInt16 start, PVInt16 span, PVInt16 extent) {
    // A picture 40 wide in a span of 100 starting at 10 lands at 40; one 140 wide would land at
    // -10 and is moved to 0.
    const int at = start + (span - extent) / 2;
    return static_cast<PVInt16>(at < 0 ? 0 : at);
  };
  painter.DrawPicture(picture, centred(record.rect.left, record.rect.Width(), picture.width),
                      centred(record.rect.top, record.rect.Height(), picture.height));
}
