/*
 * Walks the lines kept from a listing and makes each readable, acceptable one the current entry,
 * which the query methods then read. The variants fill the lines through Keep in SetListing, which
 * must come before the loop over Next. The current entry's name points into those stored lines, so
 * it is valid only until the next listing replaces them. The free functions split link fields,
 * check names and choose the variant.
 */
#include "remote/ftp/pvftplistparser.h"

#include "remote/ftp/pvftplistparsernt.h"
#include "remote/ftp/pvftplistparserunix.h"

bool PVFtpListParser::First() {
  cursor_ = 0;
  return !lines_.empty();
}

bool PVFtpListParser::Next() {
  while (cursor_ < lines_.size()) {
    const auto line = pvReadFtpListLine(lines_[cursor_++]);
    if (!line) continue;
    const PVFtpListLine previous = current_;
    current_ = *line;
    // IsSafeEntry reads current_ through the virtual GetName, so the candidate must be installed
    // first and the previous entry put back if it is refused.
    if (IsSafeEntry()) return true;
    current_ = previous;
  }
  return false;
}

bool PVFtpListParser::CollectLinks(std::vector<std::u16string>&) const { return false; }
void PVFtpListParser::AddLinkedDirectory(std::u16string_view) {}
bool PVFtpListParser::IsLink() const { return false; }
bool PVFtpListParser::IsDirectory() const { return current_.type == u'd'; }

bool PVFtpListParser::IsDotEntry() const { return current_.nameField == u"." || current_.nameField == u".."; }

std::u16string PVFtpListParser::LastPathPart() const {
  const std::u16string_view field = current_.nameField;
  const std::size_t slash = field.rfind(u'/');
  // "/pub/readme" gives "readme". A field ending in "/" gives an empty name, which the name check
  // refuses.
  return std::u16string(slash == std::u16string_view::npos ? field : field.substr(slash + 1));
}

std::u16string PVFtpListParser::GetName() const { return LastPathPart(); }

std::time_t PVFtpListParser::GetTime() const { return pvFtpListLineTime(current_, std::time(nullptr)); }

bool PVFtpListParser::IsSafeEntry() const { return !IsDotEntry() && pvIsSafeFtpListName(GetName()); }

std::u16string_view pvFtpLinkName(std::u16string_view nameField) {
  const std::size_t arrow = nameField.find(u"->");
  if (arrow == std::u16string_view::npos) return nameField;
  // Leaves out the blank before the arrow: in "docs -> /srv/docs" the arrow is at 5, so the first
  // 4 characters, "docs", remain.
  return nameField.substr(0, arrow == 0 ? 0 : arrow - 1);
}

std::u16string_view pvFtpLinkTarget(std::u16string_view nameField) {
  const std::size_t arrow = nameField.find(u"->");
  if (arrow == std::u16string_view::npos) return {};
  std::u16string_view target = nameField.substr(arrow + 2);
  if (!target.empty() && target.front() == u' ') target.remove_prefix(1);
  return target;
}

bool pvIsSafeFtpListName(std::u16string_view name) {
  if (name.empty() || name == u"." || name == u"..") return false;
  // The explicit length of 5 keeps the NUL in the set; without it the view would end just before
  // that character.
  return name.find_first_of(std::u16string_view(u"/\\\r\n\0", 5)) == std::u16string_view::npos;
}

std::unique_ptr<PVFtpListParser> pvMakeFtpListParser(int systReplyCode, std::u16string_view systReplyText) {
  if (systReplyCode / 100 == 2 && systReplyText.find(u"Windows_NT") != std::u16string_view::npos)
    return std::make_unique<PVFtpListParserNT>();
  return std::make_unique<PVFtpListParserUnix>();
}
