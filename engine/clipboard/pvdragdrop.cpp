/*
 * Holds the decisions of a drag as plain functions of their arguments, apart from the auto-scroll
 * timer, which remembers its last step between calls.
 */
#include "engine/clipboard/pvdragdrop.h"

unsigned pvDragEffect(bool ctrlHeld, unsigned allowed, bool linkDrop) {
  // The order of the tests decides: with copy and move allowed (1 | 2), a plain drag moves and one
  // with Ctrl copies.
  if (!ctrlHeld && (allowed & kDropMove) && !linkDrop) return kDropMove;
  if ((allowed & kDropCopy) || linkDrop) return kDropCopy;
  if (allowed & kDropLink) return kDropLink;
  return kDropNone;
}

PVScrollZones pvScrollZonesAt(int x, int y, int clientWidth, int clientHeight, int inset) {
  PVScrollZones zones;
  if (x < 0 || y < 0 || x >= clientWidth || y >= clientHeight) return zones;
  // With width 100 and inset 11, x from 0 to 10 is left and from 89 to 99 right.
  if (x < inset)
    zones.horizontal = 3;
  else if (x >= clientWidth - inset)
    zones.horizontal = 4;
  if (y < inset)
    zones.vertical = 1;
  else if (y >= clientHeight - inset)
    zones.vertical = 2;
  return zones;
}

bool PVAutoScroll::Update(const PVScrollZones& zones, long now) {
  if (!zones.Any()) {
    last_ = 0;
    return false;
  }
  if (last_ == 0) {
    last_ = now;
    return false;
  }
  // Strictly more than the delay: entered at 1000 with delay 50, 1050 gives no step and 1051 does.
  if (now - last_ <= delay_) return false;
  last_ = now;
  return true;
}

std::u16string pvDropMacroName(std::u16string_view formatName) {
  return u"On_Drop_" + std::u16string(formatName);
}

std::u16string pvDragOverMacroName(std::u16string_view formatName) {
  return u"On_Drag_Over_" + std::u16string(formatName);
}

std::optional<PVDropFormat> pvFindDropFormat(const std::vector<PVDropFormat>& editorFormats,
                                             const std::vector<PVDropFormat>& defaultFormats,
                                             const std::function<bool(std::u16string_view)>& offers) {
  for (const auto* list : {&editorFormats, &defaultFormats}) {
    for (const PVDropFormat& format : *list) {
      if (offers(format.mimeType)) return format;
    }
  }
  return std::nullopt;
}
