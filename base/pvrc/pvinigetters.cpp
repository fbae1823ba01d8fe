#include "base/pvrc/pvinigetters.h"

#include "base/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "base/pvrc/pvrcstate.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <climits>
#include <memory>
#include <string>

namespace {

const PVIniValueSource* gIniValueSource = nullptr;

using HeapText = std::unique_ptr<PVWChar, PVFreeDeleter>;

// Optional blanks, an optional sign and digits; 0 without digits. Saturates
// instead of overflowing.
long long leadingInteger(std::u16string_view text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == u' ' || text[at] == u'\t')) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) negative = text[at++] == u'-';
  long long value = 0;
  for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
    value = value * 10 + (text[at] - u'0');
    if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;
  }
  return negative ? -value : value;
}

}  // namespace

void pvSetIniValueSource(const PVIniValueSource* source) { gIniValueSource = source; }

PVWChar* pvGetIniString(const PVWChar* name, const PVWChar* defaultValue) {
  if (!name || !rcIsInitialised()) return nullptr;
  if (gIniValueSource)
    if (std::optional<std::u16string> value = gIniValueSource->FindValue(pvU16View(name)))
      return rcHeapCopy(value);
  return pvGetConfigVar(name, defaultValue);
}

int pvGetIniInt(const PVWChar* name, int defaultValue, int minimum, int maximum) {
  const std::u16string fallback = pvFromUtf8(std::to_string(defaultValue));
  const HeapText text(pvGetIniString(name, fallback.c_str()));
  if (!text) return defaultValue;
  const long long value = leadingInteger(pvU16View(text.get()));
  if (value < minimum) return minimum;
  if (value > maximum) return maximum;
  return static_cast<int>(value);
}

bool pvGetIniBool(const PVWChar* name, bool defaultValue) {
  const HeapText text(pvGetIniString(name, defaultValue ? u"YES" : u"NO"));
  if (!text) return defaultValue;
  const std::u16string_view value = pvU16View(text.get());
  if (pvEqualNoCase(value, u"NO") || pvEqualNoCase(value, u"FALSE") || value == u"0") return false;
  if (pvEqualNoCase(value, u"YES") || pvEqualNoCase(value, u"TRUE") || value == u"1") return true;
  return defaultValue;
}
