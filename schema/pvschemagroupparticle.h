#pragma once

#include "schema/pvschemaparticle.h"
#include "schema/pvschemaref.h"

#include <memory>
#include <vector>

// A sequence, choice or all group, or the particles of a named group
// reference, owning its children in document order. Copying and destroying
// walk with their own stack, so nesting depth never deepens the call stack.
class PVSchemaGroupParticle : public PVSchemaParticle {
public:
  // Compositors.
  static constexpr PVInt32 kSequence = 0;
  static constexpr PVInt32 kChoice = 1;
  static constexpr PVInt32 kAll = 2;
  static constexpr PVInt32 kGroupReference = 3;

  PVSchemaGroupParticle(PVInt32 kind, PVSchemaGroupParticle* enclosing, PVInt32 min, PVInt32 max)
      : PVSchemaParticle(min, max), compositor(kind), parent(enclosing) {}
  ~PVSchemaGroupParticle() override;

  bool IsGroup() const override { return true; }
  std::unique_ptr<PVSchemaParticle> Clone() const override;
  std::unique_ptr<PVSchemaGroupParticle> CloneGroup() const;

  const std::vector<std::unique_ptr<PVSchemaParticle>>& GetChildren() const { return children_; }
  void AddChild(std::unique_ptr<PVSchemaParticle> child) { children_.push_back(std::move(child)); }
  void AddElementParticle(PVSchemaRef element, PVInt32 min, PVInt32 max);

  PVInt32 compositor;
  PVSchemaGroupParticle* parent;  // while the tree is being built; null for the root and in copies

private:
  std::vector<std::unique_ptr<PVSchemaParticle>> children_;
};
