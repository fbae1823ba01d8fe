#include "base/core/pviofailure.h"

#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/memory/pvwcs.h"
#include "platform/text/pvprintf.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

PVIOFailure gIOFailure;
PVSignatureFailure gSignatureFailure;

namespace {

constexpr PVUInt16 kNoNameText = 4740;
constexpr PVUInt16 kGeneralFileError = 4750;
constexpr PVUInt16 kCause = 4751;
constexpr PVUInt16 kNoNameDescription = 4752;
constexpr PVUInt16 kEndOfDataDescription = 4753;
constexpr PVUInt16 kDamagedDataDescription = 4754;
constexpr PVUInt16 kWrongTypeDescription = 4761;
constexpr PVUInt16 kFirstSignatureDescription = 4762;  // problems 1, 2, 3 in order

// The remedy of each operation code, a printf format with the file name.
constexpr PVUInt16 kOperationRemedies[] = {4744, 4745, 4746, 4747, 4748, 4749};

constexpr std::size_t kResultSize = 512;
constexpr std::size_t kSignatureTextSize = 128;

PVWChar gRemedyBuffer[kResultSize];
PVWChar gSignatureDescription[kResultSize];
PVWChar gExpectedText[kSignatureTextSize + 1];
PVWChar gFoundText[kSignatureTextSize + 1];

void copyInto(PVWChar* buffer, std::size_t size, std::u16string_view text) {
  const std::size_t n = std::min(text.size(), size - 1);
  std::copy_n(text.data(), n, buffer);
  buffer[n] = 0;
}

// Widens an 8-bit text byte by byte into a signature buffer.
void widenInto(PVWChar* buffer, const char* text) {
  std::size_t n = 0;
  if (text)
    for (; n < kSignatureTextSize && text[n]; ++n) buffer[n] = PVWChar(static_cast<unsigned char>(text[n]));
  buffer[n] = 0;
}

}  // namespace

void PVIOFailure::FreeName::operator()(PVWChar* name) const { pvFree(name); }

PVIOFailure::PVIOFailure(PVInt32 operation, const PVWChar* fileName, PVInt32 detail)
    : Failure(kSystemError),
      operation_(operation),
      fileName_(fileName ? pvCheckAlloc(pvWcsDup(fileName)) : nullptr),
      detail_(detail) {}

PVIOFailure::PVIOFailure(const PVIOFailure& other)
    : Failure(other),
      operation_(other.operation_),
      fileName_(other.fileName_ ? pvCheckAlloc(pvWcsDup(other.fileName_.get())) : nullptr),
      detail_(other.detail_) {}

void PVIOFailure::Set(PVInt32 operation, const PVWChar* fileName, PVInt32 detail) {
  const int saved = errno;
  fileName_.reset(fileName ? pvCheckAlloc(pvWcsDup(fileName)) : nullptr);
  operation_ = operation;
  detail_ = detail;
  errno = saved;
  Failure::operator=(Failure(kSystemError));
}

const PVWChar* PVIOFailure::GetRemedy() {
  const bool known = operation_ >= 0 && operation_ < PVInt32(std::size(kOperationRemedies));
  const PVWChar* format = pvLoadMessage(known ? kOperationRemedies[operation_] : kGeneralFileError);
  const PVWChar* name = fileName_.get();
  if (!name || !*name || pvWcsLen(name) + pvWcsLen(format) >= kResultSize) name = pvLoadMessage(kNoNameText);
  copyInto(gRemedyBuffer, kResultSize, pvSprintf(format, name));
  return gRemedyBuffer;
}

const PVWChar* PVIOFailure::GetDescription() {
  if (detail_ == kEndOfData) return pvLoadMessage(kEndOfDataDescription);
  if (detail_ == kDamagedData) return pvLoadMessage(kDamagedDataDescription);
  if (!fileName_) return pvLoadMessage(kNoNameDescription);
  return Failure::GetDescription();
}

const PVWChar* PVIOFailure::GetCause() { return pvLoadMessage(kCause); }

void PVSignatureFailure::Set(PVInt32 operation, const PVWChar* fileName, PVInt32 problem,
                             const char* expected, const char* found) {
  PVIOFailure::Set(operation, fileName, kNoDetail);
  problem_ = problem;
  widenInto(gExpectedText, expected);
  widenInto(gFoundText, found);
}

const PVWChar* PVSignatureFailure::GetDescription() {
  if (problem_ == kWrongType) return pvLoadMessage(kWrongTypeDescription);
  if (problem_ < kMalformed || problem_ > kWrongVersion) return PVIOFailure::GetDescription();
  pvFormatMessageById(std::span<PVWChar>(gSignatureDescription),
                      PVUInt16(kFirstSignatureDescription + problem_ - kMalformed),
                      static_cast<const PVWChar*>(gExpectedText), static_cast<const PVWChar*>(gFoundText));
  return gSignatureDescription;
}

const PVWChar* PVSignatureFailure::ExpectedText() { return gExpectedText; }

const PVWChar* PVSignatureFailure::FoundText() { return gFoundText; }
