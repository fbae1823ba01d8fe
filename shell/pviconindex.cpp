/*
 * Reads the "icon groups" section of an INI-style text file into pairs of number and name, in file
 * order and with duplicates kept. A file that cannot be opened gives an empty list.
 */
#include "shell/pviconindex.h"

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
  // At most nine digits are taken, so std::stoi cannot overflow: 999999999 still fits an int.
  // Signs are refused too.
  if (key.empty() || key.size() > 9 || key.find_first_not_of("0123456789") != std::string::npos) return false;
  number = std::stoi(key);
  return true;
}

}  // namespace

std::vector<std::pair<int, std::u16string>> pvReadIconGroups(const std::string& path) {
  std::vector<std::pair<int, std::u16string>> groups;
  std::ifstream in(path, std::ios::binary);
  bool inSection = false;
  std::size_t namesLength = 0;
  for (std::string line; std::getline(in, line);) {
    line = trim(line);
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[') {
      // A header without its closing bracket gets an empty name, which ends the current section.
      const std::string name = line.back() == ']' ? trim(line.substr(1, line.size() - 2)) : std::string();
      inSection = pvEqualNoCase(pvFromUtf8(name), u"icon groups");
      continue;
    }
    const auto equals = line.find('=');
    if (!inSection || equals == std::string::npos) continue;
    const std::string key = trim(line.substr(0, equals));
    // Each key counts its length plus one, so "12" adds 3. Keys skipped below count as well, and
    // the key that passes the limit ends the reading.
    namesLength += key.size() + 1;
    if (namesLength > kNamesLimit) break;
    const std::string value = trim(line.substr(equals + 1));
    int number = 0;
    if (!readGroupNumber(key, number) || value == "(none)" || value.empty()) continue;
    groups.emplace_back(number, pvFromUtf8(value));
  }
  return groups;
}
