/*
 * Reads and checks the text of an FTP control conversation without touching a socket or any state.
 * The session asks after each line whether the reply is whole and then takes its code; the other
 * functions pick addresses and directories out of replies and vet or mask commands.
 */
#include "remote/ftp/session/pvftpreply.h"

#include "platform/text/pvcase.h"

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool endsWithLineBreak(std::u16string_view text) { return text.size() >= 2 && text.substr(text.size() - 2) == u"\r\n"; }

}  // namespace

bool pvFtpReplyComplete(std::u16string_view reply) {
  if (reply.size() < 2 || !endsWithLineBreak(reply)) return false;
  // The fourth character decides: "226 Done" is whole, "226-Files" waits for a line starting "226
  // ".
  if (reply.size() <= 3 || reply[3] != u'-') return true;
  std::u16string lastLine = u"\r\n";
  lastLine += reply.substr(0, 3);
  lastLine += u' ';
  return reply.find(lastLine) != std::u16string_view::npos;
}

int pvFtpReplyCode(std::u16string_view reply) {
  int code = 0;
  // The bound on code keeps a long run of digits from overflowing the int.
  for (std::size_t i = 0; i < reply.size() && isDigit(reply[i]) && code < 100000; ++i) code = code * 10 + (reply[i] - u'0');
  return code;
}

std::optional<PVFtpPassiveAddress> pvFtpParsePassiveReply(std::u16string_view reply) {
  std::size_t at = reply.find(u',');
  if (at == std::u16string_view::npos) return std::nullopt;
  while (at > 0 && isDigit(reply[at - 1])) --at;
  int numbers[6];
  for (int n = 0; n < 6; ++n) {
    if (n > 0) {
      if (at >= reply.size() || reply[at] != u',') return std::nullopt;
      ++at;
    }
    if (at >= reply.size() || !isDigit(reply[at])) return std::nullopt;
    int value = 0;
    while (at < reply.size() && isDigit(reply[at]) && value <= 255) value = value * 10 + (reply[at++] - u'0');
    // Reading stops as soon as the value passes 255, so "999999" ends at 999 and is refused
    // without overflow.
    if (value > 255) return std::nullopt;
    numbers[n] = value;
  }
  PVFtpPassiveAddress address{};
  for (int n = 0; n < 4; ++n) address.host[n] = static_cast<std::uint8_t>(numbers[n]);
  // The port comes high byte first: 4,1 means 4 * 256 + 1 = 1025.
  address.port = static_cast<std::uint16_t>(numbers[4] * 256 + numbers[5]);
  return address;
}

std::u16string pvFtpQuotedDirectory(std::u16string_view reply) {
  const std::size_t first = reply.find(u'"');
  const std::size_t last = reply.rfind(u'"');
  // Equal positions mean a single quote, which encloses nothing.
  if (first == std::u16string_view::npos || last == first) return {};
  return std::u16string(reply.substr(first + 1, last - first - 1));
}

bool pvFtpSafeArgument(std::u16string_view argument) {
  // The length is given because a view made from the bare literal would stop at the NUL and not
  // test for it.
  return argument.find_first_of(std::u16string_view(u"\r\n\0", 3)) == std::u16string_view::npos;
}

std::u16string pvFtpMaskedCommand(std::u16string_view line) {
  const std::u16string_view verb = line.substr(0, 4);
  if (pvEqualNoCase(verb, u"PASS") || pvEqualNoCase(verb, u"ACCT")) return std::u16string(verb) + u" ... \r\n";
  return std::u16string(line);
}
