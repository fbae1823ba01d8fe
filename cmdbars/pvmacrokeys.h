#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A macro set as the shortcut check asks it: its name in the question, and
// whether a macro other than the one being changed has the name or the key
// text.
struct PVMacroKeySet {
  std::u16string label;
  std::function<bool(std::u16string_view name, std::u16string_view key)> usedByAnother;
};

// What the check of a macro's new name and key asks.
struct PVMacroKeyCheck {
  // The application's set first, then the document's when there is one.
  std::vector<PVMacroKeySet> sets;
  // The built-in accelerators' answer: 0 and 3 free, 1, 2, 4 and 5 taken.
  std::function<int(bool alt, bool ctrl, bool shift, std::u16string_view keyName)> builtInCode;
  // A Yes/No question; true for Yes.
  std::function<bool(const std::u16string& question)> askYesNo;
};

// The key text of a combination: "Ctrl+", "Alt+", "Shift+" as used, then
// the key name; empty for an empty or unknown key name.
std::u16string pvMacroKeyText(bool ctrl, bool alt, bool shift, std::u16string_view keyName);

// "Ctrl+S (used by ...)" for a key the built-in accelerators hold (their
// answer's code), empty for a free one (0 and 3).
std::u16string pvAcceleratorUseText(int code, std::u16string_view keyText);
// The same as one line that says the key is a command's built-in shortcut.
std::u16string pvMacroKeyTakenText(int code, std::u16string_view keyText);

// The question about the clashes of the name and key; empty without any.
std::u16string pvMacroKeyConflictText(const PVMacroKeyCheck& check, std::u16string_view name, bool ctrl, bool alt,
                                      bool shift, std::u16string_view keyName);

// Whether the change may go ahead: without a clash, or when the author
// answers No to the question (Yes keeps the edits unapplied).
bool pvCheckMacroKeyConflicts(const PVMacroKeyCheck& check, std::u16string_view name, bool ctrl, bool alt, bool shift,
                              std::u16string_view keyName);

// A key typed into the key combo: a single lower-case letter becomes upper case.
std::u16string pvTypedKeyName(std::u16string typed);

// The key names the key combo offers for the modifiers, in the table's
// order: those the built-in accelerators leave free (code 0), and the
// current text even when it is not free.
std::vector<std::u16string> pvFreeMacroKeyNames(const PVMacroKeyCheck& check, bool ctrl, bool alt, bool shift,
                                                std::u16string_view current);
