#pragma once

#include <cstdint>

class PVCmdBars;

// Brings a set read from a command-bar file of an earlier version up to the
// menus and toolbars of this one: captions renamed, items, submenus and
// buttons inserted and removed by a fixed list of steps keyed by the file's
// version, each later step after the earlier ones; then the changed flags
// that no longer describe a real difference are cleared. False when a step
// misses the bar or control it needs (the steps done stay done).
bool pvUpgradeCommandBars(PVCmdBars& set, std::uint32_t fileVersion, int productCode);
