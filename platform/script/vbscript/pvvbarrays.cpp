/*
 * Creates, indexes, resizes and reads the bounds of the script's SAFEARRAYs. Bounds given by a
 * caller run left to right, while the descriptor stores them right to left, and boundOf bridges
 * the two. Failures leave through pvVbFail rather than a return code, so callers get a usable
 * result or none.
 */
#include "platform/script/vbscript/pvvbarrays.h"

#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbfailure.h"

namespace {

constexpr LONG kErasedLowerBound = 1;

// The number of elements from 0 to upper, in the type of a bound: upper + 1
// would pass LONG's range at its largest value.
ULONG elementsUpTo(LONG upper) {
  // An upper bound of -1 passes and gives 0 elements; 4 gives 5.
  if (upper < -1) pvVbFail(pvvberr::kSubscriptOutOfRange);
  return static_cast<ULONG>(static_cast<long long>(upper) + 1);
}

// Dimensions count from 1 at the left; in a two-dimensional array dimension 1 is rgsabound[1].
const SAFEARRAYBOUND& boundOf(const SAFEARRAY& array, UINT dimension) {
  return array.rgsabound[array.cDims - dimension];
}

}  // namespace

// The caller owns the array returned. No bounds at all give an empty one-dimensional array from 0,
// which pvVbIsErased does not take for an erased one.
SAFEARRAY* pvVbCreateArray(const std::vector<LONG>& upperBounds, bool fixed) {
  std::vector<SAFEARRAYBOUND> bounds;
  for (LONG upper : upperBounds) bounds.push_back({elementsUpTo(upper), 0});
  SAFEARRAY* array = bounds.empty() ? SafeArrayCreateVector(VT_VARIANT, 0, 0)
                                    : SafeArrayCreate(VT_VARIANT, static_cast<UINT>(bounds.size()), bounds.data());
  if (!array) pvVbFail(pvvberr::kOutOfMemory);
  if (fixed) array->fFeatures |= kPVVbFixedArray;
  return array;
}

VARIANT& pvVbElement(SAFEARRAY& array, const std::vector<LONG>& indexes) {
  if (indexes.size() != array.cDims) pvVbFail(pvvberr::kSubscriptOutOfRange);
  // The first dimension varies fastest.
  std::size_t offset = 0;
  // For upper bounds (2, 3) the indexes (1, 2) give offset 1 + 2 * 3 = 7.
  std::size_t stride = 1;
  for (UINT d = 1; d <= array.cDims; ++d) {
    const SAFEARRAYBOUND& bound = boundOf(array, d);
    const long long at = static_cast<long long>(indexes[d - 1]) - bound.lLbound;
    if (at < 0 || at >= static_cast<long long>(bound.cElements)) pvVbFail(pvvberr::kSubscriptOutOfRange);
    offset += static_cast<std::size_t>(at) * stride;
    stride *= bound.cElements;
  }
  return static_cast<VARIANT*>(array.pvData)[offset];
}

VARIANT pvVbErasedArray() {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_ARRAY | VT_VARIANT;
  v.parray = SafeArrayCreateVector(VT_VARIANT, kErasedLowerBound, 0);
  if (!v.parray) pvVbFail(pvvberr::kOutOfMemory);
  return v;
}

bool pvVbIsErased(const SAFEARRAY& array) {
  return array.cDims == 1 && array.rgsabound[0].cElements == 0 && array.rgsabound[0].lLbound == kErasedLowerBound;
}

void pvVbRedimPreserve(SAFEARRAY& array, const std::vector<LONG>& upperBounds) {
  if (upperBounds.size() != array.cDims) pvVbFail(pvvberr::kSubscriptOutOfRange);
  for (UINT d = 1; d < array.cDims; ++d) {
    const SAFEARRAYBOUND& bound = boundOf(array, d);
    // A changed earlier dimension would alter the strides and so move the kept elements.
    if (upperBounds[d - 1] != bound.lLbound + static_cast<LONG>(bound.cElements) - 1)
      pvVbFail(pvvberr::kSubscriptOutOfRange);
  }
  // The lower bound of 0 also removes the mark of an erased array.
  const SAFEARRAYBOUND bound{elementsUpTo(upperBounds.back()), 0};
  if (FAILED(SafeArrayRedim(&array, &bound))) pvVbFail(pvvberr::kOutOfMemory);
}

SAFEARRAY* pvVbArrayOf(const VARIANT& value) {
  // The array stays the variant's own; a reference to a variant is followed by recursion.
  if (value.vt == (VT_ARRAY | VT_VARIANT) || (value.vt & VT_ARRAY && !(value.vt & VT_BYREF))) return value.parray;
  if (value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal) return pvVbArrayOf(*value.pvarVal);
  if ((value.vt & VT_ARRAY) && (value.vt & VT_BYREF) && value.pparray) return *value.pparray;
  return nullptr;
}

LONG pvVbUpperBound(const SAFEARRAY& array, UINT dimension) {
  const SAFEARRAYBOUND& bound = boundOf(array, dimension);
  // Five elements from 0 give 4 and none give -1. An erased array would give 0, so test
  // pvVbIsErased first.
  return bound.lLbound + static_cast<LONG>(bound.cElements) - 1;
}
