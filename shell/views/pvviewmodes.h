#pragma once

#include "engine/viewmodes/pvviewtypes.h"

// The view flags of the program that automation may clear, and the
// commands of a document window's views.

// The structure pane toggles with its own command.
inline constexpr int kCmdToggleStructure = 20208;

// Types whose sub-view shows a styled display: tags on, normal, structure.
bool IsDisplayViewType(int type);
// Tags on and normal.
bool IsWysiwygViewType(int type);

// The mode command of a switchable type, 0 for others; and back (0 for a
// command that is no mode command).
int pvModeCommandOf(int type);
int pvViewTypeOfModeCommand(int command);

// The automation numbering of views: -1 unspecified, 0 normal, 1 tags on,
// 2 plain text, 3 browse.
int pvViewTypeFromAutomation(int automationType);
int pvViewTypeToAutomation(int type);

struct PVViewFlags {
  bool plainTextEnabled = true;
  bool plainTextPossible = true;  // cleared when a plain-text sub-view cannot be made
  bool plainTextButton = true;
  bool tagsOnButton = true;
  bool normalButton = true;
  bool browseButton = true;
  bool miniContextAllowed = true;  // the context line and its tracker
  bool structureViewAllowed = true;
};
extern PVViewFlags gViewFlags;

bool IsPlainTextViewAllowed();
// The mode button flag of a switchable type; false for other types.
bool pvIsModeButtonShown(int type);
// Automation's hiding of one mode button by its automation type; any other
// value hides all four.
void pvHideViewModeButton(int automationType);
// Automation's disabling of the plain-text view: also turns a view_for_open
// of 0 (plain text) into 2.
void pvDisablePlainTextView();
