/*
 * Cuts listing text into lines, either at CR LF alone or at any line end, and recognises block
 * totals. Both splitters keep empty lines and a last line without an ending, but add no empty line
 * after a final line end.
 */
#include "remote/ftp/pvftplisttext.h"

#include "platform/text/pvcase.h"

std::vector<std::u16string> pvSplitFtpListAtCrLf(std::u16string_view text) {
  std::vector<std::u16string> lines;
  while (!text.empty()) {
    // A lone CR or LF does not end a line here; it stays in the text, and a name that holds one is
    // refused later by pvIsSafeFtpListName.
    const std::size_t end = text.find(u"\r\n");
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::u16string_view::npos ? text.size() : end + 2);
  }
  return lines;
}

std::vector<std::u16string> pvSplitFtpListAtAnyLineEnd(std::u16string_view text) {
  std::vector<std::u16string> lines;
  while (!text.empty()) {
    std::size_t end = text.find_first_of(u"\r\n");
    std::u16string_view line = text.substr(0, end);
    if (end == std::u16string_view::npos)
      end = text.size();
    else if (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
      end += 2;
    else
      ++end;
    // The line was taken before end moved past its line ending, so only blanks and tabs are left
    // to trim; a line of nothing else becomes empty.
    const std::size_t last = line.find_last_not_of(u" \t");
    lines.emplace_back(line.substr(0, last == std::u16string_view::npos ? 0 : last + 1));
    text.remove_prefix(end);
  }
  return lines;
}

bool pvIsFtpListTotalLine(std::u16string_view line) { return pvEqualNoCase(line.substr(0, 5), u"total"); }
