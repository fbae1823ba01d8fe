/*
 * Keeps ";"-separated lists of programs and extensions and moves them to and from configuration
 * variables. Reading joins the variables, splits them with pvListItems and adds the items one by
 * one, which drops duplicates; writing splits the text again and spreads it over the variables.
 * The browser and viewer lists are single shared objects, and adding or removing runs the
 * installed refresher whichever list was changed.
 */
#include "engine/html/pvprogramlist.h"

#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "engine/host/pvoutsideprograms.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/text/pvcase.h"

#include <memory>

namespace {

constexpr int kNumberedVariables = 10;
// The last digit's variable takes the overflow, which leaves nine that hold one item each.
constexpr std::size_t kItemsInOwnVariable = kNumberedVariables - 1;

std::function<void()>& buttonsRefresher() {
  static std::function<void()> refresh;
  return refresh;
}

void refreshBrowserButtons() {
  if (buttonsRefresher()) buttonsRefresher()();
}

std::u16string numbered(std::u16string_view name, int digit) {
  // Works for digits 0 to 9 only, as it counts up from the character "0".
  return std::u16string(name) + static_cast<char16_t>(u'0' + digit);
}

std::u16string readVariable(const std::u16string& name) {
  // The returned text is owned here and freed on leaving; a missing variable reads as empty text.
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetConfigVar(name.c_str(), nullptr));
  return value ? std::u16string(value.get()) : std::u16string();
}

void writeVariable(const std::u16string& name, std::u16string_view value) {
  // A view need not end in a zero character, so it is copied to get one for setrc.
  setrc(name.c_str(), std::u16string(value).c_str());
}

std::u16string trimmed(std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(u" \t");
  if (first == std::u16string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(u" \t");
  return std::u16string(text.substr(first, last - first + 1));
}

std::u16string joined(const std::vector<std::u16string>& items, std::size_t from) {
  std::u16string text;
  for (std::size_t i = from; i < items.size(); ++i) {
    if (!text.empty()) text += u';';
    text += items[i];
  }
  return text;
}

// Only one leading dot is dropped, and the prefix is lower-cased too: ".HTM" with "viewer_" gives
// "viewer_htm".
std::u16string associationName(std::u16string_view prefix, std::u16string_view extension) {
  if (extension.starts_with(u'.')) extension.remove_prefix(1);
  std::u16string name = std::u16string(prefix) + std::u16string(extension);
  pvAsciiToLower(name);
  return name;
}

}  // namespace

PVProgramList& pvBrowserList() {
  static PVProgramList list;
  return list;
}

PVProgramList& pvImageViewerList() {
  static PVProgramList list;
  return list;
}

std::vector<std::u16string> pvListItems(std::u16string_view list) {
  std::vector<std::u16string> items;
  // The "<=" allows a last turn at the very end of the text. "a; b;" gives the pieces "a", " b"
  // and an empty one, which is dropped; an empty list takes one turn and gives no items.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(u';', start), list.size());
    std::u16string item = trimmed(list.substr(start, end - start));
    if (!item.empty()) items.push_back(std::move(item));
    start = end + 1;
  }
  return items;
}

bool pvListContains(std::u16string_view list, std::u16string_view name) {
  for (const std::u16string& item : pvListItems(list)) {
    if (pvEqualNoCase(item, name)) return true;
  }
  return false;
}

int pvListCount(std::u16string_view list) { return static_cast<int>(pvListItems(list).size()); }

bool pvMatchExtension(std::u16string_view list, std::u16string_view extension) {
  if (extension.starts_with(u'.')) extension.remove_prefix(1);
  return !extension.empty() && pvListContains(list, extension);
}

void pvReadProgramList(std::u16string_view name, PVProgramList& list) {
  std::u16string all = readVariable(std::u16string(name));
  for (int digit = 0; digit < kNumberedVariables; ++digit) all += u';' + readVariable(numbered(name, digit));
  // This also resets the changed flag, and adding with false leaves it reset.
  list = {};
  for (const std::u16string& item : pvListItems(all)) pvAddProgramToList(list, item, false);
}

void pvWriteProgramList(const PVProgramList& list, std::u16string_view name) {
  const std::vector<std::u16string> items = pvListItems(list.items);
  writeVariable(std::u16string(name), u"");
  // With 12 items, 0 to 8 get their own variables and 9 to 11 are joined into the last. With 3
  // items, the digits from 3 on are written empty, so entries of an earlier, longer list do not
  // come back at the next read.
  for (std::size_t digit = 0; digit < kItemsInOwnVariable; ++digit) {
    writeVariable(numbered(name, int(digit)), digit < items.size() ? std::u16string_view(items[digit]) : u"");
  }
  writeVariable(numbered(name, int(kItemsInOwnVariable)), joined(items, kItemsInOwnVariable));
}

void pvAddProgramToList(PVProgramList& list, std::u16string_view path, bool markChanged) {
  // A refused path leaves the flag alone and refreshes nothing.
  if (path.empty() || pvListContains(list.items, path)) return;
  if (!list.items.empty()) list.items += u';';
  list.items += path;
  if (markChanged) list.changed = true;
  refreshBrowserButtons();
}

void pvRemoveProgramFromList(PVProgramList& list, std::u16string_view path) {
  std::vector<std::u16string> kept;
  for (std::u16string& item : pvListItems(list.items)) {
    if (item != path) kept.push_back(std::move(item));
  }
  list.items = joined(kept, 0);
  // Set even when no item matched.
  list.changed = true;
  refreshBrowserButtons();
}

std::u16string MakeViewerVarName(std::u16string_view extension) { return associationName(u"viewer_", extension); }
std::u16string MakeEditorVarName(std::u16string_view extension) { return associationName(u"editor_", extension); }

void pvStoreAssociation(std::u16string_view variable, std::u16string_view program) {
  writeVariable(std::u16string(variable), program);
  // "viewer_htm" gives "htm"; a name without an underscore counts as the extension itself.
  const std::size_t underscore = variable.rfind(u'_');
  const std::u16string_view extension =
      underscore == std::u16string_view::npos ? variable : variable.substr(underscore + 1);
  std::u16string extensions = readVariable(u"extensions");
  if (!extension.empty() && !pvListContains(extensions, extension)) {
    if (!extensions.empty()) extensions += u';';
    extensions += extension;
  }
  writeVariable(u"extensions", extensions);
  // The settings in memory get the same text as the configuration, so the running program sees the
  // new extension at once.
  pvSettings().extensions = extensions;
}

void pvSetBrowserButtonsRefresher(std::function<void()> refresh) { buttonsRefresher() = std::move(refresh); }
