/*
 * Reads listings whose symbolic links need a second look. After SetListing, the caller can take
 * the link names from CollectLinks, find out which lead to folders and report those through
 * AddLinkedDirectory; from then on IsDirectory answers true for them.
 */
#include "remote/ftp/pvftplistparserunix.h"

#include "remote/ftp/pvftplisttext.h"

void PVFtpListParserUnix::SetListing(std::u16string_view text) {
  // Names recorded for the previous listing must go, or a link of the same name in the new one
  // would count as a folder.
  linkedDirectories_.clear();
  Keep(pvSplitFtpListAtAnyLineEnd(text), pvIsFtpListTotalLine);
}

bool PVFtpListParserUnix::CollectLinks(std::vector<std::u16string>& links) const {
  const std::size_t before = links.size();
  // Reads the stored lines afresh, so neither the cursor nor the current entry moves.
  for (const auto& text : Lines()) {
    const auto line = pvReadFtpListLine(text);
    if (!line || line->type != u'l') continue;
    const std::u16string_view name = pvFtpLinkName(line->nameField);
    if (pvIsSafeFtpListName(name)) links.emplace_back(name);
  }
  return links.size() > before;
}

void PVFtpListParserUnix::AddLinkedDirectory(std::u16string_view name) { linkedDirectories_.emplace(name); }

bool PVFtpListParserUnix::IsLink() const { return Current().type == u'l'; }

bool PVFtpListParserUnix::IsDirectory() const {
  if (Current().type == u'd') return true;
  // The lookup uses the link name without its target, so AddLinkedDirectory must be given the name
  // just as CollectLinks returned it.
  return IsLink() && linkedDirectories_.count(pvFtpLinkName(Current().nameField)) != 0;
}

std::u16string PVFtpListParserUnix::GetName() const {
  return IsLink() ? std::u16string(pvFtpLinkName(Current().nameField)) : LastPathPart();
}

std::u16string PVFtpListParserUnix::GetLinkTarget() const {
  return IsLink() ? std::u16string(pvFtpLinkTarget(Current().nameField)) : std::u16string();
}
