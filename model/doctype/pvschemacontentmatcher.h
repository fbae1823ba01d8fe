#pragma once

#include "model/doctype/pvmodelmatcher.h"
#include "schema/pvschemadfastate.h"

class PVSchemaContentModel;
class PVSchemaDocType;

// The matcher of an XML Schema complex type: walks the automaton of its
// content model, taking substitution-group members and wildcard matches in
// place of a label, and offers each state's labels with the element the
// state requires next marked. A model without states takes no element: the
// text of simple content, or empty content. Character data is taken where
// the type is mixed or holds text only.
class PVSchemaContentMatcher : public PVModelMatcher {
public:
  // What character data is to the content.
  enum class Text { kRefused, kTaken };

  // Over a model (null: no element is taken).
  PVSchemaContentMatcher(const PVSchemaDocType& doctype, const PVSchemaContentModel* model, Text text);

  PVSchemaContentMatcher* Clone(bool withoutStack) const override;
  bool IsAccepting() const override;
  void SetState(PVInt32 state) override { state_ = state; }
  bool IsSpecial() const override { return state_ < 0; }
  void Reset() override { state_ = kPVMatchFailed; }
  bool IsFailed() const override { return state_ == kPVMatchFailed; }
  bool Enumerate(const PVMatcherVisitor& visitor, const PVInt16* filter, bool expand) override;
  PVInt32 Advance(PVInt16 id) override;
  PVInt32 TryAdvance(PVInt16 id) override;
  PVInt32 AdvanceList(std::span<const PVInt16> ids) override;
  PVInt32 TestList(std::span<const PVInt16> ids) override;
  // Whether the element would be taken here by a wildcard that skips its
  // content (processContents="skip"): nothing inside it is checked.
  bool SkipsContentOf(PVInt16 id) const;

private:
  bool HasState(PVInt32 state) const;
  // The label of the transition that takes the element; none when none does.
  const PVSchemaDfaState::Transition* TakingTransition(const PVSchemaDfaState& state, PVInt16 id) const;

  const PVSchemaDocType& doctype_;
  const PVSchemaContentModel* model_;  // null or without states: no element is taken
  Text text_;
  PVInt32 state_ = 0;
};
