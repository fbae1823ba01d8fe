/*
 * Both constructors measure the string and delegate to the pointer-and-length form: "abc" gives 8
 * bytes, or 4 characters.
 */
#include "base/streams/pvdataspan.h"

#include "base/memory/pvwcs.h"

PVDataSpan::PVDataSpan(const PVWChar* text)
    : PVDataSpan(text, text ? PVUInt32(2 * pvWcsLen(text) + 2) : 0) {}

PVStringSpan::PVStringSpan(const PVWChar* text)
    : PVStringSpan(text, text ? PVUInt32(pvWcsLen(text) + 1) : 0) {}
