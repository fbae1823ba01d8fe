#pragma once

#include "remote/ftp/pvftplistparser.h"

#include <set>

// The parser for every other server: lines end at CR, LF or CR LF and lose
// their trailing blanks; block totals are dropped; symbolic links are named
// by the text before " -> " and count as folders once the session found
// that they lead to one.
class PVFtpListParserUnix : public PVFtpListParser {
public:
  void SetListing(std::u16string_view text) override;
  bool CollectLinks(std::vector<std::u16string>& links) const override;
  void AddLinkedDirectory(std::u16string_view name) override;
  bool IsLink() const override;
  bool IsDirectory() const override;
  std::u16string GetName() const override;
  std::u16string GetLinkTarget() const override;

private:
  std::set<std::u16string, std::less<>> linkedDirectories_;
};
