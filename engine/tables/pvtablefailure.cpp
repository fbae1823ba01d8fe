/*
 * Composes failure descriptions on demand: carried text wins, otherwise a numbered message is
 * formatted with stored numbers. The result stays in a string member that backs the returned
 * pointer, so a later call may rewrite it and it ends with the failure.
 */
#include "engine/tables/pvtablefailure.h"

#include "base/core/pvformat.h"

namespace {

// The message of each subtype and which stored numbers it inserts, in order
// (0 = a ... 5 = f; -1 none; 6 = a + 1).
struct Description {
  PVUInt16 message;
  std::array<int, 3> inserts;
};

constexpr int kAPlusOne = 6;

// Indexed by subtype minus one, so the order of entries matters. Subtype 7 takes message 3627,
// which inserts b before a.
constexpr Description kDescriptions[] = {
    {3629, {0, 1, -1}}, {3630, {0, 1, -1}}, {3631, {0, 1, -1}}, {3632, {0, 1, -1}}, {3638, {0, 1, 2}},
    {3633, {0, 1, 3}},  {3627, {1, 0, -1}}, {3635, {0, 1, 5}},  {3636, {0, 1, -1}}, {3628, {0, kAPlusOne, -1}},
};

constexpr PVUInt16 kLimitMessage = 8834;
constexpr PVUInt16 kLimitRemedy = 4262;

}  // namespace

PVTableFailure::PVTableFailure(PVInt32 subtype, std::u16string text, const std::array<PVInt32, 6>& numbers)
    : Failure(kSpecific), subtype_(subtype), text_(std::move(text)) {
  for (std::size_t i = 0; i < numbers.size(); ++i) numbers_[i] = numbers[i] + 1;
}

const PVWChar* PVTableFailure::GetDescription() {
  if (!text_.empty()) return text_.c_str();
  description_.clear();
  if (subtype_ < 1 || subtype_ > PVInt32(std::size(kDescriptions))) return description_.c_str();
  const Description& d = kDescriptions[std::size_t(subtype_ - 1)];
  // Subtype 10 with a given as 4 stores 5 and inserts 5 and 6; the unused third insert is passed
  // as 0.
  const auto value = [&](int insert) {
    if (insert == kAPlusOne) return numbers_[0] + 1;
    return insert >= 0 ? numbers_[std::size_t(insert)] : 0;
  };
  pvFormatMessageString(description_, d.message, int(value(d.inserts[0])), int(value(d.inserts[1])),
                        int(value(d.inserts[2])));
  return description_.c_str();
}

const PVWChar* PVTableLimitFailure::GetDescription() {
  pvFormatMessageString(description_, kLimitMessage, int(limit_ + 1));
  return description_.c_str();
}

const PVWChar* PVTableLimitFailure::GetRemedy() {
  pvFormatMessageString(remedy_, kLimitRemedy);
  return remedy_.c_str();
}
