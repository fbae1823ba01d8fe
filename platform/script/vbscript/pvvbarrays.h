#pragma once

#include "platform/com/pvsafearray.h"
#include "platform/com/pvvariant.h"

#include <vector>

// The language's arrays: SAFEARRAYs of variants from 0. An array made by
// Dim with bounds is fixed (ReDim refuses it with error 10).
inline constexpr USHORT kPVVbFixedArray = 0x0010;

// A new array of the upper bounds, left to right; error 9 for a negative
// bound below -1, 7 when memory runs out.
SAFEARRAY* pvVbCreateArray(const std::vector<LONG>& upperBounds, bool fixed);

// The element of the indexes (left to right); error 9 outside the bounds or
// for the wrong number of indexes.
VARIANT& pvVbElement(SAFEARRAY& array, const std::vector<LONG>& indexes);

// A dynamic array after Erase: no elements and no bounds (UBound and LBound
// are error 9) until ReDim gives it some. It is marked by the one lower bound
// other than 0 the language's arrays have, which copies of it keep.
VARIANT pvVbErasedArray();
bool pvVbIsErased(const SAFEARRAY& array);

// ReDim Preserve: only the last dimension may change (error 9 otherwise).
void pvVbRedimPreserve(SAFEARRAY& array, const std::vector<LONG>& upperBounds);

// The array a variant holds (directly or by reference), or null.
SAFEARRAY* pvVbArrayOf(const VARIANT& value);

LONG pvVbUpperBound(const SAFEARRAY& array, UINT dimension);
