/*
 * Hands out copies of a stored item list through IEnumVARIANT, moving one cursor that a clone
 * starts from.
 */
#include "platform/script/vbscript/pvvbitemenum.h"

#include <algorithm>

HRESULT PVVbItemEnum::Next(ULONG count, VARIANT* items, ULONG* fetched) {
  if (!items && count) return E_POINTER;
  ULONG got = 0;
  for (; got < count && next_ < items_.size(); ++got, ++next_) {
    // VariantCopy clears its target first, so the caller's possibly uninitialised slot must be
    // made empty before it.
    VariantInit(&items[got]);
    VariantCopy(&items[got], &items_[next_].Get());
  }
  if (fetched) *fetched = got;
  // With 3 items left, a request for 5 yields 3 and S_FALSE.
  return got == count ? S_OK : S_FALSE;
}

HRESULT PVVbItemEnum::Skip(ULONG count) {
  // Cannot wrap: next_ stops at the size.
  const std::size_t left = items_.size() - next_;
  next_ += std::min<std::size_t>(count, left);
  return count <= left ? S_OK : S_FALSE;
}

HRESULT PVVbItemEnum::Reset() {
  next_ = 0;
  return S_OK;
}

HRESULT PVVbItemEnum::Clone(IEnumVARIANT** copy) {
  if (!copy) return E_POINTER;
  *copy = new PVVbItemEnum(items_, next_);
  (*copy)->AddRef();
  return S_OK;
}

PVVbVariant pvVbItemEnumValue(std::vector<PVVbVariant> items) {
  auto* enumerator = new PVVbItemEnum(std::move(items));
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_UNKNOWN;
  value.punkVal = enumerator;
  enumerator->AddRef();
  return PVVbVariant::Adopt(value);
}
