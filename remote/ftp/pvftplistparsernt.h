#pragma once

#include "remote/ftp/pvftplistparser.h"

// The parser for servers that answer SYST with "Windows_NT": lines end at
// CR LF; block totals ("total 3") are dropped. Reads UNIX and MS-DOS lines.
class PVFtpListParserNT : public PVFtpListParser {
public:
  void SetListing(std::u16string_view text) override;
};
