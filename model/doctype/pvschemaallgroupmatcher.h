#pragma once

#include "model/doctype/pvmodelmatcher.h"
#include "schema/pvschemaref.h"

#include <vector>

class PVSchemaDocType;
class PVSchemaGroupParticle;

// The matcher of an XML Schema all group: each member at most once, in any
// order; the content may end once every member with a minimum of 1 was seen.
class PVSchemaAllGroupMatcher : public PVModelMatcher {
public:
  PVSchemaAllGroupMatcher(const PVSchemaDocType& doctype, const PVSchemaGroupParticle& group, bool mixed);

  PVSchemaAllGroupMatcher* Clone(bool withoutStack) const override;
  bool IsAccepting() const override;
  void Reset() override { failed_ = true; }
  bool IsFailed() const override { return failed_; }
  bool Enumerate(const PVMatcherVisitor& visitor, const PVInt16* filter, bool expand) override;
  PVInt32 Advance(PVInt16 id) override;
  PVInt32 TryAdvance(PVInt16 id) override;
  PVInt32 AdvanceList(std::span<const PVInt16> ids) override;
  PVInt32 TestList(std::span<const PVInt16> ids) override;

private:
  struct Member {
    PVSchemaRef decl;
    PVInt32 minOccurs;
    PVInt32 maxOccurs;
    bool seen;
  };

  const PVSchemaDocType& doctype_;
  std::vector<Member> members_;
  bool mixed_;
  bool failed_ = false;
};
