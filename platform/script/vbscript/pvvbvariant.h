/*
 * Ties a VARIANT's clean-up to scope. Ownership comes in through Adopt or a copy and goes out
 * through a move or Release, both of which leave the source empty so that its destructor has
 * nothing to free.
 */
#pragma once

#include "platform/com/pvvariant.h"

#include <string_view>
#include <utility>

// A VARIANT that owns what it holds: copies are deep, the destructor clears.
class PVVbVariant {
public:
  PVVbVariant() { VariantInit(&v_); }
  explicit PVVbVariant(const VARIANT& value) {
    VariantInit(&v_);
    // Follows a VT_BYREF value, so the copy holds the value and not a pointer to someone's
    // variable.
    VariantCopyInd(&v_, &value);
  }
  PVVbVariant(const PVVbVariant& other) : PVVbVariant(other.v_) {}
  PVVbVariant(PVVbVariant&& other) noexcept : v_(other.v_) { VariantInit(&other.v_); }
  // The parameter is already a copy or a moved value; after the swap it carries the old content
  // away.
  PVVbVariant& operator=(PVVbVariant other) noexcept {
    std::swap(v_, other.v_);
    return *this;
  }
  ~PVVbVariant() { VariantClear(&v_); }

  // Takes over the value without copying it.
  static PVVbVariant Adopt(VARIANT value) {
    PVVbVariant v;
    v.v_ = value;
    return v;
  }
  static PVVbVariant Integer(SHORT value);
  static PVVbVariant Long(LONG value);
  static PVVbVariant Double(double value);
  static PVVbVariant Boolean(bool value);
  static PVVbVariant String(std::u16string_view text);
  static PVVbVariant Null();

  const VARIANT& Get() const { return v_; }
  VARIANT& Get() { return v_; }
  VARTYPE Type() const { return v_.vt; }
  // The caller must clear what it receives.
  VARIANT Release() {
    VARIANT out = v_;
    VariantInit(&v_);
    return out;
  }

private:
  VARIANT v_;
};
