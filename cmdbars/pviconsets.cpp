/*
 * Numbers icon sets, hands their image strips to a sink, and converts between image ids and the
 * texts that name them. CreateSet takes the first free slot as the set's number, and ids are made
 * from that number, a row and a column. Sets are held in active_ or parked_, and lookups by name
 * or group see the active ones. groups_ maps the group numbers of index files to set numbers for
 * numeric references. sorted_ is derived from active_, so SortSets has to run after sets are
 * added, moved or removed.
 */
#include "cmdbars/pviconsets.h"

#include "base/memory/pvheap.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvinigetters.h"
#include "cmdbars/pviconindex.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

constexpr int kBuiltInSets = 3;
constexpr int kBuiltInFirstId = 11;

bool lessNoCase(std::u16string_view a, std::u16string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](PVWChar x, PVWChar y) { return pvToLower(x) < pvToLower(y); });
}

std::vector<int> rowIds(int set, int row) {
  std::vector<int> ids;
  for (int column = 0; column < PVIconSetManager::kColumns; ++column)
    ids.push_back(PVIconSetManager::MakeImageId(set, row, column));
  return ids;
}

// An entry "name,N": the name and N when the part after the last comma is
// blanks and decimal digits; otherwise the whole entry is the name.
std::pair<std::u16string, std::optional<int>> splitGroupEntry(const std::u16string& entry) {
  const auto comma = entry.rfind(u',');
  if (comma == std::u16string::npos) return {entry, std::nullopt};
  const std::u16string tail = entry.substr(comma + 1);
  std::string digits;
  for (PVWChar c : tail) {
    if (c == u' ' || c == u'\t') continue;
    if (c < u'0' || c > u'9') return {entry, std::nullopt};
    digits += static_cast<char>(c);
  }
  // Blanks are skipped, so "Tools, 12" splits into "Tools" and 12. More than nine digits might not
  // fit an int, and the entry is then all name.
  if (digits.empty() || digits.size() > 9) return {entry, std::nullopt};
  return {entry.substr(0, comma), std::stoi(digits)};
}

// The row 1 to 8 that follows the pattern in the lower-cased file name; none when it does not.
std::optional<int> stripRow(const std::string& path, const std::string& pattern) {
  std::string name = std::filesystem::path(path).filename().string();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  // Goes on past a match with no row digit after it: for "arrow_row2.bmp" and the pattern "row",
  // the first match is followed by an underscore and the second gives 2.
  for (auto at = name.find(pattern); at != std::string::npos; at = name.find(pattern, at + 1)) {
    const std::size_t digit = at + pattern.size();
    if (digit < name.size() && name[digit] >= '1' && name[digit] <= '8') return name[digit] - '0';
  }
  return std::nullopt;
}

// The leading number of a text as "%d" or "%x" read it.
std::optional<long> readNumber(std::u16string_view text, bool hex) {
  const std::string narrow = pvToUtf8(text);
  long value = 0;
  unsigned long hexValue = 0;
  if (hex) {
    if (std::sscanf(narrow.c_str(), "%lx", &hexValue) != 1) return std::nullopt;
    return static_cast<long>(hexValue);
  }
  if (std::sscanf(narrow.c_str(), "%ld", &value) != 1) return std::nullopt;
  return value;
}

std::u16string hexText(int id) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%x", static_cast<unsigned>(id));
  return pvFromUtf8(buffer);
}

}  // namespace

void PVIconSetManager::LoadBuiltInSets() {
  if (!sink_) return;
  for (int set = 1; set <= kBuiltInSets; ++set)
    for (int row = 1; row <= kRows; ++row) {
      const std::string path = folder_ + "/set" + std::to_string(set) + "row" + std::to_string(row) + ".bmp";
      // Built-in ids advance by 10 a row and 80 a set: set 2, row 3 starts at 80 + 20 + 11 = 111.
      const int first = 80 * (set - 1) + 10 * (row - 1) + kBuiltInFirstId;
      std::vector<int> ids;
      for (int i = 0; i < kColumns; ++i) ids.push_back(first + i);
      if (std::filesystem::is_regular_file(path)) sink_->AddStrip(path, ids);
    }
}

std::optional<int> PVIconSetManager::CreateSet(std::u16string_view name) {
  // Only active sets are searched, so the name of a parked set can be used again; the parked one
  // still holds its slot, and the new set gets another number.
  if (FindSetByName(name)) return std::nullopt;
  const auto free = std::find(slots_.begin() + 1, slots_.end(), false);
  // With every number in use the set is refused: a second set under one
  // number would take the first one's images.
  if (free == slots_.end()) return std::nullopt;
  *free = true;
  const int number = static_cast<int>(free - slots_.begin());
  active_[number] = Set{std::u16string(name), {}, number};
  SortSets();
  return number;
}

bool PVIconSetManager::LoadStrip(Set& set, int row, const std::string& path) {
  if (!sink_ || !std::filesystem::is_regular_file(path)) return false;
  if (!sink_->AddStrip(path, rowIds(set.number, row))) return false;
  set.rowLoaded[static_cast<std::size_t>(row)] = true;
  return true;
}

void PVIconSetManager::LoadIndexedSets() {
  std::vector<int> created;
  for (const auto& [group, name] : pvReadIconGroups(folder_ + "/icons.ini")) {
    // A name that is already active is passed over, and its group gets no mapping here. Otherwise
    // group 7 may map to set 1, if that is the first free slot.
    const std::optional<int> number = CreateSet(name);
    if (!number) continue;
    groups_[group] = *number;
    created.push_back(*number);
  }
  for (int number : created) {
    Set& set = active_.at(number);
    const std::string folder = folder_ + "/" + pvToUtf8(set.name);
    for (int row = 1; row <= kRows; ++row) LoadStrip(set, row - 1, folder + "/row" + std::to_string(row) + ".bmp");
  }
}

std::optional<std::vector<int>> PVIconSetManager::LoadCustomizationSets(const PVIconCustomization& customization) {
  if (!customization.iconGroups) return std::nullopt;
  std::vector<std::pair<int, std::u16string>> index;
  if (!customization.iconIndex.empty()) index = pvReadIconGroups(customization.iconIndex);
  std::vector<int> created;
  for (const std::u16string& entry : *customization.iconGroups) {
    const auto [name, group] = splitGroupEntry(entry);
    // The entry "Tools,3" looks for files such as "set3row2.bmp", whose strip goes to row index 1;
    // an entry without a number looks for "row" alone.
    const std::string pattern = group ? "set" + std::to_string(*group) + "row" : "row";
    std::optional<int> number;
    bool dropped = false;
    for (const std::string& file : customization.files) {
      const std::optional<int> row = stripRow(file, pattern);
      if (!row || dropped) continue;
      // The set is created at its first matching file, so an entry without strips uses up no
      // number. If creation fails, the entry's other files are ignored.
      if (!number) {
        number = CreateSet(name);
        dropped = !number;
        if (dropped) continue;
      }
      LoadStrip(active_.at(*number), *row - 1, file);
    }
    if (!number) continue;
    created.push_back(*number);
    for (const auto& [indexGroup, indexName] : index)
      if (indexName == name) groups_[indexGroup] = *number;
  }
  return created;
}

void PVIconSetManager::LoadCustomizationList(const std::vector<const PVIconCustomization*>& customizations) {
  for (const PVIconCustomization* customization : customizations)
    if (customization) LoadCustomizationSets(*customization);
}

// Numbers not found in the source map are skipped. Slots, images and group entries stay as they
// are, so a parked set keeps its number and needs no reloading when it returns.
void PVIconSetManager::ActivateSets(const std::vector<int>& numbers, bool activate) {
  std::map<int, Set>& from = activate ? parked_ : active_;
  std::map<int, Set>& to = activate ? active_ : parked_;
  for (int number : numbers) {
    const auto found = from.find(number);
    if (found == from.end()) continue;
    to[number] = std::move(found->second);
    from.erase(found);
  }
  SortSets();
}

void PVIconSetManager::RemoveSets(const std::vector<int>& numbers) {
  for (int number : numbers) RemoveSet(number);
  SortSets();
}

void PVIconSetManager::Clear() {
  // The numbers are collected first, because RemoveSet erases from the maps that would otherwise
  // be under iteration.
  std::vector<int> numbers;
  for (const auto& held : {&active_, &parked_})
    for (const auto& [number, set] : *held) numbers.push_back(number);
  RemoveSets(numbers);
  groups_.clear();
  slots_.fill(false);
}

// Leaves sorted_ stale, so callers run SortSets after the last removal. Images of all rows are
// taken back, loaded or not, and group entries that point to the set go with it.
void PVIconSetManager::RemoveSet(int number) {
  std::map<int, Set>* holder = active_.count(number) ? &active_ : parked_.count(number) ? &parked_ : nullptr;
  if (!holder) return;
  if (sink_)
    for (int row = 0; row < kRows; ++row) sink_->RemoveImages(rowIds(number, row));
  holder->erase(number);
  std::erase_if(groups_, [number](const auto& entry) { return entry.second == number; });
  if (number > 1 && number <= kSetCount) slots_[static_cast<std::size_t>(number)] = false;
}

void PVIconSetManager::SortSets() {
  sorted_.clear();
  for (const auto& [number, set] : active_) sorted_.push_back(number);
  std::stable_sort(sorted_.begin(), sorted_.end(),
                   [this](int a, int b) { return lessNoCase(active_.at(a).name, active_.at(b).name); });
}

int PVIconSetManager::MakeImageIdByName(std::u16string_view name, int row, int column) const {
  const Set* set = FindSetByName(name);
  return set ? MakeImageId(set->number, row, column) : 0;
}

const PVIconSetManager::Set* PVIconSetManager::FindSetByName(std::u16string_view name) const {
  for (const auto& [number, set] : active_)
    if (set.name == name) return &set;
  return nullptr;
}

const PVIconSetManager::Set* PVIconSetManager::FindSet(int number) const {
  const auto found = active_.find(number);
  return found == active_.end() ? nullptr : &found->second;
}

const PVIconSetManager::Set* PVIconSetManager::FindSetByGroup(int group) const {
  const auto found = groups_.find(group);
  return found == groups_.end() ? nullptr : FindSet(found->second);
}

// No value tells the caller to try the text as a number; 0 means a well-formed reference whose set
// is not active. In "~Tools;2:5" the last semicolon ends the name, giving row 2 and column 5.
std::optional<int> PVIconSetManager::ParseNamedRef(std::u16string_view text) const {
  if (text.empty() || text.front() != u'~') return std::nullopt;
  const auto semicolon = text.rfind(u';');
  if (semicolon == std::u16string_view::npos) return std::nullopt;
  int row = 0;
  int column = 0;
  char end = 0;
  const std::string numbers = pvToUtf8(text.substr(semicolon + 1));
  // The %c catches trailing text: "2:5x" converts three fields instead of two and is refused.
  if (std::sscanf(numbers.c_str(), "%d:%d%c", &row, &column, &end) != 2) return std::nullopt;
  // A row or column outside the set would name an image of another set.
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return std::nullopt;
  return MakeImageIdByName(text.substr(1, semicolon - 1), row, column);
}

// Each hundred from kFirstImageId on is one group, counted from 1, so an offset of 214 is group 3.
// A value ending in 14 means row 1, column 4. Groups above kSetCount pass through unchanged, and
// an unmapped group gives the fallback.
int PVIconSetManager::GroupImageId(long value, int otherwise) const {
  const long group = (value - kFirstImageId) / 100 + 1;
  if (group > kSetCount) return static_cast<int>(value);
  const int row = static_cast<int>(value % 100) / 10;
  const int column = static_cast<int>(value % 10);
  const Set* set = row <= kRows ? FindSetByGroup(static_cast<int>(group)) : nullptr;
  return set ? MakeImageId(set->number, row, column) : otherwise;
}

// A number that cannot be read or mapped falls back to 1, while a named reference to a set that is
// not active gives 0. The upper bound keeps the value within an int.
int PVIconSetManager::ParseImageRef(std::u16string_view text) const {
  if (const std::optional<int> named = ParseNamedRef(text)) return *named;
  const std::optional<long> value = readNumber(text, false);
  if (!value || *value < kFirstImageId || *value > 0x7FFFFFFF) return 1;
  return GroupImageId(*value, 1);
}

int PVIconSetManager::ParseHexImageRef(std::u16string_view text) const {
  if (const std::optional<int> named = ParseNamedRef(text)) return *named;
  const std::optional<long> value = readNumber(text, true);
  if (!value || *value < kFirstImageId || *value > 0x7FFFFFFF) return 0;
  return GroupImageId(*value, 0);
}

// Ids outside the sets' range come out as plain hex, and an id whose set is gone as "1". An id
// ending in 25 in the set "Tools" becomes "~Tools;2:5"; parked sets are searched too, so their ids
// keep a name.
std::u16string PVIconSetManager::ImageRefToText(int id) const {
  if (id < kFirstImageId || (id - kFirstImageId) / 100 > kSetCount) return hexText(id);
  const int number = (id - kFirstImageId) / 100;
  const Set* set = FindSet(number);
  if (!set && parked_.count(number)) set = &parked_.at(number);
  if (!set) return u"1";
  char numbers[32];
  std::snprintf(numbers, sizeof numbers, ";%d:%d", (id % 100) / 10, id % 10);
  return u"~" + set->name + pvFromUtf8(numbers);
}

std::u16string PVIconSetManager::ImageIdToHexText(int id) const { return ImageRefToText(id); }

// A plain number is read as hex and returned without group mapping, so "1f" gives 31; blank text
// or no number gives 0.
int PVIconSetManager::FaceFromText(std::u16string_view text) const {
  const std::size_t start = text.find_first_not_of(u" \t\r\n");
  if (start == std::u16string_view::npos) return 0;
  text.remove_prefix(start);
  if (text.front() == u'~') return ParseImageRef(text.substr(0, text.find_first_of(u" \t\r\n")));
  return static_cast<int>(readNumber(text, true).value_or(0));
}

// The position is 1-based and moves on by itself: with two sets it goes 1, 2, then 0. The call
// that reaches 0 still returns true; the next one, given 0, returns false.
bool PVIconSetManager::NextSet(int& position, int& number, std::u16string& name) const {
  if (position < 1 || position > static_cast<int>(sorted_.size())) {
    position = 0;
    return false;
  }
  number = sorted_[static_cast<std::size_t>(position - 1)];
  name = active_.at(number).name;
  position = position < static_cast<int>(sorted_.size()) ? position + 1 : 0;
  return true;
}

PVIconSetManager& pvIconSets() {
  static PVIconSetManager manager;
  return manager;
}

std::string pvToolbarIconFolder() {
  // The value is freed through PVFreeDeleter on return; a null value gives an empty path.
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetIniString(u"toolbar_icon_path", u"${PVDIR}\\Icons"));
  return value ? pvNativePath(value.get()) : std::string();
}
