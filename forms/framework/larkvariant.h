#pragma once

#include "platform/com/pvvariant.h"

// A VARIANT that frees what it holds.
class LarkVariant {
public:
  LarkVariant() { VariantInit(&m_value); }
  LarkVariant(const LarkVariant& other) : LarkVariant() { VariantCopy(&m_value, &other.m_value); }
  LarkVariant& operator=(const LarkVariant& other) {
    if (this != &other) VariantCopy(&m_value, &other.m_value);
    return *this;
  }
  ~LarkVariant() { VariantClear(&m_value); }

  // The value, a by-reference one as the value it refers to; a by-reference
  // array is not kept.
  void SetDereferenced(const VARIANT& value);
  void Clear() { VariantClear(&m_value); }
  bool IsEmpty() const { return m_value.vt == VT_EMPTY; }

  VARIANT& Get() { return m_value; }
  const VARIANT& Get() const { return m_value; }
  // Where a callee writes a new value; the old one is freed first.
  VARIANT* Put() {
    VariantClear(&m_value);
    return &m_value;
  }

private:
  VARIANT m_value;
};
