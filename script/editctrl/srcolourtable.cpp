/*
 * Picks a token's colour category from its attribute word; the first matching table row wins, so
 * 0x0009 gives entry 1.
 */
#include "script/editctrl/srcolourtable.h"

namespace {

struct BitEntry {
  std::uint16_t bit;
  int entry;
};

constexpr BitEntry kBitEntries[] = {
    {0x0001, 1}, {0x0002, 2}, {0x0008, 5}, {0x0010, 4}, {0x0020, 3}, {0x0100, 6},
    {0x0200, 7}, {0x0400, 8}, {0x0800, 9}, {0x1000, 10},
};

}  // namespace

int SRColourEntryOf(std::uint16_t word) {
  for (const BitEntry& test : kBitEntries)
    if (word & test.bit) return test.entry;
  return 0;
}
