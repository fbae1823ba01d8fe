#include "model/doctype/pvschemacontentmatcher.h"

#include "model/doctype/pvschemadoctype.h"
#include "schema/pvschemacontentmodel.h"

#include <algorithm>
#include <vector>

PVSchemaContentMatcher::PVSchemaContentMatcher(const PVSchemaDocType& doctype, const PVSchemaContentModel* model,
                                               Text text)
    : doctype_(doctype), model_(model), text_(text) {}

PVSchemaContentMatcher* PVSchemaContentMatcher::Clone(bool) const { return new PVSchemaContentMatcher(*this); }

bool PVSchemaContentMatcher::HasState(PVInt32 state) const {
  return model_ && state >= 0 && std::size_t(state) < model_->GetStateCount();
}

bool PVSchemaContentMatcher::IsAccepting() const {
  if (state_ == kPVMatchAnything) return true;
  if (state_ < 0) return false;
  return !HasState(state_) || model_->GetState(std::size_t(state_)).accepting;
}

PVInt32 PVSchemaContentMatcher::Advance(PVInt16 id) {
  if (state_ == kPVMatchFailed) return kPVMatchFailed;
  if (state_ == kPVMatchAnything) return 0;
  if (id == kPVMatchCharData) {
    if (text_ == Text::kTaken) return 0;
    state_ = kPVMatchFailed;
    return kPVMatchFailed;
  }
  const PVSchemaDfaState::Transition* taking =
      HasState(state_) ? TakingTransition(model_->GetState(std::size_t(state_)), id) : nullptr;
  state_ = taking && HasState(taking->target) ? taking->target : kPVMatchFailed;
  return state_ == kPVMatchFailed ? kPVMatchFailed : 0;
}

// An undeclared element only a wildcard of its namespace takes.
const PVSchemaDfaState::Transition* PVSchemaContentMatcher::TakingTransition(const PVSchemaDfaState& state,
                                                                            PVInt16 id) const {
  if (!doctype_.IsUndeclaredElement(id)) {
    const PVSchemaRef decl = doctype_.ElementDeclRef(id);
    return decl.IsNone() ? nullptr : state.TakingTransition(decl, &doctype_.GetTable());
  }
  for (const PVSchemaDfaState::Transition& transition : state.GetTransitions())
    if (doctype_.LabelTakes(transition.label, id)) return &transition;
  return nullptr;
}

bool PVSchemaContentMatcher::SkipsContentOf(PVInt16 id) const {
  if (!HasState(state_)) return false;
  const PVSchemaDfaState::Transition* taking = TakingTransition(model_->GetState(std::size_t(state_)), id);
  return taking && doctype_.IsSkippingWildcard(taking->label);
}

PVInt32 PVSchemaContentMatcher::TryAdvance(PVInt16 id) {
  if (IsFailed()) return kPVMatchWasFailed;
  const PVInt32 saved = state_;
  if (Advance(id) == 0) return 0;
  state_ = saved;
  return kPVMatchFailed;
}

PVInt32 PVSchemaContentMatcher::AdvanceList(std::span<const PVInt16> ids) {
  if (IsFailed()) return kPVMatchWasFailed;
  for (const PVInt16 id : ids) {
    if (Advance(id) == kPVMatchFailed) return kPVMatchFailed;
  }
  if (state_ == kPVMatchAnything) return kPVMatchAnything;
  return IsAccepting() ? 1 : 0;
}

PVInt32 PVSchemaContentMatcher::TestList(std::span<const PVInt16> ids) {
  const PVInt32 saved = state_;
  const PVInt32 result = AdvanceList(ids);
  state_ = saved;
  return result;
}

// Each state's labels, then what stands in for them: the members of a
// substitution group and the elements a wildcard allows. Each element type
// is offered once.
bool PVSchemaContentMatcher::Enumerate(const PVMatcherVisitor& visitor, const PVInt16* filter, bool) {
  if (IsFailed()) return true;
  std::vector<PVInt16> offered;
  auto offer = [&](PVInt16 id, bool required) {
    if (id < 0 || InFilter(filter, id) || std::find(offered.begin(), offered.end(), id) != offered.end()) return true;
    offered.push_back(id);
    return visitor(id, false, required);
  };
  if (text_ == Text::kTaken && !visitor(kPVMatchCharData, false, false)) return false;
  const PVInt16 count = PVInt16(doctype_.GetElementCount());
  if (state_ == kPVMatchAnything) {
    for (PVInt16 id = 0; id < count; ++id) {
      if (!offer(id, false)) return false;
    }
    return true;
  }
  if (!HasState(state_)) return true;
  const PVSchemaDfaState& state = model_->GetState(std::size_t(state_));
  for (const PVSchemaDfaState::Transition& transition : state.GetTransitions()) {
    if (!offer(doctype_.ElementIdOfDecl(transition.label), transition.label == state.requiredNext)) return false;
  }
  for (const PVSchemaDfaState::Transition& transition : state.GetTransitions()) {
    for (PVInt16 id = 0; id < count; ++id) {
      if (doctype_.LabelTakes(transition.label, id) && !offer(id, false)) return false;
    }
  }
  return true;
}
