/*
 * Reads icon groups and icon sets from INI-style text files. forEachEntry walks the file line by
 * line and hands the entries of the wanted section to a callback, through which both readers fill
 * their lists. Section names match without regard to case, and names and values are taken as
 * UTF-8.
 */
#include "cmdbars/pviconindex.h"

#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <fstream>

namespace {

constexpr std::size_t kNamesLimit = 1024;

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool readGroupNumber(const std::string& key, int& number) {
  // At most nine digits keep the number within the range of int, so std::stoi cannot throw.
  if (key.empty() || key.size() > 9 || key.find_first_not_of("0123456789") != std::string::npos) return false;
  number = std::stoi(key);
  return true;
}

// Calls `entry` with the trimmed key and value of each entry of the section,
// in file order, until it answers false.
template <class Entry>
void forEachEntry(const std::string& path, std::u16string_view section, Entry entry) {
  std::ifstream in(path, std::ios::binary);
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    line = trim(line);
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[') {
      // A header without its closing bracket gets an empty name, which ends the current section.
      const std::string name = line.back() == ']' ? trim(line.substr(1, line.size() - 2)) : std::string();
      inSection = pvEqualNoCase(pvFromUtf8(name), section);
      continue;
    }
    const auto equals = line.find('=');
    if (!inSection || equals == std::string::npos) continue;
    if (!entry(trim(line.substr(0, equals)), trim(line.substr(equals + 1)))) return;
  }
}

}  // namespace

std::vector<std::pair<int, std::u16string>> pvReadIconGroups(const std::string& path) {
  std::vector<std::pair<int, std::u16string>> groups;
  std::size_t namesLength = 0;
  forEachEntry(path, u"icon groups", [&](const std::string& key, const std::string& value) {
    // A key counts with one extra character, so "12" adds 3, and entries skipped below count too.
    // Passing the limit ends the reading.
    namesLength += key.size() + 1;
    if (namesLength > kNamesLimit) return false;
    int number = 0;
    if (readGroupNumber(key, number) && value != "(none)" && !value.empty())
      groups.emplace_back(number, pvFromUtf8(value));
    return true;
  });
  return groups;
}

std::vector<std::u16string> pvReadIconSetEntries(const std::string& path) {
  std::vector<std::u16string> entries;
  forEachEntry(path, u"icon sets", [&](const std::string&, const std::string& value) {
    if (!value.empty()) entries.push_back(pvFromUtf8(value));
    return true;
  });
  return entries;
}
