/*
 * Turns the validator's allowed elements into list entries and puts them in display order.
 * Collecting comes first, sorting second, and the caller then stores the result in the globals
 * defined here. Those globals also carry the names exchanged between the list and its macros.
 */
#include "panes/elementlist/pvelementlistentry.h"

#include "engine/editor/pvdoceditor.h"
#include "model/doctype/pvdoctype.h"

#include <algorithm>

PVElementListItems gElementListItems;
PVQName gElementListNameToSelect;
PVQName gElementListSelectedName;

namespace {

constexpr std::size_t kMostUsedCount = 10;

char16_t foldCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
  // Covers the accented Latin-1 capitals, so 0xC0 becomes 0xE0. 0xD7 is the multiplication sign
  // and has no lower case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);
  return c;
}

bool isListSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0xA0; }

}  // namespace

bool pvCompareUsageDescending(const PVElementListEntry& first, const PVElementListEntry& second) {
  return first.usageCount > second.usageCount;
}

bool pvCompareLabelsNoCase(const PVElementListEntry& first, const PVElementListEntry& second) {
  return std::lexicographical_compare(first.label.begin(), first.label.end(), second.label.begin(),
                                      second.label.end(),
                                      [](char16_t a, char16_t b) { return foldCase(a) < foldCase(b); });
}

std::vector<PVElementListEntry> pvCollectElementListEntries(const PVDocEditor& editor, const PVAllowedList& result) {
  std::vector<PVElementListEntry> entries;
  PVDocType* doctype = editor.GetDocType();
  if (!doctype) return entries;
  entries.reserve(result.size());
  for (const PVAllowedElement& allowed : result) {
    PVElementListEntry entry;
    entry.label = editor.GetElementLabel(allowed.id, nullptr);
    doctype->ElementQName(entry.name, allowed.id);
    const PVWChar* description = doctype->GetElementDescription(allowed.id);
    // An element without a description shows its qualified name instead.
    entry.description = description && *description ? description : entry.name.GetQualifiedName();
    entry.required = (allowed.flags & PVAllowedElement::kRequired) != 0;
    entry.id = allowed.id;
    entry.usageCount = doctype->GetElementCounter(allowed.id);
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The usage tab keeps at most ten entries, chosen by count, and drops unused ones from the end,
// where the descending sort has put them. Counts 5, 0, 2 leave the entries with 5 and 2. Both tabs
// end in label order, so usage decides membership but not position.
void pvSortElementListEntries(std::vector<PVElementListEntry>& entries, bool usageTab) {
  if (usageTab) {
    std::stable_sort(entries.begin(), entries.end(), pvCompareUsageDescending);
    if (entries.size() > kMostUsedCount) entries.resize(kMostUsedCount);
    while (!entries.empty() && entries.back().usageCount == 0) entries.pop_back();
  }
  std::stable_sort(entries.begin(), entries.end(), pvCompareLabelsNoCase);
}

// Each run of spaces, tabs, line breaks or no-break spaces becomes one space. Leading and trailing
// runs shrink to one space too and aren't trimmed away.
std::u16string pvNormalizeSpaces(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  bool inRun = false;
  for (char16_t c : text) {
    if (isListSpace(c)) {
      if (!inRun) out.push_back(u' ');
      inRun = true;
    } else {
      out.push_back(c);
      inRun = false;
    }
  }
  return out;
}
