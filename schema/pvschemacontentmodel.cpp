#include "schema/pvschemacontentmodel.h"

#include "schema/pvschemaerror.h"
#include "schema/pvschemalimits.h"
#include "schema/pvschemamessages.h"
#include "schema/pvschemanfafragment.h"

PVSchemaContentModel::PVSchemaContentModel() = default;
PVSchemaContentModel::~PVSchemaContentModel() = default;

void PVSchemaContentModel::BeginGroup(PVInt32 compositor, PVInt32 minOccurs, PVInt32 maxOccurs) {
  using Group = PVSchemaGroupParticle;
  if (!root_) {
    root_ = std::make_unique<Group>(compositor, nullptr, minOccurs, maxOccurs);
    current_ = root_.get();
    return;
  }
  if (compositor == Group::kAll && root_->compositor == Group::kGroupReference) {
    if (root_->minOccurs != 1 || root_->maxOccurs != 1) pvThrowSchemaError(kPVSchemaAllGroupReferenceOccurs);
    root_->compositor = Group::kAll;
    return;
  }
  // A second top-level group after the first was closed has no group to go into.
  if (!current_) pvThrowSchemaError(kPVSchemaParticleOutsideGroup);
  if (current_->compositor == Group::kAll || compositor == Group::kAll) pvThrowSchemaError(kPVSchemaAllGroupNested);
  auto group = std::make_unique<Group>(compositor, current_, minOccurs, maxOccurs);
  Group* opened = group.get();
  current_->AddChild(std::move(group));
  current_ = opened;
}

void PVSchemaContentModel::AddElement(PVSchemaRef element, PVInt32 minOccurs, PVInt32 maxOccurs) {
  if (!current_) pvThrowSchemaError(kPVSchemaParticleOutsideGroup);
  // Compared unsigned: unbounded counts as above 1.
  if (current_->compositor == PVSchemaGroupParticle::kAll && (PVUInt32(minOccurs) > 1 || PVUInt32(maxOccurs) > 1))
    pvThrowSchemaError(kPVSchemaAllGroupElementOccurs);
  if (maxOccurs != 0) empty_ = false;
  current_->AddElementParticle(element, minOccurs, maxOccurs);
}

void PVSchemaContentModel::EndGroup() {
  if (current_) current_ = current_->parent;
}

void PVSchemaContentModel::ExtendFrom(const PVSchemaContentModel& base) {
  const auto isAll = [](const PVSchemaContentModel& model) {
    return model.root_ && model.root_->compositor == PVSchemaGroupParticle::kAll;
  };
  if (isAll(base) || isAll(*this)) pvThrowSchemaError(kPVSchemaAllGroupExtension);
  if (base.empty_) return;
  if (empty_) {
    empty_ = false;
    root_ = base.root_ ? base.root_->CloneGroup() : nullptr;
    current_ = nullptr;
    return;
  }
  std::unique_ptr<PVSchemaGroupParticle> baseCopy = base.root_->CloneGroup();
  std::unique_ptr<PVSchemaGroupParticle> own = std::move(root_);
  current_ = nullptr;
  BeginGroup(PVSchemaGroupParticle::kSequence, 1, 1);
  root_->AddChild(std::move(baseCopy));
  if (own) root_->AddChild(std::move(own));
  EndGroup();
}

void PVSchemaContentModel::Build() {
  if (empty_ || !root_ || root_->compositor == PVSchemaGroupParticle::kAll) return;
  PVSchemaNfaFragment fragment;
  fragment.BuildFromParticle(*root_);
  fragment.BuildDfa(*this);
}

PVInt32 PVSchemaContentModel::AddState(PVSchemaDfaState state) {
  if (states_.size() >= kPVSchemaMaxStates) pvThrowSchemaError(kPVSchemaTooManyStates);
  states_.push_back(std::move(state));
  return PVInt32(states_.size() - 1);
}
