/*
 * Turns a key name and its modifiers into one keystroke and looks it up in a fixed order, so a
 * stroke found in several places gets the code of the first.
 */
#include "shell/bars/pvshortcutcheck.h"

int pvCheckShortcutConflict(bool alt, bool ctrl, bool shift, std::u16string_view keyName,
                            const PVShortcutTables& tables) {
  if (keyName.empty()) return 0;
  const std::optional<std::uint16_t> key = pvKeyNameToVirtualKey(keyName);
  if (!key) return 0;
  const PVKeyStroke stroke{*key, shift, ctrl, alt};
  if (tables.commandTable) {
    if (const std::optional<std::uint16_t> command = tables.commandTable->Find(stroke)) {
      const int kind = tables.commandKind ? tables.commandKind(*command) : 0;
      // Without a commandKind callback the kind is 0, so a found command gives 4.
      return kind == 5 ? 1 : kind == 1 ? 2 : 4;
    }
  }
  if (tables.secondTable && tables.secondTable->Find(stroke)) return 4;
  if (tables.inGlobalKeys && tables.inGlobalKeys(stroke)) return 3;
  if (tables.inSecondGlobalKeys && tables.inSecondGlobalKeys(stroke)) return 4;
  if (pvIsReservedShortcut(stroke)) return 5;
  return 0;
}
