#include "schema/pvschemagroupparticle.h"

#include "schema/pvschemaelementparticle.h"

#include <utility>

PVSchemaGroupParticle::~PVSchemaGroupParticle() {
  // Nested groups give their children up before they go, so that each
  // destructor has only element particles and empty groups left to free.
  std::vector<std::unique_ptr<PVSchemaParticle>> pending = std::move(children_);
  while (!pending.empty()) {
    std::unique_ptr<PVSchemaParticle> particle = std::move(pending.back());
    pending.pop_back();
    if (!particle->IsGroup()) continue;
    auto& nested = static_cast<PVSchemaGroupParticle&>(*particle).children_;
    for (auto& child : nested) pending.push_back(std::move(child));
    nested.clear();
  }
}

void PVSchemaGroupParticle::AddElementParticle(PVSchemaRef element, PVInt32 min, PVInt32 max) {
  AddChild(std::make_unique<PVSchemaElementParticle>(element, min, max));
}

std::unique_ptr<PVSchemaParticle> PVSchemaGroupParticle::Clone() const { return CloneGroup(); }

std::unique_ptr<PVSchemaGroupParticle> PVSchemaGroupParticle::CloneGroup() const {
  auto copy = std::make_unique<PVSchemaGroupParticle>(compositor, nullptr, minOccurs, maxOccurs);
  // Each pair is a source group and its copy, whose children are still to be made.
  std::vector<std::pair<const PVSchemaGroupParticle*, PVSchemaGroupParticle*>> pending{{this, copy.get()}};
  while (!pending.empty()) {
    const auto [source, target] = pending.back();
    pending.pop_back();
    for (const auto& child : source->children_) {
      if (!child->IsGroup()) {
        target->AddChild(child->Clone());
        continue;
      }
      const auto& group = static_cast<const PVSchemaGroupParticle&>(*child);
      auto nested =
          std::make_unique<PVSchemaGroupParticle>(group.compositor, nullptr, group.minOccurs, group.maxOccurs);
      pending.emplace_back(&group, nested.get());
      target->AddChild(std::move(nested));
    }
  }
  return copy;
}
