#pragma once

#include "base/core/pvtypes.h"

#include <compare>

// The 32-bit reference by which one schema component names another: the
// grammar index in the high half, the item index within one of that
// grammar's lists in the low half. Both halves 0xFFFF mean no component.
// References order by grammar, then item, both unsigned.
class PVSchemaRef {
public:
  constexpr PVSchemaRef() = default;
  constexpr PVSchemaRef(PVUInt16 grammar, PVUInt16 item) : value_(PVUInt32(grammar) << 16 | item) {}
  static constexpr PVSchemaRef FromValue(PVUInt32 value) {
    PVSchemaRef ref;
    ref.value_ = value;
    return ref;
  }
  static constexpr PVSchemaRef None() { return {}; }

  constexpr PVUInt16 Grammar() const { return PVUInt16(value_ >> 16); }
  constexpr PVUInt16 Item() const { return PVUInt16(value_ & 0xFFFF); }
  constexpr PVUInt32 Value() const { return value_; }
  constexpr bool IsNone() const { return value_ == kNoneValue; }

  friend constexpr bool operator==(PVSchemaRef, PVSchemaRef) = default;
  friend constexpr std::strong_ordering operator<=>(PVSchemaRef, PVSchemaRef) = default;

private:
  static constexpr PVUInt32 kNoneValue = 0xFFFFFFFF;
  PVUInt32 value_ = kNoneValue;
};

// The grammar index that means none, or "every grammar" where an operation says so.
inline constexpr PVUInt16 kPVSchemaNoGrammar = 0xFFFF;
