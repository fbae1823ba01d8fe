/*
 * Reads menus and accelerator tables from a text file into two maps keyed by resource number, and
 * hands out copies of them. Each file is parsed line by line by a Reader into a fresh
 * MenuResources, which replaces the shared one only when the whole file was good. A lookup loads
 * the default file first unless some load has already succeeded, so a file loaded explicitly
 * beforehand is kept.
 */
#include "platform/buildpaths/pvbuildpaths.h"
#include "resources/pvmenuresource.h"

#include "platform/os/pvprocess.h"
#include "platform/text/pvutf.h"

#include <fstream>
#include <map>
#include <sstream>

namespace {

struct MenuResources {
  std::map<int, std::vector<PVMenuItem>> menus;
  std::map<int, std::vector<PVResourceAccel>> tables;
};

MenuResources gResources;
bool gLoaded = false;

// Reads a quoted text at `at`; false when there is none.
bool readQuoted(const std::string& line, std::size_t& at, std::u16string& out) {
  while (at < line.size() && line[at] == ' ') ++at;
  if (at >= line.size() || line[at] != '"') return false;
  std::string text;
  for (++at; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '"') {
      // Leaves `at` just past the closing quote, so a second call on the same line reads the next
      // text, as ITEM does for its help.
      ++at;
      out = pvFromUtf8(text);
      return true;
    }
    if (c == '\\' && at + 1 < line.size()) {
      const char next = line[++at];
      // A backslash followed by t gives a tab; before another character it gives that character,
      // so an escaped quote does not end the text.
      text += next == 't' ? '\t' : next;
      continue;
    }
    text += c;
  }
  return false;
}

// Keeps the lists still open on a stack, innermost last; new items go to the top one, and END
// closes it.
class Reader {
public:
  explicit Reader(MenuResources& out) : out_(out) {}

  bool Line(const std::string& raw) {
    std::string line = raw;
    // The file is opened in binary mode, so lines ending in CR LF still carry the CR.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || line[first] == '#') return true;
    line = line.substr(first);
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "MENU") return StartMenu(words);
    if (keyword == "ACCEL") return Accel(words);
    if (keyword == "END") return End();
    if (stack_.empty()) return false;
    PVMenuItem item;
    std::size_t at = keyword.size();
    if (keyword == "SEPARATOR") {
      item.kind = PVMenuItem::kSeparator;
    } else if (keyword == "POPUP") {
      item.kind = PVMenuItem::kPopup;
      if (!readQuoted(line, at, item.text)) return false;
      stack_.back()->push_back(std::move(item));
      // The pointer into the parent's vector holds because that vector cannot grow while this
      // pop-up is on top: later items go into its children until END.
      stack_.push_back(&stack_.back()->back().children);
      return true;
    } else if (keyword == "ITEM") {
      words >> item.command;
      if (!words) return false;
      at = line.find('"');
      if (at == std::string::npos || !readQuoted(line, at, item.text)) return false;
      // The help text is optional, so the result is ignored and help stays empty without one.
      readQuoted(line, at, item.help);
    } else {
      return false;
    }
    stack_.back()->push_back(std::move(item));
    return true;
  }

  bool Finished() const { return stack_.empty(); }

private:
  bool StartMenu(std::istringstream& words) {
    int number = 0;
    words >> number;
    if (!words || !stack_.empty()) return false;
    stack_.push_back(&out_.menus[number]);
    return true;
  }
  bool Accel(std::istringstream& words) {
    unsigned table = 0, flags = 0, key = 0, command = 0;
    words >> table >> flags >> key >> command;
    // Values are checked before being narrowed to 16 bits; 70000 would otherwise silently become
    // 4464. Accelerators may not stand inside an open menu.
    if (!words || !stack_.empty() || flags > 0xFFFF || key > 0xFFFF || command > 0xFFFF) return false;
    out_.tables[static_cast<int>(table)].push_back(
        {static_cast<std::uint16_t>(flags), static_cast<std::uint16_t>(key), static_cast<std::uint16_t>(command)});
    return true;
  }
  bool End() {
    if (stack_.empty()) return false;
    stack_.pop_back();
    return true;
  }

  MenuResources& out_;
  std::vector<std::vector<PVMenuItem>*> stack_;
};

void loadDefault() {
  if (gLoaded) return;
  const std::string exeDir = pvExecutableDir();
  if (!exeDir.empty() && pvLoadMenuResources(exeDir + "/../share/quenta/menus.txt")) return;
  pvLoadMenuResources(std::string(QN_SOURCE_RESOURCES_DIR) + "/menus.txt");
}

}  // namespace

bool pvLoadMenuResources(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot be read";
    return false;
  }
  MenuResources resources;
  Reader reader(resources);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!reader.Line(line)) {
      if (error) *error = path + ":" + std::to_string(lineNumber) + ": not a menu or accelerator line";
      return false;
    }
  }
  if (!reader.Finished()) {
    if (error) *error = path + ": a menu or pop-up has no END";
    return false;
  }
  // Reached only after a complete parse, so a failed load leaves the earlier resources in place.
  gResources = std::move(resources);
  gLoaded = true;
  return true;
}

std::optional<std::vector<PVMenuItem>> pvLoadMenuResource(int number) {
  loadDefault();
  const auto it = gResources.menus.find(number);
  if (it == gResources.menus.end()) return std::nullopt;
  return it->second;
}

std::vector<PVResourceAccel> pvLoadAcceleratorResource(int number) {
  loadDefault();
  const auto it = gResources.tables.find(number);
  return it == gResources.tables.end() ? std::vector<PVResourceAccel>() : it->second;
}
