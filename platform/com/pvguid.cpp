/*
 * Converts GUIDs to braced upper-case text and back, and makes random ones. The text shows the
 * first three fields as numbers and the last eight bytes in storage order, with a dash after the
 * second of those bytes, so formatting and parsing both split Data4 into two and six bytes.
 */
#include "platform/com/pvguid.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr char16_t kDigits[] = u"0123456789ABCDEF";

// Writes the highest digit first and keeps leading zeros: 0x2A with 4 digits uses shifts 12, 8, 4,
// 0 and gives "002A".
void appendHex(std::u16string& out, std::uint32_t value, int digits) {
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace

std::u16string pvFormatGuid(REFGUID guid) {
  std::u16string text = u"{";
  appendHex(text, guid.Data1, 8);
  text += u'-';
  appendHex(text, guid.Data2, 4);
  text += u'-';
  appendHex(text, guid.Data3, 4);
  text += u'-';
  appendHex(text, guid.Data4[0], 2);
  appendHex(text, guid.Data4[1], 2);
  text += u'-';
  for (int i = 2; i < 8; ++i) appendHex(text, guid.Data4[i], 2);
  text += u'}';
  return text;
}

std::optional<GUID> pvParseGuid(std::u16string_view text) {
  // Braces are accepted only as a pair; a text with just one of them fails the length check below.
  if (text.size() == 38 && text.front() == u'{' && text.back() == u'}') text = text.substr(1, 36);
  if (text.size() != 36) return std::nullopt;
  // The digit groups' lengths, each followed by a dash but the last.
  constexpr int kGroups[] = {8, 4, 4, 4, 12};
  // The last group has 12 digits, or 48 bits, so 32-bit values would not hold it.
  std::uint64_t values[5] = {};
  std::size_t at = 0;
  for (int g = 0; g < 5; ++g) {
    for (int i = 0; i < kGroups[g]; ++i) {
      const int digit = hexValue(text[at++]);
      if (digit < 0) return std::nullopt;
      values[g] = values[g] * 16 + static_cast<std::uint64_t>(digit);
    }
    // 32 digits and 4 dashes make exactly the 36 characters checked above, so the index cannot run
    // past the end.
    if (g < 4 && text[at++] != u'-') return std::nullopt;
  }
  GUID guid{};
  guid.Data1 = static_cast<DWORD>(values[0]);
  guid.Data2 = static_cast<WORD>(values[1]);
  guid.Data3 = static_cast<WORD>(values[2]);
  guid.Data4[0] = static_cast<BYTE>(values[3] >> 8);
  guid.Data4[1] = static_cast<BYTE>(values[3]);
  // The highest byte comes first: the shift is 40 for i = 0 and 0 for i = 5.
  for (int i = 0; i < 6; ++i) guid.Data4[2 + i] = static_cast<BYTE>(values[4] >> (8 * (5 - i)));
  return guid;
}

HRESULT CoCreateGuid(GUID* guid) {
  if (!guid) return E_INVALIDARG;
  unsigned char bytes[16];
  std::size_t got = 0;
  // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop goes on
  // until all 16 are there. The caller's GUID is not touched before that.
  while (got < sizeof bytes) {
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return E_FAIL;
    got += static_cast<std::size_t>(n);
  }
  std::memcpy(&guid->Data1, bytes, 4);
  std::memcpy(&guid->Data2, bytes + 4, 2);
  std::memcpy(&guid->Data3, bytes + 6, 2);
  std::memcpy(guid->Data4, bytes + 8, 8);
  // Marks the GUID as version 4 (random) in the top digit of Data3, and the next line sets the top
  // two bits of Data4[0] to binary 10: 0xFF becomes 0xBF. The other 122 bits stay random.
  guid->Data3 = static_cast<WORD>((guid->Data3 & 0x0FFF) | 0x4000);
  guid->Data4[0] = static_cast<BYTE>((guid->Data4[0] & 0x3F) | 0x80);
  return S_OK;
}
