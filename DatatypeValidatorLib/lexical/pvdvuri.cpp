/*
 * Splits a URI reference into its parts and checks each by its own character rules, throwing at
 * the first one broken. The constructor trims the text and cuts off scheme, authority and the rest
 * from left to right, handing each piece to a setter that checks it before storing it. Host, port
 * and user information depend on each other: the host has to be set first, since clearing it
 * clears the other two and user information is refused without it.
 */
#include "DatatypeValidatorLib/lexical/pvdvuri.h"

#include "DatatypeValidatorLib/pvdvmessagetext.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"

#include <algorithm>

namespace {

constexpr PVUInt16 kEmptyReference = 31057;
constexpr PVUInt16 kBadEscape = 31060;
constexpr PVUInt16 kCharacterToEscape = 31061;
constexpr PVUInt16 kBadScheme = 31063;
constexpr PVUInt16 kBadHost = 31064;
constexpr PVUInt16 kUserinfoWithoutHost = 31065;
constexpr PVUInt16 kPortOutOfRange = 31067;
constexpr PVUInt16 kEmptyPort = 31073;
constexpr PVUInt16 kBlankPort = 31074;
constexpr PVUInt16 kPortNotANumber = 31075;

// Thrown by pointer; the catcher has to delete it.
[[noreturn]] void Refuse(PVUInt16 message) { throw new InvalidDatatypeValueException(pvDvMessage(message)); }

bool IsAlpha(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsAlphanumeric(char16_t c) { return IsAlpha(c) || IsDigit(c); }
bool IsHexDigit(char16_t c) { return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
bool IsOneOf(char16_t c, std::u16string_view set) { return set.find(c) != std::u16string_view::npos; }
// Neither this set nor the unreserved one holds "%" or "#": "%" is handled by CheckEscapedText,
// and a second "#" in a reference is therefore refused.
bool IsReserved(char16_t c) { return IsOneOf(c, u";/?:@&=+$,[]"); }
// Characters beyond ASCII are those of internationalized references, which
// stand for their escaped UTF-8 octets.
bool IsUnreserved(char16_t c) { return IsAlphanumeric(c) || IsOneOf(c, u"-_.!~*'()") || c >= 0x80; }
bool IsWhiteSpace(char16_t c) { return c == 9 || c == 10 || c == 13 || c == 32; }

std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Checks the characters of a part: those the part allows, and "%" with two
// hexadecimal digits.
template <class Allowed>
void CheckEscapedText(std::u16string_view text, Allowed allowed) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'%') {
      // Both digits must lie inside the text: "%41" passes with i + 2 = 2 below the size 3, while
      // "%4" is refused.
      if (i + 2 >= text.size() || !IsHexDigit(text[i + 1]) || !IsHexDigit(text[i + 2])) Refuse(kBadEscape);
      // Skips the two digits; the loop's own step moves past the last of them.
      i += 2;
    } else if (!allowed(text[i])) {
      Refuse(kCharacterToEscape);
    }
  }
}

void CheckUriCharacters(std::u16string_view text) {
  CheckEscapedText(text, [](char16_t c) { return IsReserved(c) || IsUnreserved(c); });
}

// Needs a host that is not empty, because front() is read at once; SetHost has returned before
// this for a blank one. Refusing a leading point also makes host[i - 1] valid below. A closing
// point is allowed, but "a..b" and "a.-b" are not, as a point needs an alphanumeric on each side
// that exists.
bool IsHostName(std::u16string_view host) {
  if (host.front() == u'.') return false;
  for (std::size_t i = 0; i < host.size(); ++i) {
    const char16_t c = host[i];
    if (c == u'.') {
      if (!IsAlphanumeric(host[i - 1])) return false;
      if (i + 1 < host.size() && !IsAlphanumeric(host[i + 1])) return false;
    } else if (!IsAlphanumeric(c) && c != u'-') {
      return false;
    }
  }
  return true;
}

// Digits and three points, each point between two digits; the numbers are
// not range-checked.
bool IsIPv4Address(std::u16string_view host) {
  int points = 0;
  for (std::size_t i = 0; i < host.size(); ++i) {
    if (host[i] == u'.') {
      if (i == 0 || i + 1 == host.size() || !IsDigit(host[i - 1]) || !IsDigit(host[i + 1])) return false;
      ++points;
    } else if (!IsDigit(host[i])) {
      return false;
    }
  }
  return points == 3;
}

// "[", hexadecimal digits with at least one ":" (and "." for an IPv4 tail), "]".
bool IsIPv6Reference(std::u16string_view host) {
  // The shortest form that fits is "[::]", four characters. Beyond that only the character set and
  // one colon are required; the number and length of the groups are not examined.
  if (host.size() < 4 || host.front() != u'[' || host.back() != u']') return false;
  const std::u16string_view address = host.substr(1, host.size() - 2);
  if (address.find(u':') == std::u16string_view::npos) return false;
  for (const char16_t c : address)
    if (!IsHexDigit(c) && c != u':' && c != u'.') return false;
  return true;
}

// Accepts surrounding white space and one sign, so " +80 " gives 80. The range is left to SetPort.
int ReadPort(std::u16string_view text) {
  if (text.empty()) Refuse(kEmptyPort);
  text = Trimmed(text);
  if (text.empty()) Refuse(kBlankPort);
  bool negative = false;
  if (text.front() == u'+' || text.front() == u'-') {
    negative = text.front() == u'-';
    text.remove_prefix(1);
  }
  if (text.empty()) Refuse(kPortNotANumber);
  long value = 0;
  for (const char16_t c : text) {
    // The cap keeps the sum from overflowing however many digits follow: it never exceeds 100000 *
    // 10 + 9, and a capped value stays above 65535, so SetPort still refuses it.
    if (!IsDigit(c)) Refuse(kPortNotANumber);
    // Past the largest port every value is refused alike.
    value = std::min(value * 10 + (c - u'0'), 100000L);
  }
  return int(negative ? -value : value);
}

}  // namespace

PVDvUri::PVDvUri(std::u16string_view text) {
  const std::u16string_view uri = Trimmed(text);
  if (uri.empty()) Refuse(kEmptyReference);
  std::size_t at = 0;
  const std::size_t colon = uri.find(u':');
  // The colon ends a scheme only if no "/", "?" or "#" comes before it. In "a/b:c" the colon is at
  // 3 but schemeEnd is 1, so the whole text goes to SetPath.
  const std::size_t schemeEnd = uri.find_first_of(u":/?#");
  // One letter before the colon is a drive, not a scheme.
  if (colon != std::u16string_view::npos && colon >= 2 && schemeEnd == colon) {
    SetScheme(uri.substr(0, colon));
    at = colon + 1;
  }
  if (uri.substr(at).starts_with(u"//")) {
    at += 2;
    const std::size_t end = std::min(uri.find_first_of(u"/?#", at), uri.size());
    const std::u16string_view authority = uri.substr(at, end - at);
    if (authority.empty())
      SetHost(std::nullopt);
    else
      ParseAuthority(authority);
    at = end;
  }
  if (at < uri.size()) SetPath(uri.substr(at));
}

void PVDvUri::ParseAuthority(std::u16string_view authority) {
  std::optional<std::u16string_view> userinfo;
  const std::size_t atSign = authority.find(u'@');
  // Removed before the port is looked for, since user information may contain colons itself.
  if (atSign != std::u16string_view::npos) {
    userinfo = authority.substr(0, atSign);
    authority.remove_prefix(atSign + 1);
  }
  // The colons of an IPv6 reference are not the port's.
  const std::size_t colon = authority.find(u':', authority.starts_with(u'[') ? authority.find(u']') : 0);
  // For "[::1]:80" the search starts at the bracket at 4 and finds the colon at 5, so the host is
  // "[::1]" and the port 80. Without a closing bracket no colon is found, and the whole text goes
  // to the host check.
  const std::u16string_view host = authority.substr(0, colon);
  // Stays -1 when the host is empty or nothing follows the colon, so "a:" is a host without a
  // port.
  int port = -1;
  if (!host.empty() && colon != std::u16string_view::npos && colon + 1 < authority.size())
    port = ReadPort(authority.substr(colon + 1));
  // The host goes first: SetUserinfo looks at host_, and an empty host here makes it refuse any
  // "@" part.
  SetHost(host);
  SetPort(port);
  SetUserinfo(userinfo);
}

void PVDvUri::SetScheme(std::u16string_view scheme) {
  if (scheme.empty() || !IsAlpha(scheme.front())) Refuse(kBadScheme);
  for (const char16_t c : scheme.substr(1))
    if (!IsAlphanumeric(c) && !IsOneOf(c, u"+-.")) Refuse(kBadScheme);
  scheme_ = std::u16string(scheme);
}

void PVDvUri::SetHost(std::optional<std::u16string_view> host) {
  // Trimming serves only the test for blankness; a host with blanks around other characters keeps
  // them and is refused below.
  if (!host || Trimmed(*host).empty()) {
    host_.reset();
    userinfo_.reset();
    port_ = -1;
    return;
  }
  if (!IsIPv4Address(*host) && !IsHostName(*host) && !IsIPv6Reference(*host)) Refuse(kBadHost);
  host_ = std::u16string(*host);
}

void PVDvUri::SetPort(int port) {
  if (port < -1 || port > 65535) Refuse(kPortOutOfRange);
  port_ = port;
}

void PVDvUri::SetUserinfo(std::optional<std::u16string_view> userinfo) {
  if (!userinfo) {
    userinfo_.reset();
    return;
  }
  if (!host_) Refuse(kUserinfoWithoutHost);
  CheckEscapedText(*userinfo, [](char16_t c) { return IsUnreserved(c) || IsOneOf(c, u";:&=+$,"); });
  userinfo_ = std::u16string(*userinfo);
}

void PVDvUri::SetPath(std::u16string_view text) {
  // Whichever of "?" and "#" comes first ends the path, so in "a#b?c" the question mark belongs to
  // the fragment.
  const std::size_t pathEnd = std::min(text.find_first_of(u"?#"), text.size());
  const std::u16string_view path = text.substr(0, pathEnd);
  CheckUriCharacters(path);
  path_ = std::u16string(path);
  query_.reset();
  fragment_.reset();
  std::size_t at = pathEnd;
  if (at < text.size() && text[at] == u'?') {
    // In "p?x=1#f" the path ends at 1 and the query at 5, which gives a query of 5 - 1 - 1 = 3
    // characters, "x=1", and the fragment "f". A "?" with nothing after it stores an empty query,
    // not an absent one.
    const std::size_t queryEnd = std::min(text.find(u'#', at + 1), text.size());
    const std::u16string_view query = text.substr(at + 1, queryEnd - at - 1);
    CheckUriCharacters(query);
    query_ = std::u16string(query);
    at = queryEnd;
  }
  if (at < text.size()) {
    const std::u16string_view fragment = text.substr(at + 1);
    CheckUriCharacters(fragment);
    fragment_ = std::u16string(fragment);
  }
}
