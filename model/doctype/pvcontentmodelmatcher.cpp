#include "model/doctype/pvcontentmodelmatcher.h"

#include "model/doctype/pvcompileddoctype.h"
#include "model/doctype/pvvalidator.h"

#include <algorithm>

namespace {

constexpr PVUInt8 kContentAndGroup = 7;
// Members of AND groups nested deeper than this are not expanded (a guard
// against damaged tables that make a group its own member).
constexpr int kMaxGroupDepth = 16;

}  // namespace

PVContentModelMatcher::PVContentModelMatcher(const PVCompiledDocType* doctype,
                                             const PVValidator* validator, PVInt16 id)
    : state_(doctype ? StartState(*doctype, id) : kPVMatchFailed), doctype_(doctype),
      validator_(validator) {}

PVContentModelMatcher* PVContentModelMatcher::Clone(bool withoutStack) const {
  auto* copy = new PVContentModelMatcher(*this);
  if (withoutStack) copy->stack_.clear();
  return copy;
}

PVInt32 PVContentModelMatcher::StartState(const PVCompiledDocType& doctype, PVInt16 id) {
  if (!doctype.IsValidElementId(id)) return kPVMatchFailed;
  const PVUInt8 kind = doctype.GetContentKind(id);
  const PVInt16 model = doctype.GetContentModel(id);
  switch (kind) {
    case kPVContentMixed:
    case kPVContentElement:
    case kContentAndGroup:
      return model >= 0 ? model : kPVMatchAnything;  // no model read: take anything
    case kPVContentAny:
      return kPVMatchAnything;
    default:
      return kPVMatchFailed;
  }
}

// ---- Tables ----

bool PVContentModelMatcher::Final(PVInt32 state) const {
  if (state == kPVMatchAnything) return true;
  return state >= 0 && doctype_->GetStateKind(PVInt16(state)) != 0;
}

bool PVContentModelMatcher::IsExcluded(PVInt16 id) const {
  return validator_ && validator_->IsExcluded(id);
}

bool PVContentModelMatcher::IsIncluded(PVInt16 id) const {
  return validator_ && validator_->IsIncluded(id);
}

bool PVContentModelMatcher::GroupHas(PVInt16 symbol, PVInt16 id) const {
  for (PVInt32 i = -10 - symbol;; ++i) {
    const PVInt16 member = doctype_->GetTagGroupValue(i);
    if (member < 0) return false;
    if (member == id) return true;
  }
}

bool PVContentModelMatcher::IsAndGroup(PVInt16 id) const {
  return id >= 0 && doctype_->IsValidElementId(id) && doctype_->GetContentKind(id) == kContentAndGroup;
}

// The members' start states: the state entries from the group's start state
// on, each holding one member's first state, up to an entry holding -1.
std::vector<PVInt32> PVContentModelMatcher::MembersOf(PVInt16 group) const {
  std::vector<PVInt32> members;
  const PVInt16 first = doctype_->GetContentModel(group);
  if (first < 0) return members;
  for (PVInt32 entry = first; entry <= 0x7FFF; ++entry) {
    const PVInt16 member = doctype_->GetStateFirstTransition(PVInt16(entry));
    if (member < 0) break;
    members.push_back(member);
  }
  return members;
}

template <class Fn>
bool PVContentModelMatcher::ForEachTransition(PVInt32 state, Fn fn) const {
  if (state < 0) return true;
  const PVUInt16 first = PVUInt16(doctype_->GetStateFirstTransition(PVInt16(state)));
  if (first == 0xFFFF) return true;
  for (PVInt32 i = first;; ++i) {
    const PVInt16 symbol = doctype_->GetTransitionSymbol(i);
    if (symbol == -1) return true;
    if (!fn(symbol, PVInt32(PVUInt16(doctype_->GetTransitionTarget(i))))) return false;
  }
}

// ---- Steps ----

// The model's own transition; inclusions are not looked at here.
PVInt32 PVContentModelMatcher::Transition(PVInt32 state, PVInt16 id) const {
  if (IsExcluded(id)) return kPVMatchFailed;
  if (state == kPVMatchAnything) return kPVMatchAnything;
  PVInt32 next = kPVMatchFailed;
  ForEachTransition(state, [&](PVInt16 symbol, PVInt32 target) {
    if (symbol == id || (symbol <= -10 && GroupHas(symbol, id))) {
      next = target;
      return false;
    }
    return true;
  });
  return next;
}

PVInt32 PVContentModelMatcher::Step(PVInt32 state, PVInt16 id) {
  if (IsExcluded(id)) return kPVMatchFailed;
  const PVInt32 direct = Transition(state, id);
  if (direct != kPVMatchFailed) return direct;
  // A complete AND member lets the group's other members, or what follows
  // the group, take the element.
  if (!stack_.empty() && Final(state)) {
    const PVInt32 fromMembers = TryMembers(id);
    if (fromMembers != kPVMatchFailed) return fromMembers;
  }
  const PVInt32 viaGroup = EnterGroupFor(state, id);
  if (viaGroup != kPVMatchFailed) return viaGroup;
  // Inclusions may occur anywhere without moving the model on.
  return state >= 0 && IsIncluded(id) ? state : kPVMatchFailed;
}

// Tries the unused members of the innermost group; when none takes the
// element and all of them may be left out, the group ends and the parent
// model goes on from the state after it.
PVInt32 PVContentModelMatcher::TryMembers(PVInt16 id) {
  // Each failed try puts back a copy of the stack: no reference into it
  // outlives one round.
  for (std::size_t i = 0; i < stack_.back().members.size(); ++i) {
    Stack saved = stack_;
    const PVInt32 member = stack_.back().members[i];
    stack_.back().members.erase(stack_.back().members.begin() + std::ptrdiff_t(i));
    const PVInt32 result = Step(member, id);
    if (result != kPVMatchFailed) return result;
    stack_ = std::move(saved);
  }
  const Alternatives& group = stack_.back();
  const bool allOptional =
      std::all_of(group.members.begin(), group.members.end(), [&](PVInt32 s) { return Final(s); });
  if (!allOptional) return kPVMatchFailed;
  Stack saved = stack_;
  const PVInt32 after = stack_.back().after;
  stack_.pop_back();
  const PVInt32 result = Step(after, id);
  if (result == kPVMatchFailed) stack_ = std::move(saved);
  return result;
}

// Looks for a transition of the state over an AND group one of whose members
// takes the element, and enters that group.
PVInt32 PVContentModelMatcher::EnterGroupFor(PVInt32 state, PVInt16 id) {
  if (stack_.size() >= std::size_t(kMaxGroupDepth)) return kPVMatchFailed;
  PVInt32 result = kPVMatchFailed;
  ForEachTransition(state, [&](PVInt16 symbol, PVInt32 target) {
    if (!IsAndGroup(symbol) || IsExcluded(symbol)) return true;
    Stack saved = stack_;
    stack_.push_back({MembersOf(symbol), target});
    result = TryMembers(id);
    if (result != kPVMatchFailed) return false;
    stack_ = std::move(saved);
    return true;
  });
  return result;
}

bool PVContentModelMatcher::IsAccepting() const {
  PVInt32 state = state_;
  if (!Final(state)) return false;
  for (auto entry = stack_.rbegin(); entry != stack_.rend(); ++entry) {
    for (PVInt32 member : entry->members)
      if (!Final(member)) return false;
    state = entry->after;
    if (!Final(state)) return false;
  }
  return true;
}

PVInt32 PVContentModelMatcher::Advance(PVInt16 id) {
  state_ = Step(state_, id);
  return state_ == kPVMatchFailed ? kPVMatchFailed : 0;
}

PVInt32 PVContentModelMatcher::TryAdvance(PVInt16 id) {
  if (IsFailed()) return kPVMatchWasFailed;
  const PVInt32 savedState = state_;
  Stack saved = stack_;
  if (Advance(id) == 0) return 0;
  state_ = savedState;
  stack_ = std::move(saved);
  return kPVMatchFailed;
}

PVInt32 PVContentModelMatcher::AdvanceList(std::span<const PVInt16> ids) {
  if (IsFailed()) return kPVMatchWasFailed;
  Stack saved = stack_;
  for (PVInt16 id : ids) {
    if (Advance(id) == kPVMatchFailed) {
      stack_ = std::move(saved);
      return kPVMatchFailed;
    }
  }
  if (state_ == kPVMatchAnything) return kPVMatchAnything;
  return IsAccepting() ? 1 : 0;
}

PVInt32 PVContentModelMatcher::TestList(std::span<const PVInt16> ids) {
  Stack saved = stack_;
  const PVInt32 result = AdvanceList(ids);
  stack_ = std::move(saved);
  return result;
}

// ---- Enumeration ----

bool PVContentModelMatcher::Enumerate(const PVMatcherVisitor& visitor, const PVInt16* filter,
                                      bool expand) {
  if (IsFailed()) return true;
  std::vector<PVInt16> seenGroups;
  if (!EnumerateFrom(state_, stack_.size(), visitor, filter, expand, 1, seenGroups)) return false;
  if (!validator_) return true;
  for (PVInt16 id : validator_->Inclusions()) {
    if (IsExcluded(id) || InFilter(filter, id)) continue;
    if (!visitor(id, true, false)) return false;
  }
  return true;
}

// Offers the transitions of a state; a final state also offers what may
// follow it: the unused members of the innermost group and, when all of them
// may be left out, what follows the group.
bool PVContentModelMatcher::EnumerateFrom(PVInt32 state, std::size_t stackDepth,
                                          const PVMatcherVisitor& visitor, const PVInt16* filter,
                                          bool expand, int depth, std::vector<PVInt16>& seenGroups) {
  if (state == kPVMatchAnything) {
    for (PVInt16 id = doctype_->FirstElementId(); doctype_->IsValidElementId(id); id = doctype_->NextElementId(id)) {
      if (IsAndGroup(id) || IsExcluded(id) || InFilter(filter, id)) continue;
      if (!visitor(id, false, false)) return false;
    }
    return true;
  }
  const PVInt16 required = depth == 1 ? doctype_->GetStateThird(PVInt16(std::max(state, 0))) : -1;
  auto offer = [&](PVInt16 id) {
    if (IsExcluded(id) || InFilter(filter, id)) return true;
    if (expand && IsAndGroup(id)) {
      if (depth >= kMaxGroupDepth || std::find(seenGroups.begin(), seenGroups.end(), id) != seenGroups.end())
        return true;
      seenGroups.push_back(id);
      for (PVInt32 member : MembersOf(id))
        if (!EnumerateFrom(member, 0, visitor, filter, expand, depth + 1, seenGroups)) return false;
      seenGroups.pop_back();
      return true;
    }
    return visitor(id, false, state >= 0 && id == required);
  };
  const bool complete = ForEachTransition(state, [&](PVInt16 symbol, PVInt32) {
    if (symbol > -10) return offer(symbol);
    for (PVInt32 i = -10 - symbol;; ++i) {
      const PVInt16 member = doctype_->GetTagGroupValue(i);
      if (member < 0) return true;
      if (!offer(member)) return false;
    }
  });
  if (!complete) return false;
  if (stackDepth == 0 || !Final(state)) return true;
  const Alternatives& group = stack_[stackDepth - 1];
  for (PVInt32 member : group.members)
    if (!EnumerateFrom(member, 0, visitor, filter, expand, depth + 1, seenGroups)) return false;
  const bool allOptional =
      std::all_of(group.members.begin(), group.members.end(), [&](PVInt32 s) { return Final(s); });
  if (!allOptional) return true;
  return EnumerateFrom(group.after, stackDepth - 1, visitor, filter, expand, depth, seenGroups);
}
