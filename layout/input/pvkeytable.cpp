/*
 * Maps key combinations to command ids through two tables: a constant one of built-in bindings and
 * a replaceable one for keyed macros. Both pack key and modifiers into one word with pvKeyWord,
 * for storing and for searching alike, so that the two sides match. pvLookupKey asks the macro
 * table first; an answer of 0 means no command.
 */
#include "layout/input/pvkeytable.h"

#include "base/commands/pvinputevent.h"
#include "base/commands/pvkeycombo.h"

#include <memory>

namespace {

struct DefaultBinding {
  PVUInt32 key;
  bool shift, ctrl, alt;
  PVInt32 command;
};

constexpr PVUInt32 kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28, kPageUp = 0x21, kPageDown = 0x22,
                   kEnd = 0x23, kHome = 0x24, kDelete = 0x2E, kBack = 8, kEnter = 0x0D;

// shift, ctrl, alt
constexpr DefaultBinding kDefaults[] = {
    {kLeft, false, false, false, 278},   {kLeft, true, false, false, 117},
    {kRight, false, false, false, 279},  {kRight, true, false, false, 118},
    {kUp, false, false, false, 284},     {kUp, true, false, false, 120},
    {kDown, false, false, false, 283},   {kDown, true, false, false, 119},
    {kPageUp, false, false, false, 303}, {kPageDown, false, false, false, 301},
    {kHome, false, false, false, 160},   {kHome, true, false, false, 132},
    {kHome, false, true, false, 170},    {kHome, true, true, false, 135},
    {kEnd, false, false, false, 159},    {kEnd, true, false, false, 131},
    {kEnd, false, true, false, 154},     {kEnd, true, true, false, 130},
    {kLeft, false, true, false, 169},    {kLeft, true, true, false, 134},
    {kDelete, false, true, false, 136},  {kRight, false, true, false, 165},
    {kRight, true, true, false, 127},    {kBack, false, true, false, 137},
    {kEnter, false, true, false, 152},   {kEnter, false, true, true, 153},
    {kEnter, true, true, false, 128},    {kEnter, true, true, true, 129},
};

// Returns a reference so that pvResetMacroKeys can replace the table; the pointer is null until
// the first reset or added key.
std::unique_ptr<PVKeyTable>& macroTable() {
  static std::unique_ptr<PVKeyTable> table;
  return table;
}

}  // namespace

// Keeps one entry per key word, so binding a combination again overrides it and the first match in
// Find is the only one.
void PVKeyTable::Set(PVUInt32 key, bool alt, bool shift, bool ctrl, bool cmd, PVInt32 command) {
  const PVUInt32 word = pvKeyWord(key, alt, shift, ctrl, cmd);
  for (Entry& entry : entries_) {
    if (entry.keyWord == word) {
      entry.command = command;
      return;
    }
  }
  entries_.push_back({word, command});
}

PVInt32 PVKeyTable::Find(PVUInt32 key, bool alt, bool shift, bool ctrl, bool cmd) const {
  const PVUInt32 word = pvKeyWord(key, alt, shift, ctrl, cmd);
  for (const Entry& entry : entries_)
    if (entry.keyWord == word) return entry.command;
  return 0;
}

PVInt32 PVKeyTable::FindForEvent(const PVInputEvent& event) const {
  return Find(event.charCode, event.IsAlt(), event.IsShift(), event.IsCtrl(), event.IsCmd());
}

const PVKeyTable& pvDefaultKeyTable() {
  static const PVKeyTable table = [] {
    PVKeyTable t;
    // The struct lists shift, ctrl, alt but Set takes alt, shift, ctrl; {kHome, true, true, false,
    // 135} is Ctrl+Shift+Home.
    for (const DefaultBinding& b : kDefaults) t.Set(b.key, b.alt, b.shift, b.ctrl, false, b.command);
    return t;
  }();
  return table;
}

const PVKeyTable* pvMacroKeyTable() { return macroTable().get(); }

// Destroys the old table, so a pointer from pvMacroKeyTable must not be kept across this call.
void pvResetMacroKeys() { macroTable() = std::make_unique<PVKeyTable>(); }

void pvAddMacroKey(std::u16string_view text) {
  if (!macroTable()) pvResetMacroKeys();
  const PVKeyCombo combo(text);
  macroTable()->Set(combo.GetVirtualKey(), combo.HasAlt(), combo.HasShift(), combo.HasCtrl(), combo.HasCmd(),
                    kCmdRunKeyedMacro);
}

// A macro on Ctrl+Delete gives 340 instead of the built-in 136. Without a macro there, kFull falls
// through to 136 and kMacroKeysOnly gives 0.
PVInt32 pvLookupKey(PVKeyChain chain, PVUInt32 key, bool alt, bool shift, bool ctrl, bool cmd) {
  if (const PVKeyTable* macros = pvMacroKeyTable()) {
    if (const PVInt32 command = macros->Find(key, alt, shift, ctrl, cmd)) return command;
  }
  if (chain == PVKeyChain::kMacroKeysOnly) return 0;
  return pvDefaultKeyTable().Find(key, alt, shift, ctrl, cmd);
}
