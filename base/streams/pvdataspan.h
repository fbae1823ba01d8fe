#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

// A view of a byte range that the view does not own. Like an I/O vector it
// carries a writable pointer: a span over a gap of a buffer is filled through
// it, a span over constant data is only read.
class PVDataSpan : public PVObject {
public:
  PVDataSpan() = default;
  PVDataSpan(const void* data, PVUInt32 length)
      : data_(static_cast<PVUInt8*>(const_cast<void*>(data))), length_(length) {}
  // A wide string and its terminator: 2n+2 bytes; 0 for null.
  explicit PVDataSpan(const PVWChar* text);

  PVDataSpan* Clone() const override { return new PVDataSpan(*this); }

  PVUInt8* Data() const { return data_; }
  PVUInt32 Length() const { return length_; }

private:
  PVUInt8* data_ = nullptr;
  PVUInt32 length_ = 0;
};

// The same view counted in wide characters.
class PVStringSpan : public PVObject {
public:
  PVStringSpan() = default;
  PVStringSpan(const PVWChar* text, PVUInt32 count) : text_(text), count_(count) {}
  // A wide string and its terminator: n+1 characters; 0 for null.
  explicit PVStringSpan(const PVWChar* text);

  PVStringSpan* Clone() const override { return new PVStringSpan(*this); }

  const PVWChar* Text() const { return text_; }
  PVUInt32 Count() const { return count_; }
  PVDataSpan Bytes() const { return PVDataSpan(text_, 2 * count_); }

private:
  const PVWChar* text_ = nullptr;
  PVUInt32 count_ = 0;
};
