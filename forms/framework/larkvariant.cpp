/*
 * Stores a dereferenced copy, leaving VT_EMPTY when the source is a by-reference array.
 */
#include "forms/framework/larkvariant.h"

void LarkVariant::SetDereferenced(const VARIANT& value) {
  VariantClear(&m_value);
  if ((value.vt & VT_BYREF) && (value.vt & VT_ARRAY)) return;
  VariantCopyInd(&m_value, &value);
}
