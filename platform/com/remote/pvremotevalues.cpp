#include "platform/com/remote/pvremotepeer.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvsafearray.h"
#include "platform/com/remote/pvremotewire.h"

#include <cstring>

namespace {

// The bytes of a scalar variant type, or 0 for a type that is not one.
std::size_t scalarSize(VARTYPE type) {
  switch (type) {
    case VT_I1:
    case VT_UI1:
      return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
      return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
    case VT_R4:
      return 4;
    case VT_R8:
    case VT_DATE:
    case VT_CY:
    case VT_I8:
    case VT_UI8:
      return 8;
    default:
      return 0;
  }
}

bool isArrayElementType(VARTYPE type) {
  switch (type) {
    case VT_UI1:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BOOL:
    case VT_ERROR:
    case VT_BSTR:
    case VT_UNKNOWN:
    case VT_DISPATCH:
    case VT_VARIANT:
      return true;
    default:
      return false;
  }
}

std::size_t elementCount(const SAFEARRAY* array) {
  std::size_t count = 1;
  for (USHORT i = 0; i < array->cDims; ++i) count *= array->rgsabound[i].cElements;
  return count;
}

// A variant of the element type that views (does not own) one element.
VARIANT elementView(VARTYPE type, const void* element, std::size_t size) {
  if (type == VT_VARIANT) return *static_cast<const VARIANT*>(element);
  VARIANT view;
  VariantInit(&view);
  view.vt = type;
  std::memcpy(&view.lVal, element, size);
  return view;
}
}  // namespace

bool PVRemotePeer::WriteValue(PVFrameWriter& out, const VARIANT& value, int depth) {
  if (value.vt & VT_BYREF) {
    VARIANT copy;
    VariantInit(&copy);
    if (FAILED(VariantCopyInd(&copy, &value))) return false;
    const bool written = WriteValue(out, copy, depth);
    VariantClear(&copy);
    return written;
  }
  out.PutUInt16(value.vt);
  if (value.vt & VT_ARRAY) {
    const VARTYPE type = value.vt & VT_TYPEMASK;
    const SAFEARRAY* array = value.parray;
    if (depth >= pvremote::kValueDepthLimit || !isArrayElementType(type) || (value.vt & ~(VT_ARRAY | VT_TYPEMASK)))
      return false;
    if (!array) {
      out.PutUInt16(0);
      return true;
    }
    out.PutUInt16(array->cDims);
    for (USHORT i = 0; i < array->cDims; ++i) {
      out.PutUInt32(array->rgsabound[i].cElements);
      out.PutUInt32(static_cast<std::uint32_t>(array->rgsabound[i].lLbound));
    }
    const auto* data = static_cast<const std::uint8_t*>(array->pvData);
    for (std::size_t i = 0, count = elementCount(array); i < count; ++i)
      if (!WriteValue(out, elementView(type, data + i * array->cbElements, array->cbElements), depth + 1)) return false;
    return true;
  }
  switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_BSTR:
      out.PutString(pvBstrView(value.bstrVal));
      return true;
    case VT_DECIMAL: {
      const DECIMAL decimal = pvVariantDecimal(value);
      out.PutByte(decimal.scale);
      out.PutByte(decimal.sign);
      out.PutUInt32(decimal.Hi32);
      out.PutUInt64(decimal.Lo64);
      return true;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return WriteObject(out, value.punkVal);
    default:
      if (const std::size_t size = scalarSize(value.vt)) {
        out.PutBytes(&value.lVal, size);
        return true;
      }
      return false;
  }
}

HRESULT PVRemotePeer::ReadValue(PVFrameReader& in, VARIANT& value, int depth) {
  VariantInit(&value);
  std::uint16_t type = 0;
  if (!in.ReadUInt16(type)) return E_UNEXPECTED;
  if (type & VT_ARRAY) {
    const VARTYPE elementType = type & VT_TYPEMASK;
    std::uint16_t dimensions = 0;
    if (depth >= pvremote::kValueDepthLimit || !isArrayElementType(elementType) ||
        (type & ~(VT_ARRAY | VT_TYPEMASK)) || !in.ReadUInt16(dimensions) || dimensions > 60)
      return E_UNEXPECTED;
    value.vt = type;
    if (dimensions == 0) return S_OK;
    std::vector<SAFEARRAYBOUND> bounds(dimensions);
    std::size_t count = 1;
    for (SAFEARRAYBOUND& bound : bounds) {
      std::uint32_t lower = 0;
      if (!in.ReadUInt32(bound.cElements) || !in.ReadUInt32(lower)) return E_UNEXPECTED;
      bound.lLbound = static_cast<LONG>(lower);
      // Every element takes two bytes at least: a count the payload cannot
      // hold is malformed, whatever memory it would ask for.
      if (bound.cElements > in.Left() / 2 || (count *= bound.cElements) > in.Left() / 2) return E_UNEXPECTED;
    }
    // The first dimension is the last bound in the array's own layout.
    std::vector<SAFEARRAYBOUND> layout(bounds.rbegin(), bounds.rend());
    SAFEARRAY* array = SafeArrayCreate(elementType, dimensions, layout.data());
    if (!array) return E_OUTOFMEMORY;
    value.parray = array;
    auto* data = static_cast<std::uint8_t*>(array->pvData);
    for (std::size_t i = 0; i < count; ++i) {
      VARIANT element;
      const HRESULT hr = ReadValue(in, element, depth + 1);
      if (SUCCEEDED(hr) && elementType != VT_VARIANT && element.vt != elementType) {
        VariantClear(&element);
        VariantClear(&value);
        return E_UNEXPECTED;
      }
      if (FAILED(hr)) {
        VariantClear(&value);
        return hr;
      }
      // The element's contents move into the array.
      if (elementType == VT_VARIANT)
        std::memcpy(data + i * array->cbElements, &element, sizeof(VARIANT));
      else
        std::memcpy(data + i * array->cbElements, &element.lVal, array->cbElements);
    }
    return S_OK;
  }
  switch (type) {
    case VT_EMPTY:
    case VT_NULL:
      value.vt = type;
      return S_OK;
    case VT_BSTR: {
      std::u16string text;
      if (!in.ReadString(text)) return E_UNEXPECTED;
      value.bstrVal = pvAllocBstr(text);
      if (!value.bstrVal) return E_OUTOFMEMORY;
      value.vt = VT_BSTR;
      return S_OK;
    }
    case VT_DECIMAL: {
      DECIMAL decimal{};
      if (!in.ReadByte(decimal.scale) || !in.ReadByte(decimal.sign) || !in.ReadUInt32(decimal.Hi32) ||
          !in.ReadUInt64(decimal.Lo64))
        return E_UNEXPECTED;
      std::memcpy(&value, &decimal, sizeof(decimal));
      value.vt = VT_DECIMAL;
      return S_OK;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN: {
      IUnknown* object = nullptr;
      const HRESULT hr = ReadObject(in, object);
      if (FAILED(hr)) return hr;
      value.vt = type;
      value.punkVal = object;
      return S_OK;
    }
    default:
      if (const std::size_t size = scalarSize(type)) {
        if (!in.ReadBytes(&value.lVal, size)) return E_UNEXPECTED;
        value.vt = type;
        return S_OK;
      }
      return E_UNEXPECTED;
  }
}

VARIANT PVRemotePeer::ReferenceTo(VARIANT& held, VARTYPE referenced) {
  VARIANT reference;
  VariantInit(&reference);
  reference.vt = static_cast<VARTYPE>(referenced | VT_BYREF);
  if (referenced == VT_VARIANT)
    reference.pvarVal = &held;
  else
    reference.byref = &held.lVal;  // every member of the value starts there
  return reference;
}

HRESULT PVRemotePeer::StoreThrough(const VARIANT& reference, VARIANT& value) {
  const VARTYPE referenced = reference.vt & ~VT_BYREF;
  if (!(reference.vt & VT_BYREF) || !reference.byref) return E_INVALIDARG;
  if (referenced == VT_VARIANT) {
    VariantClear(reference.pvarVal);
    *reference.pvarVal = value;
    VariantInit(&value);
    return S_OK;
  }
  if (value.vt != referenced) {
    const HRESULT hr = VariantChangeType(&value, &value, 0, referenced);
    if (FAILED(hr)) {
      VariantClear(&value);
      return hr;
    }
  }
  if (referenced & VT_ARRAY) {
    SafeArrayDestroy(*reference.pparray);
    *reference.pparray = value.parray;
  } else if (referenced == VT_BSTR) {
    SysFreeString(*reference.pbstrVal);
    *reference.pbstrVal = value.bstrVal;
  } else if (referenced == VT_DISPATCH || referenced == VT_UNKNOWN) {
    if (*reference.ppunkVal) (*reference.ppunkVal)->Release();
    *reference.ppunkVal = value.punkVal;
  } else if (const std::size_t size = scalarSize(referenced)) {
    std::memcpy(reference.byref, &value.lVal, size);
  } else {
    VariantClear(&value);
    return DISP_E_BADVARTYPE;
  }
  VariantInit(&value);
  return S_OK;
}
