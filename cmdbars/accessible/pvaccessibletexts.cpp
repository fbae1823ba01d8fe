/*
 * Cuts names, descriptions, help and shortcuts out of command strings and menu item texts. Each
 * function works alone on a view and returns a string of its own. From "Save the file\nSave
 * (Ctrl+S)" come the name "Save (Ctrl+S)", the description "Save the file" and the shortcut
 * "Ctrl+S".
 */
#include "cmdbars/accessible/pvaccessibletexts.h"

#include <algorithm>

namespace {

constexpr std::size_t kMenuTextLimit = 98;

}  // namespace

std::u16string pvAccButtonName(std::u16string_view commandString) {
  const std::size_t feed = commandString.find(u'\n');
  return std::u16string(feed == std::u16string_view::npos ? commandString : commandString.substr(feed + 1));
}

std::u16string pvAccButtonDescription(std::u16string_view commandString) {
  const std::size_t feed = commandString.find(u'\n');
  if (feed == std::u16string_view::npos) return std::u16string(commandString) + u" button";
  return std::u16string(commandString.substr(0, feed));
}

std::optional<std::u16string> pvAccButtonShortcut(std::u16string_view commandString) {
  const std::size_t open = commandString.find(u'(');
  if (open == std::u16string_view::npos) return std::nullopt;
  const std::u16string_view rest = commandString.substr(open + 1);
  // Without a ")", find gives npos and substr runs to the end of the text.
  return std::u16string(rest.substr(0, rest.find(u')')));
}

std::u16string pvAccCommandHelp(std::u16string_view commandString) {
  return std::u16string(commandString.substr(0, commandString.find(u'\n')));
}

std::u16string pvAccMenuCaption(std::u16string_view itemText) {
  // The cut comes before the ampersands are dropped, so they count towards the limit.
  std::u16string_view shown = itemText.substr(0, std::min(itemText.size(), kMenuTextLimit));
  shown = shown.substr(0, shown.find(u'\t'));
  std::u16string caption;
  std::copy_if(shown.begin(), shown.end(), std::back_inserter(caption), [](char16_t c) { return c != u'&'; });
  return caption;
}

std::u16string pvAccMenuShortcut(std::u16string_view itemText) {
  const std::size_t tab = itemText.find(u'\t');
  if (tab == std::u16string_view::npos || tab + 1 == itemText.size()) return u"No keyboard shortcut";
  return std::u16string(itemText.substr(tab + 1));
}
