#pragma once

#include "schema/pvschemadfastate.h"
#include "schema/pvschemagroupparticle.h"

#include <memory>
#include <vector>

class PVStream;

// The content of a complex type: the particle tree the reader builds, and
// the automaton compiled from it. All groups get no automaton; the document
// type answers them from the tree.
class PVSchemaContentModel {
public:
  PVSchemaContentModel();
  ~PVSchemaContentModel();
  PVSchemaContentModel(const PVSchemaContentModel&) = delete;
  PVSchemaContentModel& operator=(const PVSchemaContentModel&) = delete;

  // Builder operations, in document order. Failures raise schema errors.
  void BeginGroup(PVInt32 compositor, PVInt32 minOccurs, PVInt32 maxOccurs);
  void AddElement(PVSchemaRef element, PVInt32 minOccurs, PVInt32 maxOccurs);
  void EndGroup();
  // Derivation by extension: the base content followed by this content.
  void ExtendFrom(const PVSchemaContentModel& base);
  // Compiles the automaton when the content is neither empty nor an all group.
  void Build();

  // The model's record: states, empty flag and particle tree (read and
  // written with their own stacks; the tree read has no parents).
  void Write(PVStream& stream) const;
  void Read(PVStream& stream);

  bool IsEmpty() const { return empty_; }
  const PVSchemaGroupParticle* GetRoot() const { return root_.get(); }
  std::size_t GetStateCount() const { return states_.size(); }
  const PVSchemaDfaState& GetState(std::size_t index) const { return states_[index]; }
  PVSchemaDfaState& GetState(std::size_t index) { return states_[index]; }
  // Appends a state; returns its index.
  PVInt32 AddState(PVSchemaDfaState state);

private:
  std::vector<PVSchemaDfaState> states_;
  bool empty_ = true;
  std::unique_ptr<PVSchemaGroupParticle> root_;
  PVSchemaGroupParticle* current_ = nullptr;  // receives new particles while building
};
