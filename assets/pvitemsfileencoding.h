#pragma once

#include "base/encoding/pvfileencoding.h"

#include <string>

// How an items file's text is written: one byte per character (ISO-8859-1)
// unless a character is above U+00FF, then UTF-16 little endian with its
// mark; and an XML declaration that names what is written, so that the file
// reads back as it was meant. A declaration is only changed (or a file
// without one given one) when the bytes written would read otherwise.
struct PVItemsFileText {
  PVFileEncoding encoding = PVFileEncoding::SingleByte;
  std::u16string text;
};

PVItemsFileText pvItemsFileText(std::u16string text);
