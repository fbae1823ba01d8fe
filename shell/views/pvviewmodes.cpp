/*
 * Translates between view types, mode commands and automation numbers, and keeps the view flags
 * shared by the whole program. The translations and the button flags all go through kModes, so a
 * type missing there, such as structure, has no command, number or button.
 */
#include "shell/views/pvviewmodes.h"

#include "base/pvrc/pvrc.h"
#include "engine/settings/pvstartupsettings.h"

PVViewFlags gViewFlags;

bool IsDisplayViewType(int type) { return type == kViewTagsOn || type == kViewNormal || type == kViewStructure; }

bool IsWysiwygViewType(int type) { return type == kViewTagsOn || type == kViewNormal; }

namespace {
struct ModeEntry {
  int type;
  int command;
  int automationType;
  // A pointer to member, so each use reads or clears the live flag in gViewFlags.
  bool PVViewFlags::*button;
};
constexpr ModeEntry kModes[] = {
    {kViewPlainText, kCmdViewPlainText, 2, &PVViewFlags::plainTextButton},
    {kViewTagsOn, kCmdViewTagsOn, 1, &PVViewFlags::tagsOnButton},
    {kViewNormal, kCmdViewNormal, 0, &PVViewFlags::normalButton},
    {kViewBrowse, kCmdViewBrowse, 3, &PVViewFlags::browseButton},
};

const ModeEntry* modeOfType(int type) {
  for (const ModeEntry& mode : kModes)
    if (mode.type == type) return &mode;
  return nullptr;
}
}  // namespace

int pvModeCommandOf(int type) {
  const ModeEntry* mode = modeOfType(type);
  return mode ? mode->command : 0;
}

int pvViewTypeOfModeCommand(int command) {
  for (const ModeEntry& mode : kModes)
    if (mode.command == command) return mode.type;
  return kViewNone;
}

int pvViewTypeFromAutomation(int automationType) {
  for (const ModeEntry& mode : kModes)
    if (mode.automationType == automationType) return mode.type;
  return kViewNone;
}

// The failure value is -1 because 0 already means the normal view.
int pvViewTypeToAutomation(int type) {
  const ModeEntry* mode = modeOfType(type);
  return mode ? mode->automationType : -1;
}

// Two separate conditions: pvDisablePlainTextView clears the first, and a window made without a
// plain-text sub-view clears the second.
bool IsPlainTextViewAllowed() { return gViewFlags.plainTextEnabled && gViewFlags.plainTextPossible; }

bool pvIsModeButtonShown(int type) {
  const ModeEntry* mode = modeOfType(type);
  return mode && gViewFlags.*(mode->button);
}

void pvHideViewModeButton(int automationType) {
  for (const ModeEntry& mode : kModes)
    if (mode.automationType == automationType) {
      gViewFlags.*(mode.button) = false;
      return;
    }
  // Reached only without a match: 1 hides just the tags-on button, while -1 or 7 hides all four.
  for (const ModeEntry& mode : kModes) gViewFlags.*(mode.button) = false;
}

void pvDisablePlainTextView() {
  gViewFlags.plainTextEnabled = false;
  // Other start views stay as they are. A 0 is replaced both in the running settings and in the
  // stored value, which must agree.
  if (pvSettings().view_for_open != 0) return;
  pvSettings().view_for_open = 2;
  setrc(u"view_for_open", u"2");
}
