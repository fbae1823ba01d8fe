/*
 * Reads and sets captions in a menu held as a vector of items. The setter first lets one
 * process-wide preparer rework the menu, then judges position and kind; the getters leave the menu
 * as it is and return nullopt where no caption is given.
 */
#include "cmdbars/pvmenucaptions.h"

#include <algorithm>

namespace {

std::function<void(PVBarMenu&)>& menuPreparer() {
  static std::function<void(PVBarMenu&)> prepare;
  return prepare;
}

bool isSystemCommand(int id) { return id >= kFirstSystemCommand && id <= kLastSystemCommand; }

char16_t mnemonicOf(std::u16string_view text) {
  const std::size_t amp = text.find(u'&');
  // An '&' at the very end has no letter after it and yields 0; "Save &As" yields 'a'.
  if (amp == std::u16string_view::npos || amp + 1 >= text.size()) return 0;
  const char16_t letter = text[amp + 1];
  return letter >= u'A' && letter <= u'Z' ? static_cast<char16_t>(letter - u'A' + u'a') : letter;
}

std::optional<std::u16string> captionOf(const PVBarMenuItem& item) {
  if (item.kind == PVBarMenuItem::kSeparator || item.kind == PVBarMenuItem::kBitmap) return std::nullopt;
  return item.text;
}

}  // namespace

void pvSetMenuPreparer(std::function<void(PVBarMenu&)> prepare) { menuPreparer() = std::move(prepare); }

bool pvSetMenuItemCaption(PVBarMenu& menu, int position, std::u16string_view text) {
  // Runs before the checks because the preparer may change the menu's size and its items' kinds.
  if (menuPreparer()) menuPreparer()(menu);
  if (position < 0 || position >= static_cast<int>(menu.size())) return false;
  PVBarMenuItem& item = menu[static_cast<std::size_t>(position)];
  if (item.kind == PVBarMenuItem::kOwnerDrawn) {
    item.text = text;
    item.mnemonic = mnemonicOf(text);
    return true;
  }
  if (item.kind != PVBarMenuItem::kString || isSystemCommand(item.id)) return false;
  item.text = text;
  return true;
}

std::optional<std::u16string> pvGetMenuItemCaptionById(const PVBarMenu& menu, int id) {
  // With duplicate ids the first item wins. A system command's plain item does give its caption
  // here.
  const auto found = std::find_if(menu.begin(), menu.end(), [id](const PVBarMenuItem& item) { return item.id == id; });
  return found == menu.end() ? std::nullopt : captionOf(*found);
}

std::optional<std::u16string> pvGetMenuItemCaptionByPos(const PVBarMenu& menu, int position) {
  if (position < 0 || position >= static_cast<int>(menu.size())) return std::nullopt;
  const PVBarMenuItem& item = menu[static_cast<std::size_t>(position)];
  if (item.kind == PVBarMenuItem::kString && isSystemCommand(item.id)) return std::nullopt;
  return captionOf(item);
}
