#pragma once

#include <optional>
#include <string>
#include <string_view>

// The character set of FTP commands, replies and listings: the one of the
// user's locale (UTF-8 on Debian).
class PVFtpCodec {
public:
  PVFtpCodec();
  // None when the text holds a character the set cannot carry.
  std::optional<std::string> Encode(std::u16string_view text) const;
  // Bytes the set cannot read become U+FFFD.
  std::u16string Decode(std::string_view bytes) const;

private:
  std::string codeset_;
  bool utf8_ = true;
};
