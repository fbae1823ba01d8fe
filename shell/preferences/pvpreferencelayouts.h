#pragma once

#include <span>
#include <string_view>

// The layouts of the preferences pages: what each page carries under which
// control id, in reading order. A face builds its page windows from these.
enum class PVPrefControlType {
  kEdit,        // a label and a text field
  kFolderEdit,  // a text field with a Browse button (id + 4096)
  kFileEdit,    // the same, choosing a file
  kNumber,      // a label, a number field and its up-down control (id + 16384)
  kCheck,
  kGroup,       // a group box; the radio buttons after it belong to it
  kRadio,
  kGroupEnd,
  kColour,      // a label and a colour button
  kFontCombo,   // a label and a list of font families
  kSizeCombo,   // a label and an editable list of sizes
  kColumnBreak, // what follows goes into the next column
  kNote,        // a line of text the sheet fills
};

// The notes beside settings kept for tools this version lacks.
inline constexpr int kRemoteEditNote = 30323;
inline constexpr int kImageMapNote = 30320;

struct PVPrefControlSpec {
  PVPrefControlType type;
  int id;
  std::u16string_view label;
};

// The layout of a page by its name ("general", "view", "sourceView",
// "file"); empty for a name with no layout.
std::span<const PVPrefControlSpec> pvPreferencePageLayout(std::u16string_view name);
