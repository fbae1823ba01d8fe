/*
 * Passes codes 8 and 13 itself and leaves other characters to CLarkEditFilter.
 */
#include "forms/framework/lists/larkeditformat.h"

#include "forms/framework/util/larkeditfilter.h"

bool LarkEditFormat::Accepts(PVUInt32 format, char32_t c) {
  return c == 8 || c == 13 || CLarkEditFilter(PVUInt16(format)).Accepts(PVUInt32(c));
}
