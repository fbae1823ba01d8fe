#pragma once

#include "remote/ftp/pvftplistline.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The parser of the text a server sends in answer to LIST. It holds one
// listing at a time: SetListing, then a loop while Next returns true, each
// query reading the line Next returned last. The two variants differ in how
// they cut the text into lines and in symbolic links.
//
// Only lines that read as entries, and whose names are safe to use as the
// name of a file in a folder, are handed out: lines that cannot be read, and
// names that are empty, "." or "..", or hold "\", NUL, CR or LF, are passed over.
class PVFtpListParser {
public:
  virtual ~PVFtpListParser() = default;

  // Replaces the content with a new listing; the cursor is on its first line.
  virtual void SetListing(std::u16string_view text) = 0;
  // Rewinds to the first line; true when there is one.
  bool First();
  // The next entry line becomes the current one; false at the end (the current line stays).
  bool Next();
  // True when the last listing had text of which no line could be read:
  // not an empty folder, but a listing this parser does not understand.
  bool IsUnreadable() const { return unreadable_; }

  // Appends the names of the listing's symbolic links; true when it appended one.
  virtual bool CollectLinks(std::vector<std::u16string>& links) const;
  // Records that the link of that name leads to a folder.
  virtual void AddLinkedDirectory(std::u16string_view name);

  virtual bool IsLink() const;
  virtual bool IsDirectory() const;
  bool IsDotEntry() const;
  virtual std::u16string GetName() const;
  // What a symbolic link's line says it points to; empty for other entries
  // and for listings that do not say.
  virtual std::u16string GetLinkTarget() const { return {}; }
  std::int64_t GetSize() const { return current_.size; }
  // Seconds since 1970 of the entry's local date and time (see pvFtpListLineTime).
  std::time_t GetTime() const;

protected:
  // Keeps the lines, dropping those that `drop` answers true for; the
  // listing is empty when the first kept line is not an entry line.
  template <class Drop>
  void Keep(std::vector<std::u16string> lines, Drop drop);
  const PVFtpListLine& Current() const { return current_; }
  const std::vector<std::u16string>& Lines() const { return lines_; }
  // The name after the last "/" of the name field.
  std::u16string LastPathPart() const;

private:
  bool IsSafeEntry() const;

  std::vector<std::u16string> lines_;
  std::size_t cursor_ = 0;
  PVFtpListLine current_;
  bool unreadable_ = false;
};

// The name a symbolic link's name field gives: the text before " -> ", or the whole field.
std::u16string_view pvFtpLinkName(std::u16string_view nameField);
// The text after " -> ", empty without it.
std::u16string_view pvFtpLinkTarget(std::u16string_view nameField);
// Whether a name read from a listing may be handed out as an entry's name.
bool pvIsSafeFtpListName(std::u16string_view name);

// The parser for a server, chosen from its answer to SYST: the Windows NT
// variant for a reply of class 2 that names "Windows_NT", else the UNIX variant.
std::unique_ptr<PVFtpListParser> pvMakeFtpListParser(int systReplyCode, std::u16string_view systReplyText);

template <class Drop>
void PVFtpListParser::Keep(std::vector<std::u16string> lines, Drop drop) {
  lines_.clear();
  cursor_ = 0;
  current_ = {};
  bool sawText = false;
  for (auto& line : lines) {
    if (drop(line)) continue;
    if (line.find_first_not_of(u" \t") != std::u16string::npos) sawText = true;
    lines_.push_back(std::move(line));
  }
  if (!lines_.empty() && !pvReadFtpListLine(lines_.front())) lines_.clear();
  std::size_t readable = 0;
  for (const auto& line : lines_)
    if (pvReadFtpListLine(line)) ++readable;
  unreadable_ = sawText && readable == 0;
}
