/*
 * Translates between clipboard format numbers and names, using a fixed table for the standard
 * formats and the process's registered-name table for the rest.
 */
#include "automation/pvclipboardformats.h"

#include "platform/text/pvcase.h"
#include "platform/win/pvwindowmessages.h"

namespace {

// Position gives the number: entry i is format i + 1, so "Unicode Text" at index 12 is 13.
// Reordering would renumber the formats.
constexpr std::u16string_view kStandardNames[] = {
    u"Text",         u"Bitmap",    u"Picture",          u"Sylk",          u"DIF",         u"TIFF",
    u"OEM Text",     u"DIB Bitmap", u"Palette",         u"Pen Data",      u"RIFF",        u"Wave Audio",
    u"Unicode Text", u"Enhanced Metafile", u"Drag-Drop Data", u"Locale"};

constexpr std::size_t kMaxRegisteredName = 256;

}  // namespace

std::vector<UINT> pvKnownClipboardFormats() {
  const UINT registered = static_cast<UINT>(pvWindowMessageRegistry().Count());
  std::vector<UINT> formats;
  formats.reserve(std::size(kStandardNames) + registered);
  for (UINT id = 1; id <= std::size(kStandardNames); ++id) formats.push_back(id);
  // Registered numbers are taken to run without gaps: two names give 0xC000 and 0xC001.
  for (UINT id = kFirstRegisteredClipboardFormat; id < kFirstRegisteredClipboardFormat + registered; ++id)
    formats.push_back(id);
  return formats;
}

std::u16string pvClipboardFormatName(UINT format) {
  if (format == 0) return {};
  if (format <= std::size(kStandardNames)) return std::u16string(kStandardNames[format - 1]);
  if (format >= kFirstRegisteredClipboardFormat) {
    std::u16string name = pvWindowMessageRegistry().NameOf(format);
    if (!name.empty()) return name.substr(0, kMaxRegisteredName);
  }
  return u"Unknown Format";
}

UINT pvClipboardFormatId(std::u16string_view name) {
  for (std::size_t i = 0; i < std::size(kStandardNames); ++i)
    if (pvEqualNoCase(kStandardNames[i], name)) return static_cast<UINT>(i + 1);
  // Even a mere lookup of a new name registers it, and pvKnownClipboardFormats then lists it too.
  return pvRegisterWindowMessage(name);
}
