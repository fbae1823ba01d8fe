/*
 * Answers the member calls that reach the match collection, a match and its groups through
 * PVVbLibraryObject::Invoke. Each Run refuses puts, then picks the member by its id. The data is
 * set in the constructors and only read afterwards, so Item, Count and enumeration agree with each
 * other.
 */
#include "platform/script/vbscript/pvvbmatches.h"

#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbfailure.h"
#include "platform/script/vbscript/pvvbitemenum.h"
#include "platform/script/vbscript/pvvbvalues.h"

namespace {

// DISPID_VALUE makes Item the default member, so matches(0) is the same call as matches.Item(0).
enum CollectionMember : DISPID { kItem = DISPID_VALUE, kCount = 1 };
constexpr PVVbLibraryObject::Member kCollectionMembers[] = {
    {u"item", kItem}, {u"count", kCount}, {u"_newenum", DISPID_NEWENUM}};

enum MatchMember : DISPID { kValue = DISPID_VALUE, kFirstIndex = 1, kLength = 2, kSubMatches = 3 };
constexpr PVVbLibraryObject::Member kMatchMembers[] = {
    {u"value", kValue}, {u"firstindex", kFirstIndex}, {u"length", kLength}, {u"submatches", kSubMatches}};

// Every member of these objects only reads.
void refusePut(const PVVbLibraryObject::Call& call) {
  if (call.IsPut()) pvVbFail(pvvberr::kWrongArguments);
}

// The index argument of Item: error 5 outside 0 … count - 1.
std::size_t itemIndex(const PVVbLibraryObject::Call& call, std::size_t count) {
  call.Expect(1, 1);
  // The index is converted like any other value of the language before it is checked. With a count
  // of 0 no index passes.
  const LONG index = pvVbToLong(call.arguments[0].Get());
  if (index < 0 || static_cast<std::size_t>(index) >= count) pvVbFail(pvvberr::kInvalidProcedureCall);
  return static_cast<std::size_t>(index);
}

}  // namespace

PVVbSubMatches::PVVbSubMatches(std::vector<std::optional<std::u16string>> texts)
    : PVVbLibraryObject(kCollectionMembers), texts_(std::move(texts)) {}

PVVbVariant PVVbSubMatches::Text(std::size_t index) const {
  // A group without a text gives Empty, while one that matched no characters gives a string of
  // length 0.
  return texts_[index] ? PVVbVariant::String(*texts_[index]) : PVVbVariant();
}

PVVbVariant PVVbSubMatches::Item(const Call& call) const { return Text(itemIndex(call, texts_.size())); }

PVVbVariant PVVbSubMatches::Run(DISPID member, const Call& call) {
  refusePut(call);
  switch (member) {
    case kItem: return Item(call);
    case kCount: return call.Expect(0, 0), PVVbVariant::Long(static_cast<LONG>(texts_.size()));
    // The enumerator gets its own list of values, made when the enumeration starts.
    case DISPID_NEWENUM: {
      std::vector<PVVbVariant> items;
      for (std::size_t i = 0; i < texts_.size(); ++i) items.push_back(Text(i));
      return pvVbItemEnumValue(std::move(items));
    }
    default: pvVbFail(pvvberr::kMemberNotSupported);
  }
}

// The groups' object is made once and kept, so each read of SubMatches without an index hands out
// the same one.
PVVbMatch::PVVbMatch(std::u16string value, long firstIndex, std::vector<std::optional<std::u16string>> groups)
    : PVVbLibraryObject(kMatchMembers),
      value_(std::move(value)),
      firstIndex_(firstIndex),
      subMatches_(PVComPtr<PVVbSubMatches>::Share(new PVVbSubMatches(std::move(groups)))) {}

PVVbVariant PVVbMatch::Run(DISPID member, const Call& call) {
  refusePut(call);
  // Must come before Expect(0, 0), which would refuse the index in SubMatches(0).
  if (member == kSubMatches && !call.arguments.empty()) return subMatches_->Item(call);
  call.Expect(0, 0);
  switch (member) {
    case kValue: return PVVbVariant::String(value_);
    case kFirstIndex: return PVVbVariant::Long(firstIndex_);
    // Counted in UTF-16 units.
    case kLength: return PVVbVariant::Long(static_cast<LONG>(value_.size()));
    case kSubMatches: return pvVbLibraryValue(*subMatches_.Get());
    default: pvVbFail(pvvberr::kMemberNotSupported);
  }
}

PVVbMatchCollection::PVVbMatchCollection(std::vector<PVComPtr<PVVbMatch>> matches)
    : PVVbLibraryObject(kCollectionMembers), matches_(std::move(matches)) {}

PVVbVariant PVVbMatchCollection::Run(DISPID member, const Call& call) {
  refusePut(call);
  switch (member) {
    // itemIndex has checked the range before matches_ is indexed.
    case kItem: return pvVbLibraryValue(*matches_[itemIndex(call, matches_.size())].Get());
    case kCount: return call.Expect(0, 0), PVVbVariant::Long(static_cast<LONG>(matches_.size()));
    case DISPID_NEWENUM: {
      std::vector<PVVbVariant> items;
      // These are references to the matches held here, so For Each meets the same objects that
      // Item returns.
      for (const PVComPtr<PVVbMatch>& match : matches_) items.push_back(pvVbLibraryValue(*match.Get()));
      return pvVbItemEnumValue(std::move(items));
    }
    default: pvVbFail(pvvberr::kMemberNotSupported);
  }
}
