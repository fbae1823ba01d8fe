#pragma once

#include "shell/bars/pvaccelerators.h"

#include <functional>
#include <string_view>

// The tables the shortcut-conflict check looks in.
struct PVShortcutTables {
  const PVAccelTable* commandTable = nullptr;  // the docking kit's command table
  const PVAccelTable* secondTable = nullptr;   // the copy of accelerator table 222
  // The command-bar kind of a command (5, 1, or anything else).
  std::function<int(std::uint16_t command)> commandKind;
  // The two global key tables of the command bars.
  std::function<bool(const PVKeyStroke&)> inGlobalKeys;
  std::function<bool(const PVKeyStroke&)> inSecondGlobalKeys;
};

// Where a key combination is in use already, for keyboard customisation:
// 1 a command-bar command of kind 5, 2 one of kind 1, 4 another command or
// the second table, 3 the global key table, 4 the second global table, 5
// kept by the system, 0 free (also for an empty or unknown key name).
int pvCheckShortcutConflict(bool alt, bool ctrl, bool shift, std::u16string_view keyName,
                            const PVShortcutTables& tables);
