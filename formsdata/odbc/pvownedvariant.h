#pragma once

#include "platform/com/pvvariant.h"

#include <utility>

// A VARIANT that owns what it holds: copies are deep, and it is cleared
// when it goes.
class PVOwnedVariant {
public:
  PVOwnedVariant() { VariantInit(&value_); }
  // Takes over the value; `value` is left empty.
  explicit PVOwnedVariant(VARIANT&& value) : value_(value) { VariantInit(&value); }
  PVOwnedVariant(const PVOwnedVariant& other) {
    VariantInit(&value_);
    VariantCopy(&value_, &other.value_);
  }
  PVOwnedVariant(PVOwnedVariant&& other) noexcept : value_(other.value_) { VariantInit(&other.value_); }
  PVOwnedVariant& operator=(PVOwnedVariant other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }
  ~PVOwnedVariant() { VariantClear(&value_); }

  const VARIANT& Get() const { return value_; }
  VARIANT& Get() { return value_; }

private:
  VARIANT value_;
};
