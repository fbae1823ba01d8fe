#include "platform/buildpaths/pvbuildpaths.h"
#include "resources/pvresources.h"

#include "platform/os/pvprocess.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <unordered_map>

namespace {

using Catalog = std::unordered_map<std::uint16_t, std::u16string>;

Catalog gCatalog;
// Set once the catalog stands; the first look-up of any thread loads the
// default catalog under the mutex.
std::atomic<bool> gCatalogLoaded = false;
std::mutex gDefaultLoadMutex;

std::string unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    switch (text[++i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      default: out += text[i]; break;
    }
  }
  return out;
}

bool parseLine(std::string_view line, Catalog& catalog) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.front() == '#') return true;
  const auto tab = line.find('\t');
  if (tab == 0 || tab == std::string_view::npos || tab > 5) return false;
  unsigned long number = 0;
  for (char c : line.substr(0, tab)) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + static_cast<unsigned>(c - '0');
  }
  if (number > 0xFFFF) return false;
  catalog[static_cast<std::uint16_t>(number)] = pvFromUtf8(unescape(line.substr(tab + 1)));
  return true;
}

// The platform's layers read their texts from this catalog whenever it is
// part of the program.
[[maybe_unused]] const bool gLookupInstalled = (pvSetMessageTextLookup(&pvResourceString), true);

}  // namespace

bool pvLoadResourceCatalog(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot be read";
    return false;
  }
  Catalog catalog;
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (!parseLine(line, catalog)) {
      if (error) *error = path + ":" + std::to_string(lineNumber) + ": not a \"number TAB text\" line";
      return false;
    }
  }
  gCatalog = std::move(catalog);
  gCatalogLoaded.store(true, std::memory_order_release);
  return true;
}

bool pvLoadDefaultResourceCatalog() {
  const std::string exeDir = pvExecutableDir();
  if (!exeDir.empty() && pvLoadResourceCatalog(exeDir + "/../share/quenta/messages.txt")) return true;
  return pvLoadResourceCatalog(std::string(QN_SOURCE_RESOURCES_DIR) + "/messages.txt");
}

std::optional<std::u16string_view> pvResourceString(std::uint16_t number) {
  if (!gCatalogLoaded.load(std::memory_order_acquire)) {
    const std::lock_guard<std::mutex> lock(gDefaultLoadMutex);
    if (!gCatalogLoaded.load(std::memory_order_relaxed)) pvLoadDefaultResourceCatalog();
  }
  const auto it = gCatalog.find(number);
  if (it == gCatalog.end()) return std::nullopt;
  return std::u16string_view(it->second);
}
