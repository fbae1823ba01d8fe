#pragma once

#include "base/core/pvtypes.h"

#include <string_view>
#include <vector>

struct PVInputEvent;

// Command of the keyed macros (Application.RunKeyedMacro).
inline constexpr PVInt32 kCmdRunKeyedMacro = 340;

// Key words bound to command ids.
class PVKeyTable {
public:
  PVKeyTable() { entries_.reserve(64); }

  // Replaces the command of the key word's entry, else appends one.
  void Set(PVUInt32 key, bool alt, bool shift, bool ctrl, bool cmd, PVInt32 command);
  // 0 when the key word has no entry.
  PVInt32 Find(PVUInt32 key, bool alt, bool shift, bool ctrl, bool cmd) const;
  PVInt32 FindForEvent(const PVInputEvent& event) const;
  size_t GetCount() const { return entries_.size(); }

private:
  struct Entry {
    PVUInt32 keyWord;
    PVInt32 command;
  };
  std::vector<Entry> entries_;
};

// The program's built-in bindings (arrows, Home, End, Ctrl+Delete ...).
const PVKeyTable& pvDefaultKeyTable();
// The keyed-macro table the engine rebuilds; null when there is none.
const PVKeyTable* pvMacroKeyTable();
void pvResetMacroKeys();
// Binds a combination's text to the keyed-macro command.
void pvAddMacroKey(std::u16string_view text);

// Which tables a key lookup asks: the keyed macros and then the defaults,
// or the keyed macros only.
enum class PVKeyChain { kFull, kMacroKeysOnly };
// The first command a table of the chain answers; 0 when none does.
PVInt32 pvLookupKey(PVKeyChain chain, PVUInt32 key, bool alt, bool shift, bool ctrl, bool cmd);
