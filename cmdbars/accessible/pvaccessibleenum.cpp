/*
 * Walks a fixed list of child ids for a COM client. A new object has no references; the
 * QueryInterface call that hands it out takes the first, and the Release that drops the last
 * deletes it. The position runs from 0 to the list's size.
 */
#include "cmdbars/accessible/pvaccessibleenum.h"

#include <new>

HRESULT PVAccessibleEnum::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (riid != IID_IUnknown && riid != IID_IEnumVARIANT) return E_NOINTERFACE;
  *object = static_cast<IEnumVARIANT*>(this);
  AddRef();
  return S_OK;
}

ULONG PVAccessibleEnum::Release() {
  const ULONG left = --count_;
  if (left == 0) delete this;
  return left;
}

HRESULT PVAccessibleEnum::Next(ULONG count, VARIANT* items, ULONG* fetched) {
  if (!items || !fetched) return E_INVALIDARG;
  // Slots that get no id are left as empty variants.
  for (ULONG i = 0; i < count; ++i) VariantInit(&items[i]);
  ULONG given = 0;
  for (; given < count && position_ < ids_.size(); ++given, ++position_) items[given] = pvVariantLong(ids_[position_]);
  *fetched = given;
  return given < count ? S_FALSE : S_OK;
}

HRESULT PVAccessibleEnum::Skip(ULONG count) {
  // With 5 ids at position 3, skipping 4 stops at 5 with S_FALSE; skipping 2 also reaches 5, but
  // with S_OK.
  if (ids_.size() - position_ < count) {
    position_ = ids_.size();
    return S_FALSE;
  }
  position_ += count;
  return S_OK;
}

HRESULT PVAccessibleEnum::Reset() {
  position_ = 0;
  return S_OK;
}

HRESULT PVAccessibleEnum::Clone(IEnumVARIANT** copy) {
  if (!copy) return E_POINTER;
  *copy = nullptr;
  // The copy continues from the current position, then moves independently.
  auto* made = new (std::nothrow) PVAccessibleEnum(ids_, position_);
  if (!made) return E_OUTOFMEMORY;
  return made->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(copy));
}

HRESULT pvMakeAccessibleEnum(std::vector<LONG> ids, void** out) {
  auto* made = new (std::nothrow) PVAccessibleEnum(std::move(ids));
  if (!made) return E_OUTOFMEMORY;
  return made->QueryInterface(IID_IEnumVARIANT, out);
}
