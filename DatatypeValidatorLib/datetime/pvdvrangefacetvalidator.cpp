/*
 * Builds the facet state of an ordered type for one derivation step and refuses a step that
 * contradicts itself or its base. InitFacets drives it: it resets the fields, parses the step's
 * facets, compares the bounds with each other and then with the base's, and only then copies in
 * what the step left unset. The checks depend on that order, because they read the four bound
 * fields as the step's own and a null one as not given. Two constant tables hold the comparison
 * rules.
 */
#include "DatatypeValidatorLib/datetime/pvdvrangefacetvalidator.h"

#include "DatatypeValidatorLib/pvdvfacetflags.h"
#include "DatatypeValidatorLib/pvdvmessagetext.h"
#include "DatatypeValidatorLib/regex/pvdvregex.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"

#include <exception>
#include <span>

namespace {

// The results of a comparison that a rule accepts, one bit per result -1..2.
enum Results : int { kLess = 1, kEqual = 2, kGreater = 4, kIndeterminate = 8 };
// Result r selects bit r + 1: -1 tests 1, 0 tests 2, 1 tests 4 and 2 tests 8. Neither table below
// accepts kIndeterminate, so bounds whose order is undecided are refused wherever a rule applies
// to them.
constexpr bool Accepts(int results, int r) { return (results & (1 << (r + 1))) != 0; }

PVDvStringRef Msg(PVUInt16 number) { return pvDvMessage(number); }

// Thrown by pointer, so whoever catches the exception owns it and has to delete it.
[[noreturn]] void ThrowFacet(const PVDvString& text) { throw new InvalidDatatypeFacetException(text); }

// "[first] this [second] other" and the closing text.
[[noreturn]] void ThrowConflict(PVUInt16 first, const PVDvString& thisText, PVUInt16 second,
                                const PVDvString& otherText, const PVDvString& ending) {
  ThrowFacet(Msg(first).Concat(thisText).Concat(Msg(second)).Concat(otherText).Concat(ending));
}

// Two inclusive or two exclusive bounds may be equal, a mixed pair may not. With minExclusive
// equal to maxInclusive the result 0 tests bit 2 against kLess (1), and the step is refused.
struct OwnRule {
  int lower, upper;  // the facets of the step: lower bound, upper bound
  int accepted;      // of CompareValues(lower, upper)
  PVUInt16 lowerMessage, upperMessage;
};

// The bounds of one step against each other (both of a side are refused before).
constexpr OwnRule kOwnRules[] = {
    {kDvMinInclusive, kDvMaxInclusive, kLess | kEqual, 32014, 32015},
    {kDvMinExclusive, kDvMaxExclusive, kLess | kEqual, 32016, 32017},
    {kDvMinExclusive, kDvMaxInclusive, kLess, 32016, 32015},
    {kDvMinInclusive, kDvMaxExclusive, kLess, 32014, 32017},
};

// Rows are tried from top to bottom and the first one broken supplies the message, so a fixedOnly
// row stands before the looser row for the same pair. If the base fixes maxInclusive, a smaller
// own one gives -1: bit 1 is not in kEqual (2), so the fixed row refuses it, although the next row
// (1 | 2 = 3) would accept it.
struct BaseRule {
  int own, base;    // this step's bound and the base's
  bool fixedOnly;   // applies only when the base fixes its bound
  int accepted;     // of CompareValues(own, base)
  PVUInt16 middle;  // between the two texts
};

// A step's bound against the base's bounds, grouped by the step's bound.
constexpr BaseRule kBaseRules[] = {
    {kDvMaxInclusive, kDvMaxInclusive, true, kEqual, 32019},
    {kDvMaxInclusive, kDvMaxInclusive, false, kLess | kEqual, 32021},
    {kDvMaxInclusive, kDvMaxExclusive, false, kLess, 32022},
    {kDvMaxInclusive, kDvMinInclusive, false, kEqual | kGreater, 32023},
    {kDvMaxInclusive, kDvMinExclusive, false, kGreater, 32024},
    {kDvMaxExclusive, kDvMaxExclusive, true, kEqual, 32026},
    {kDvMaxExclusive, kDvMaxExclusive, false, kLess | kEqual, 32022},
    {kDvMaxExclusive, kDvMaxInclusive, false, kLess | kEqual, 32021},
    {kDvMaxExclusive, kDvMinExclusive, false, kGreater, 32024},
    {kDvMaxExclusive, kDvMinInclusive, false, kGreater, 32027},
    {kDvMinExclusive, kDvMinExclusive, true, kEqual, 32028},
    {kDvMinExclusive, kDvMinExclusive, false, kEqual | kGreater, 32023},
    {kDvMinExclusive, kDvMaxInclusive, false, kLess | kEqual, 32021},
    {kDvMinExclusive, kDvMinInclusive, false, kEqual | kGreater, 32023},
    {kDvMinExclusive, kDvMaxExclusive, false, kLess, 32022},
    {kDvMinInclusive, kDvMinInclusive, true, kEqual, 32029},
    {kDvMinInclusive, kDvMinInclusive, false, kEqual | kGreater, 32023},
    {kDvMinInclusive, kDvMaxInclusive, false, kLess | kEqual, 32021},
    {kDvMinInclusive, kDvMinExclusive, false, kGreater, 32024},
    {kDvMinInclusive, kDvMaxExclusive, false, kLess, 32022},
};

// The lower bounds share their numbers with kOwnRules; the upper ones differ, since there the
// upper bound is named second and here it opens the text.
PVUInt16 LeadMessage(int bound) {
  switch (bound) {
    case kDvMaxInclusive: return 32018;
    case kDvMaxExclusive: return 32025;
    case kDvMinExclusive: return 32016;
    default: return 32014;
  }
}

// Lets the rule tables name bounds by flag. A flag other than the three listed yields
// minExclusive, and the pointer referred to is null when that bound is not set.
const PVRangeFacetValidator::Value& BoundOf(const PVRangeFacetValidator& v, int bound) {
  switch (bound) {
    case kDvMaxInclusive: return v.MaxInclusive();
    case kDvMaxExclusive: return v.MaxExclusive();
    case kDvMinInclusive: return v.MinInclusive();
    default: return v.MinExclusive();
  }
}

}  // namespace

// CompareValues and ParseFacetValue are pure virtual here, so the concrete type has to call this
// from its own constructor body or later, when its overrides are in force.
void PVRangeFacetValidator::InitFacets(PVDatatypeValidator* base, const PVDvFacetTable* facets, bool byList) {
  SetStringKind(false);
  SetTypeCode(0);
  facetsDefined_ = 0;
  fixedFacets_ = 0;
  enumeration_.clear();
  patterns_.clear();
  // With a base, its list property is recorded and not byList, which still ends the setup below.
  derivedByList_ = base ? base->IsDerivedByList() : byList;
  secondFlag_ = base ? base->GetSecondFlag() : false;
  thirdFlag_ = false;
  maxInclusive_ = maxExclusive_ = minInclusive_ = minExclusive_ = nullptr;
  base_ = base;
  // For a list the bounds stay null, facetsDefined_ stays 0 and nothing is inherited.
  if (byList) return;

  PVDvStringList enumerationTexts;
  if (facets) TakeFacets(*facets, enumerationTexts);
  if (facetsDefined_ != 0) CheckOwnBounds();
  // A null base, or one that is not a range type, gives null here; the step is then neither
  // compared nor completed.
  if (const auto* rangeBase = dynamic_cast<const PVRangeFacetValidator*>(base)) {
    if (facetsDefined_ != 0) CheckAgainstBase(*rangeBase);
    // Whatever the step leaves out, the base's limits hold, and its patterns too.
    InheritFrom(*rangeBase);
  }
  // Taken with a base or without, so that an enumeration never stands empty.
  if ((facetsDefined_ & kDvEnumeration) && enumerationTexts.Count() > 0) TakeEnumeration(enumerationTexts);
}

// A Xerces exception pointer and a standard exception both become one facet exception that names
// the facet. The pointer is deleted first, because the new exception does not carry it.
void PVRangeFacetValidator::TakeFacets(const PVDvFacetTable& facets, PVDvStringList& enumerationTexts) {
  const PVDvStringList& names = facets.Names();
  for (int i = 0; i < names.Count(); ++i) {
    const PVDvStringRef& name = names.Slot(i);
    try {
      TakeFacet(name, facets.GetFacetList(name.CStr()), enumerationTexts);
    } catch (xercesc::XMLException* failure) {
      delete failure;
      ThrowFacet(Msg(32011).Concat(name));
    } catch (const std::exception&) {
      ThrowFacet(Msg(32011).Concat(name));
    }
  }
}

// A name that matches no branch is passed over without an error. Enumeration texts are only
// collected here and parsed at the end of InitFacets.
void PVRangeFacetValidator::TakeFacet(const PVDvString& name, const PVDvStringList& values,
                                      PVDvStringList& enumerationTexts) {
  const PVDvStringRef first = values.Count() > 0 ? values.Slot(0) : PVDvStringRef();
  // The flag follows the parse, so a text that throws leaves no flag for a bound that was never
  // stored.
  const auto takeBound = [&](Value& bound, int flag) {
    bound = ParseFacetValue(values.Join());
    facetsDefined_ |= flag;
  };
  if (name.EqualsText(u"pattern")) {
    facetsDefined_ |= kDvPattern;
    pattern_ = first;
    if (first.IsEmpty()) return;
    // Only the step's first pattern text counts; one that does not compile is
    // refused here rather than left to fail every value.
    compiledPattern_ = PVDvRegex::FromSchemaPatterns(std::span(&first, 1));
    patterns_.push_back({first, compiledPattern_});
  } else if (name.EqualsText(u"enumeration")) {
    enumerationTexts = values;
    facetsDefined_ |= kDvEnumeration;
  } else if (name.EqualsText(u"maxInclusive")) {
    takeBound(maxInclusive_, kDvMaxInclusive);
  } else if (name.EqualsText(u"maxExclusive")) {
    takeBound(maxExclusive_, kDvMaxExclusive);
  } else if (name.EqualsText(u"minInclusive")) {
    takeBound(minInclusive_, kDvMinInclusive);
  } else if (name.EqualsText(u"minExclusive")) {
    takeBound(minExclusive_, kDvMinExclusive);
  } else if (name.EqualsText(u"fixed")) {
    // Uses the same bits as facetsDefined_, which lets CheckAgainstBase test it with a rule's
    // bound flag.
    fixedFacets_ = first.ToInt() & 0xFFFF;
  }
}

// Once two bounds on one side are refused, at most one row of kOwnRules can find both of its
// bounds set.
void PVRangeFacetValidator::CheckOwnBounds() {
  if (maxInclusive_ && maxExclusive_) ThrowFacet(Msg(32012));
  if (minInclusive_ && minExclusive_) ThrowFacet(Msg(32013));
  for (const OwnRule& rule : kOwnRules) {
    const Value& lower = BoundOf(*this, rule.lower);
    const Value& upper = BoundOf(*this, rule.upper);
    if (lower && upper && !Accepts(rule.accepted, Compare(lower, upper)))
      ThrowConflict(rule.lowerMessage, TextOf(lower), rule.upperMessage, TextOf(upper), PVDvString(u"'. "));
  }
}

// A base that went through InheritFrom already carries the bounds and fixed flags from further up,
// so comparing with the nearest base is enough for those.
void PVRangeFacetValidator::CheckAgainstBase(const PVRangeFacetValidator& base) {
  for (const BaseRule& rule : kBaseRules) {
    const Value& own = BoundOf(*this, rule.own);
    const Value& inherited = BoundOf(base, rule.base);
    if (!own || !inherited || !(base.GetFacetsDefined() & rule.base)) continue;
    if (rule.fixedOnly && !(base.fixedFacets_ & rule.base)) continue;
    if (Accepts(rule.accepted, Compare(own, inherited))) continue;
    ThrowConflict(LeadMessage(rule.own), TextOf(own), rule.middle, base.ValueToText(*inherited),
                  rule.fixedOnly ? Msg(32020) : PVDvStringRef(u"'."));
  }
}

// The step's enumeration replaces the base's, while fixed flags and patterns accumulate.
void PVRangeFacetValidator::InheritFrom(const PVRangeFacetValidator& base) {
  const int baseFacets = base.GetFacetsDefined();
  if (!(facetsDefined_ & kDvEnumeration) && (baseFacets & kDvEnumeration)) {
    facetsDefined_ |= kDvEnumeration;
    enumeration_ = base.enumeration_;
  }
  // A bound comes down only if the step set neither kind on that side: a step with maxInclusive
  // does not also receive the base's maxExclusive, which would leave two upper bounds.
  const auto inherit = [&](Value& own, const Value& inherited, int flag, const Value& ownOther) {
    if ((baseFacets & flag) && inherited && !own && !ownOther) {
      facetsDefined_ |= flag;
      own = inherited;
    }
  };
  inherit(maxExclusive_, base.maxExclusive_, kDvMaxExclusive, maxInclusive_);
  inherit(maxInclusive_, base.maxInclusive_, kDvMaxInclusive, maxExclusive_);
  inherit(minExclusive_, base.minExclusive_, kDvMinExclusive, minInclusive_);
  inherit(minInclusive_, base.minInclusive_, kDvMinInclusive, minExclusive_);
  fixedFacets_ |= base.fixedFacets_;
  // Base patterns go in front, so the list runs from the root type down to this step.
  patterns_.insert(patterns_.begin(), base.patterns_.begin(), base.patterns_.end());
  if (!patterns_.empty()) facetsDefined_ |= kDvPattern;
  if (pattern_.IsEmpty()) pattern_ = base.pattern_;
}

// Values gather in a local list that is moved over at the end, so a text that fails leaves
// enumeration_ unchanged.
void PVRangeFacetValidator::TakeEnumeration(const PVDvStringList& texts) {
  std::vector<Value> values;
  try {
    for (int i = 0; i < texts.Count(); ++i) values.push_back(ParseFacetValue(texts.Slot(i)));
  } catch (xercesc::XMLException* failure) {
    delete failure;
    ThrowFacet(Msg(32030));
  }
  enumeration_ = std::move(values);
}
