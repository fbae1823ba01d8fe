/*
 * Reads and writes configuration variables as text, numbers, flags and lists. The typed getters
 * read through pvGetIniString, which asks the value source, then the configuration library, and
 * falls back to the default; they parse the text and free it. Writes go straight to setrc, so a
 * variable that the source also sets keeps reading as the source's value.
 */
#include "base/pvrc/pvinigetters.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvpath.h"
#include "base/memory/pvwcs.h"
#include "base/pvrc/pvrc.h"
#include "base/pvrc/pvrcstate.h"
#include "platform/os/pvconfigvalues.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <climits>
#include <memory>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// Not owned: the source must stay alive until another one or null replaces it.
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
    // Held one above INT_MAX, so the next digit cannot overflow and a minus sign still gives
    // exactly INT_MIN: 99999999999 ends as 2147483648.
    if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;
  }
  return negative ? -value : value;
}

}  // namespace

void pvSetIniValueSource(const PVIniValueSource* source) {
  gIniValueSource = source;
  // A package's values reach the platform's layers too.
  pvSetConfigIntReader(&pvGetIniInt);
}

bool pvIsIniValueFixed(std::u16string_view name) {
  if (!gIniValueSource) return false;
  // Asks the source alone; a value from the configuration files does not make a setting fixed.
  const std::optional<std::u16string> value = gIniValueSource->FindValue(name);
  return value && !value->empty();
}

PVWChar* pvGetIniString(const PVWChar* name, const PVWChar* defaultValue) {
  if (!name) return nullptr;
  // A value found here ends the search even when it is empty.
  if (gIniValueSource)
    if (std::optional<std::u16string> value = gIniValueSource->FindValue(pvU16View(name)))
      return rcHeapCopy(value);
  // The default is copied so that the caller can free the result wherever it came from.
  if (!rcIsInitialised()) return defaultValue ? pvCheckAlloc(pvWcsDup(defaultValue)) : nullptr;
  PVWChar* value = pvGetConfigVar(name, defaultValue);
  // The library hands back the very default when the variable is unset.
  return value == defaultValue && value ? pvCheckAlloc(pvWcsDup(defaultValue)) : value;
}

int pvGetIniInt(const PVWChar* name, int defaultValue, int minimum, int maximum) {
  // The default travels as text so that it is clamped like a stored value: a default of 50 with a
  // maximum of 20 gives 20.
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
  // Other text, such as an empty value or "maybe", lands here.
  return defaultValue;
}

namespace {

// name_0001 and on.
std::u16string numberedName(const PVWChar* name, int number) {
  std::string digits = std::to_string(number);
  // Pads to four digits and cuts nothing: 7 gives 0007, 12345 stays whole.
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return std::u16string(pvU16View(name)) + u"_" + pvFromUtf8(digits);
}

}  // namespace

PVWChar* pvGetIniList(const PVWChar* name, const PVWChar* defaultValue) {
  if (!name) return nullptr;
  std::u16string joined;
  for (int number = 1;; ++number) {
    // No default is passed, so an unset variable comes back as null and ends the list.
    const HeapText item(pvGetIniString(numberedName(name, number).c_str(), nullptr));
    if (!item) break;
    if (!*item) {
      // The list is set but empty, as pvSetIniList leaves it for a null text, so the default is
      // not used.
      if (number == 1) return rcHeapCopy(std::u16string());
      break;
    }
    if (!joined.empty()) joined += u';';
    joined += item.get();
  }
  if (!joined.empty()) return rcHeapCopy(joined);
  return defaultValue ? pvCheckAlloc(pvWcsDup(defaultValue)) : nullptr;
}

void pvSetIniList(const PVWChar* name, const PVWChar* text) {
  if (!name) return;
  int number = 1;
  if (text) {
    const std::u16string_view all = pvU16View(text);
    for (std::size_t start = 0;;) {
      // The last piece has no separator after it, so npos is brought down to the end of the text.
      const std::size_t end = std::min(all.find(u';', start), all.size());
      setrc(numberedName(name, number++).c_str(), std::u16string(all.substr(start, end - start)).c_str());
      if (end == all.size()) break;
      start = end + 1;
    }
  }
  // Marks the end for pvGetIniList: when two items replace five, the third variable is emptied and
  // the old fourth and fifth are no longer reached.
  setrc(numberedName(name, number).c_str(), u"");
}

PVWChar** pvGetIniArray(const PVWChar* name, const PVWChar* defaultValue) {
  const HeapText text(pvGetIniString(name, defaultValue));
  if (!text) return nullptr;
  std::vector<PVWChar*> items;
  for (int index = 0;; ++index) {
    PVWChar* item = pvListItem(text.get(), index);
    if (!item) break;
    items.push_back(item);
  }
  auto** array = static_cast<PVWChar**>(pvMalloc((items.size() + 1) * sizeof(PVWChar*)));
  if (!array) {
    // Until the array exists only the vector points to the items, so they are freed before the
    // throw.
    for (PVWChar* item : items) pvFree(item);
    pvThrowOutOfMemory();
  }
  std::copy(items.begin(), items.end(), array);
  array[items.size()] = nullptr;
  return array;
}

void pvSetIniArray(const PVWChar* name, const PVWChar* const* items) {
  if (!name) return;
  std::u16string joined;
  for (; items && *items; ++items) {
    if (!joined.empty()) joined += u';';
    joined += *items;
  }
  // A null or empty array stores the empty text.
  setrc(name, joined.c_str());
}

void pvFreeIniArray(PVWChar** items) {
  if (!items) return;
  // Relies on the null that pvGetIniArray puts at the end; the array itself goes last because it
  // holds the pointers.
  for (PVWChar** item = items; *item; ++item) pvFree(*item);
  pvFree(items);
}
