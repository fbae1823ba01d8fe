#include "parser/pvtransitionmemo.h"

#include <array>
#include <cstdint>
#include <vector>

#include "parser/pvautomaton.h"
#include "parser/pvruletables.h"

namespace {

constexpr std::size_t kSlots = 4096;  // direct-mapped, a power of two

struct Slot {
  std::uint64_t key = 0;  // 0: empty (keys carry a marker bit)
  PVInt32 target = -1;
};

// What the remembered answers were computed over: compiling a model adds
// states and transitions (and with them the tag groups and elements it
// names), and reading other tables replaces them, so a change shows in the
// place or the size of the transitions or the number of states.
struct TablesStamp {
  const void* transitions = nullptr;
  std::size_t transitionCount = 0, stateCount = 0;

  static TablesStamp Now() {
    return {gRuleTables.dTran.data(), gRuleTables.dTran.size(), gRuleTables.dList.size()};
  }
  bool operator==(const TablesStamp&) const = default;
};

struct Memo {
  TablesStamp stamp;
  std::array<Slot, kSlots> slots{};
  // Per state: 0 not known yet, 1 no AND-group transition, 2 one at least.
  std::vector<PVUInt8> entersAndGroup;
};

Memo gMemo;

Memo& memo() {
  const TablesStamp now = TablesStamp::Now();
  if (!(gMemo.stamp == now)) {
    gMemo.stamp = now;
    gMemo.slots.fill(Slot{});
    gMemo.entersAndGroup.assign(now.stateCount, 0);
  }
  return gMemo;
}

std::uint64_t keyOf(PVInt32 state, ElementId symbol) {
  return (std::uint64_t{1} << 48) | (std::uint64_t(std::uint32_t(state)) << 16) | std::uint16_t(symbol);
}

std::size_t slotOf(std::uint64_t key) {
  return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 52) & (kSlots - 1);
}

}  // namespace

PVInt32 memoTransitionTarget(PVInt32 state, ElementId symbol) {
  Memo& m = memo();
  const std::uint64_t key = keyOf(state, symbol);
  Slot& slot = m.slots[slotOf(key)];
  if (slot.key == key) return slot.target;
  PVInt32 target = -1;
  walkTransitions(state, [&](PVInt32 to, ElementId s) {
    if (s != symbol) return true;
    target = to;
    return false;
  });
  slot = Slot{key, target};
  return target;
}

bool memoStateEntersAndGroup(PVInt32 state) {
  Memo& m = memo();
  if (state < 0 || static_cast<std::size_t>(state) >= m.entersAndGroup.size()) return false;
  PVUInt8& known = m.entersAndGroup[static_cast<std::size_t>(state)];
  if (known == 0) {
    bool enters = false;
    walkTransitions(state, [&](PVInt32, ElementId s) {
      enters = isAndGroupElement(s);
      return !enters;
    });
    known = enters ? 2 : 1;
  }
  return known == 2;
}

void forgetTransitionMemo() {
  Memo& m = memo();
  m.slots.fill(Slot{});
  m.entersAndGroup.assign(m.entersAndGroup.size(), 0);
}
