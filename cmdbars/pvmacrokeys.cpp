/*
 * Turns a macro's name and key combination into the question shown when they clash with other
 * macros or with a built-in accelerator, and lists the key names still on offer. Both kinds of
 * clash are found through the callbacks of the check structure, and a callback left unset counts
 * as no clash. The question's text is built first; an empty one lets the change go ahead without
 * asking.
 */
#include "cmdbars/pvmacrokeys.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/commands/pvkeycombo.h"

#include <algorithm>

namespace {

constexpr int kMacroClash = 7061;
constexpr int kAlsoAccelerator = 7066;
constexpr int kAccelerator = 7067;
constexpr int kAcceleratorUse = 7068;
constexpr int kGoAhead = 7073;
constexpr int kApplicationSetName = 7094;

std::u16string keyMessage(int number) { return pvLoadMessage(static_cast<PVUInt16>(number)); }

// Why the built-in accelerators hold the key, by their answer's code.
int reasonMessage(int code) {
  switch (code) {
    case 1: return 2;
    case 2: return 7069;
    case 4: return 7071;
    case 5: return 7072;
    default: return 0;
  }
}

}  // namespace

std::u16string pvAcceleratorUseText(int code, std::u16string_view keyText) {
  if (code == 0 || code == 3) return {};
  std::u16string use;
  // With code 4, message 7068 is filled with the key text and message 7071.
  pvFormatMessageString(use, kAcceleratorUse, std::u16string(keyText), keyMessage(reasonMessage(code)));
  return use;
}

std::u16string pvMacroKeyTakenText(int code, std::u16string_view keyText) {
  const std::u16string use = pvAcceleratorUseText(code, keyText);
  return use.empty() ? use : keyMessage(kAccelerator) + u" " + use;
}

std::u16string pvMacroKeyText(bool ctrl, bool alt, bool shift, std::u16string_view keyName) {
  return PVKeyCombo::FromKeyName(ctrl, alt, shift, keyName, PVKeyCombo::kCheckValidOrEmpty).GetText();
}

std::u16string pvMacroKeyConflictText(const PVMacroKeyCheck& check, std::u16string_view name, bool ctrl, bool alt,
                                      bool shift, std::u16string_view keyName) {
  const std::u16string key = pvMacroKeyText(ctrl, alt, shift, keyName);
  std::vector<std::u16string> clashingSets;
  for (const PVMacroKeySet& set : check.sets)
    if (set.usedByAnother && set.usedByAnother(name, key)) clashingSets.push_back(set.label);
  // The callback takes alt before ctrl, unlike the functions here. All three are bool, so a swap
  // would compile unnoticed.
  const int code = check.builtInCode && !keyName.empty() ? check.builtInCode(alt, ctrl, shift, keyName) : 0;
  const std::u16string use = pvAcceleratorUseText(code, key);
  if (clashingSets.empty() && use.empty()) return {};

  std::u16string text;
  if (!clashingSets.empty()) {
    text = keyMessage(kMacroClash);
    for (const std::u16string& label : clashingSets) text += u"\n    " + label;
    text += u"\n\n";
  }
  // The wording depends on whether a list of clashing sets already stands above it.
  if (!use.empty()) text += keyMessage(clashingSets.empty() ? kAccelerator : kAlsoAccelerator) + u"\n    " + use + u"\n\n";
  return text + keyMessage(kGoAhead);
}

bool pvCheckMacroKeyConflicts(const PVMacroKeyCheck& check, std::u16string_view name, bool ctrl, bool alt, bool shift,
                              std::u16string_view keyName) {
  const std::u16string question = pvMacroKeyConflictText(check, name, ctrl, alt, shift, keyName);
  return question.empty() || !check.askYesNo || !check.askYesNo(question);
}

std::u16string pvTypedKeyName(std::u16string typed) {
  // "s" becomes "S", while a longer text such as "f5" stays as typed.
  if (typed.size() == 1 && typed[0] >= u'a' && typed[0] <= u'z') typed[0] = char16_t(typed[0] - u'a' + u'A');
  return typed;
}

std::vector<std::u16string> pvFreeMacroKeyNames(const PVMacroKeyCheck& check, bool ctrl, bool alt, bool shift,
                                                std::u16string_view current) {
  std::vector<std::u16string> names;
  for (int index = 0; index < kKeyNameCount; ++index) {
    const std::u16string_view keyName = pvKeyNameAt(index);
    if (keyName.empty()) continue;
    // Code 3 is left out here, although the conflict text does not object to it.
    if (keyName == current || !check.builtInCode || check.builtInCode(alt, ctrl, shift, keyName) == 0)
      names.emplace_back(keyName);
  }
  // A current text that is not in the key table at all goes to the end of the list.
  if (!current.empty() && std::find(names.begin(), names.end(), current) == names.end())
    names.emplace_back(current);
  return names;
}
