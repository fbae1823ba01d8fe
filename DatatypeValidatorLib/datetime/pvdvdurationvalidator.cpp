/*
 * Reads durations into signed fields and orders them by the instants they reach. ReadValue does
 * not call Finish, so fields keep their typed size, as 13 in "P13M". CompareDates adds both
 * durations to each reference with AddDuration and folds the results with CombineOrder until one
 * is indeterminate.
 */
#include "DatatypeValidatorLib/datetime/pvdvdurationvalidator.h"



namespace {

PVDateTimeValue ReferenceAt(int year, int month) {
  PVDateTimeValue value;
  value.year = year;
  value.month = month;
  value.day = 1;
  value.marker = 'Z';
  return value;
}


}  // namespace

PVDurationValidator::PVDurationValidator(PVDatatypeValidator* base, const PVDvFacetTable* facets, bool byList)
    : references_{ReferenceAt(1696, 9), ReferenceAt(1697, 2), ReferenceAt(1903, 3), ReferenceAt(1903, 7)} {
  // The references are filled before this call, so they are ready for any comparison of facets
  // made in it.
  Init(u"duration", base, facets, byList);
}

int PVDurationValidator::ReadField(int start, int end) const {
  // ParseInt would read an empty range as 0 and let "PY" through.
  if (start == end) Refuse(31028);
  return ParseInt(start, end);
}

void PVDurationValidator::ReadValue(PVDateTimeValue& value) {
  const int end = TextEnd();
  int start = 0;
  int sign = 1;
  if (At(start) == u'-') {
    value.marker = '-';
    sign = -1;
    ++start;
  }
  if (At(start++) != u'P') Refuse(31028);
  // The 'T' separates the two uses of 'M': months before it, minutes after it.
  const int dateEnd = IndexOf(start, end, u'T') == -1 ? end : IndexOf(start, end, u'T');
  bool designated = false;
  // Fields are consumed in order, and an absent one leaves start alone. In "P1M2Y" the search for
  // 'Y' takes in "1M2", which ParseInt refuses. "P1YT2M" moves start to 3, past the 'T' to 4, then
  // to 6, the end.
  const auto field = [&](PVWChar designator, int fieldEnd, auto& target) {
    const int at = IndexOf(start, fieldEnd, designator);
    if (at == -1) return;
    target = sign * ReadField(start, at);
    start = at + 1;
    designated = true;
  };
  field(u'Y', dateEnd, value.year);
  field(u'M', dateEnd, value.month);
  field(u'D', dateEnd, value.day);
  if (dateEnd != end) {
    if (start != dateEnd) Refuse(31028);
    ++start;
    field(u'H', end, value.hour);
    field(u'M', end, value.minute);
    if (const int s = IndexOf(start, end, u'S'); s != -1) {
      const int point = IndexOf(start, s, u'.');
      value.second = sign * ReadField(start, point == -1 ? s : point);
      if (point != -1) {
        if (point + 1 == s) Refuse(31028);
        value.fraction = PVDvFraction(ReadFraction(point + 1, s).Digits(), sign < 0);
      }
      start = s + 1;
      designated = true;
    }
    if (At(end - 1) == u'T') Refuse(31028);
  }
  // Refuses leftovers, as in "P1Y5", and a bare "P".
  if (start != end || !designated) Refuse(31028);
}

PVDvStringRef PVDurationValidator::ValueToText(const PVDateTimeValue& v) const {
  PVDvString text = PVDvString(v.year < 0 ? u"-P" : u"P").Concat(PVDvString::FromInt(v.year)).Append(u'-');
  text = text.Concat(PVDvString::FromInt(v.month)).Append(u'-').Concat(PVDvString::FromInt(v.day)).Append(u'T');
  return text.Concat(ClockText(v)).Append(u'S');
}

PVDateTimeValue PVDurationValidator::AddDuration(int k, const PVDateTimeValue& d) const {
  const PVDateTimeValue& ref = references_[std::size_t(k)];
  PVDateTimeValue target;
  // Sums of fields in 64 bits: a duration's fields may reach the ends of int.
  const long long months = (long long)ref.month + d.month;
  // Months are settled before days, since the days are carried through the month reached here.
  // Month 9 plus 5 gives month 2 of the next year.
  target.month = 1 + pvDvFloorMod(months - 1, 12);
  target.year = ref.year + d.year + pvDvFloorDiv(months - 1, 12);
  long long temp = (long long)ref.second + d.second;
  if (d.fraction.IsNegative()) {
    // A fraction is kept positive by borrowing a second: -0.25 becomes -1 second plus .75.
    --temp;
    target.fraction = d.fraction.Complement();
  } else {
    target.fraction = d.fraction;
  }
  long long carry = pvDvFloorDiv(temp, 60);
  target.second = pvDvFloorMod(temp, 60);
  temp = ref.minute + d.minute + carry;
  carry = pvDvFloorDiv(temp, 60);
  target.minute = pvDvFloorMod(temp, 60);
  temp = ref.hour + d.hour + carry;
  carry = pvDvFloorDiv(temp, 24);
  target.hour = pvDvFloorMod(temp, 24);
  pvDvCarryDays(target, (long long)ref.day + d.day + carry);
  target.marker = 'Z';
  return target;
}

// Without strict, 0 then -1 gives -1, and -1 then 1 gives 2; with strict any change gives 2.
int PVDurationValidator::CombineOrder(int previous, int next, bool strict) {
  if (next == 2) return 2;
  if (next == previous) return previous;
  if (strict) return 2;
  if (previous == 0) return next;
  if (next != 0) return 2;
  return previous;
}

int PVDurationValidator::CompareDates(const PVDateTimeValue& a, const PVDateTimeValue& b, bool strict) {
  // Equal records need no sums. P1M and P30D tie from September 1696, then give -1 from February
  // 1697 and 1 from March 1903, so they end at 2.
  if (CompareOrder(a, b) == 0) return 0;
  int result = CompareOrder(AddDuration(0, a), AddDuration(0, b));
  for (int k = 1; k < int(references_.size()) && result != 2; ++k)
    result = CombineOrder(result, CompareOrder(AddDuration(k, a), AddDuration(k, b)), strict);
  return result;
}
