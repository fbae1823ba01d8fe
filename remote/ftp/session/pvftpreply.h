#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The pieces of an FTP control conversation that depend on nothing but text.

// A reply of class 2 succeeds, one of class 3 asks for more.
inline bool pvFtpSucceeded(int code) { return code / 100 == 2; }
inline bool pvFtpAsksForMore(int code) { return code / 100 == 3; }

// Whether the text read so far is one whole reply: at least two characters
// ending in CR LF, and either a one-line reply (no "-" after the code) or a
// multi-line one whose last line starts with the first line's code and a blank.
bool pvFtpReplyComplete(std::u16string_view reply);
// The decimal number a reply starts with; 0 when it starts with no digit.
int pvFtpReplyCode(std::u16string_view reply);

// The address and port of a PASV reply: the six numbers from the digits in
// front of its first ","; none when they are missing or one is above 255.
struct PVFtpPassiveAddress {
  std::uint8_t host[4];
  std::uint16_t port;
};
std::optional<PVFtpPassiveAddress> pvFtpParsePassiveReply(std::u16string_view reply);

// The text between the first and the last double quote of a PWD reply;
// empty when it has fewer than two.
std::u16string pvFtpQuotedDirectory(std::u16string_view reply);

// Whether an argument may go into a command line: no CR, LF or NUL that
// could end the line and start another command.
bool pvFtpSafeArgument(std::u16string_view argument);
// The line as the conversation shows it: the argument of PASS and ACCT
// (any case) replaced by "...".
std::u16string pvFtpMaskedCommand(std::u16string_view line);
