#include "platform/ui/pvpromptdialog.h"

namespace pvprompt {

namespace {

void wrap(std::u16string_view line, std::size_t width, std::vector<std::u16string>& lines) {
  while (line.size() > width) {
    // A blank just past the width still ends a line of the full width; a
    // word longer than the width ends at the blank after it.
    std::size_t blank = line.rfind(u' ', width);
    if (blank == std::u16string_view::npos) blank = line.find(u' ', width);
    if (blank == std::u16string_view::npos) break;
    lines.emplace_back(line.substr(0, blank));
    line.remove_prefix(blank + 1);
  }
  lines.emplace_back(line);
}

}  // namespace

std::vector<std::u16string> Lines(std::u16string_view message, int width) {
  const std::size_t columns = static_cast<std::size_t>(Width(width));
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= message.size(); ++i) {
    if (i < message.size() && message[i] != u'\r' && message[i] != u'\n') continue;
    wrap(message.substr(start, i - start), columns, lines);
    if (i + 1 < message.size() && message[i] == u'\r' && message[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  return lines;
}

}  // namespace pvprompt
