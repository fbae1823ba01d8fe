/*
 * Converts both ways through little-endian UTF-16 bytes, with lengths counted in 16-bit units on
 * the program's side.
 */
#pragma once

#include <string>
#include <string_view>

#include <wx/string.h>

// Texts between the program's UTF-16 and the toolkit's strings.
inline wxString pvToWx(std::u16string_view text) {
  // The converter takes a length in bytes, two per unit.
  return wxString(reinterpret_cast<const char*>(text.data()), wxMBConvUTF16LE(), text.size() * 2);
}

inline std::u16string pvFromWx(const wxString& text) {
  const wxCharBuffer bytes = text.mb_str(wxMBConvUTF16LE());
  const std::size_t length = bytes.length() / 2;
  std::u16string out(length, u'\0');
  // Low byte first: the bytes AC 20 give 0x20AC.
  for (std::size_t i = 0; i < length; ++i)
    out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes.data()[2 * i]) |
                                   (static_cast<unsigned char>(bytes.data()[2 * i + 1]) << 8));
  return out;
}
