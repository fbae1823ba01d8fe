/*
 * Converts filter pairs between the NUL-separated list and the "|" text. The view must span the
 * embedded NULs, because its length bounds the search.
 */
#include "shell/docroad/pvfilterlist.h"

std::vector<PVFilterEntry> pvSplitFilterList(std::u16string_view list) {
  std::vector<std::u16string_view> parts;
  while (!list.empty() && list.front() != kFilterTerminator) {
    const std::size_t end = list.find(kFilterTerminator);
    parts.push_back(list.substr(0, end));
    if (end == std::u16string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  std::vector<PVFilterEntry> entries;
  // Three parts make one pair: i = 2 fails 3 < 3, so the third is dropped.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
    entries.push_back({std::u16string(parts[i]), std::u16string(parts[i + 1])});
  return entries;
}

std::u16string pvFilterWildcard(const std::vector<PVFilterEntry>& entries) {
  std::u16string text;
  for (const PVFilterEntry& entry : entries) {
    if (!text.empty()) text += u'|';
    text += entry.description + u'|' + entry.pattern;
  }
  return text;
}
