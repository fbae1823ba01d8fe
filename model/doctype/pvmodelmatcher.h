#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <span>

// Element-type ids with a fixed meaning in the sequences a matcher reads.
inline constexpr PVInt16 kPVMatchCharData = -2;  // a run of character data
inline constexpr PVInt16 kPVMatchNothing = -1;

// Answers of the list steps.
inline constexpr PVInt32 kPVMatchFailed = -1;
inline constexpr PVInt32 kPVMatchAnything = -4;   // the model takes every element
inline constexpr PVInt32 kPVMatchWasFailed = 3;   // the matcher had failed before

// Called with (element type id, allowed by an inclusion, required next);
// returns false to stop the enumeration.
using PVMatcherVisitor = std::function<bool(PVInt16, bool, bool)>;

// Answers, for one element type, whether a sequence of child element types
// fits its content model, what may come next and whether the sequence may end
// here. Made by the document type per question and deleted after it; never
// shared. A failed step leaves it failed, and every later step reports so.
class PVModelMatcher {
public:
  PVModelMatcher() = default;
  PVModelMatcher(const PVModelMatcher&) = default;
  PVModelMatcher& operator=(const PVModelMatcher&) = delete;
  virtual ~PVModelMatcher() = default;

  // A copy; withoutStack leaves the copy's alternative stack empty.
  virtual PVModelMatcher* Clone(bool withoutStack) const = 0;
  virtual bool IsAccepting() const { return false; }
  // -4 makes the matcher accept anything.
  virtual void SetState(PVInt32) {}
  virtual bool IsSpecial() const { return false; }
  // Makes the matcher failed.
  virtual void Reset() {}
  virtual bool IsFailed() const { return false; }
  // Offers every element type acceptable next, except those in the filter
  // (ended by -1, may be null); false when the visitor stopped it.
  virtual bool Enumerate(const PVMatcherVisitor& visitor, const PVInt16* filter, bool expand) = 0;
  // One step: 0 done, -1 failed.
  virtual PVInt32 Advance(PVInt16 id) = 0;
  // One step that puts everything back when it fails; 3 when already failed.
  virtual PVInt32 TryAdvance(PVInt16 id) = 0;
  // -1 a step failed, -4 the model takes anything, 1 or 0 whether the end
  // state accepts, 3 when the matcher had failed before.
  virtual PVInt32 AdvanceList(std::span<const PVInt16> ids) = 0;
  // AdvanceList with the alternatives put back afterwards.
  virtual PVInt32 TestList(std::span<const PVInt16> ids) = 0;

  // True when the id is in a -1-terminated filter list.
  static bool InFilter(const PVInt16* filter, PVInt16 id);
  // True when a list result means that the sequence fits and may end there.
  static bool Fits(PVInt32 result) { return result == 1 || result == kPVMatchAnything; }
};
