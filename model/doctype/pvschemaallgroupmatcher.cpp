#include "model/doctype/pvschemaallgroupmatcher.h"

#include "model/doctype/pvschemadoctype.h"
#include "schema/pvschemadfastate.h"
#include "schema/pvschemaelementparticle.h"
#include "schema/pvschemagroupparticle.h"

PVSchemaAllGroupMatcher::PVSchemaAllGroupMatcher(const PVSchemaDocType& doctype, const PVSchemaGroupParticle& group,
                                                 bool mixed)
    : doctype_(doctype), mixed_(mixed) {
  for (const auto& child : group.GetChildren()) {
    if (child->IsGroup()) continue;  // an all group holds element particles only
    const auto& particle = static_cast<const PVSchemaElementParticle&>(*child);
    members_.push_back({particle.element, particle.minOccurs, particle.maxOccurs, false});
  }
}

PVSchemaAllGroupMatcher* PVSchemaAllGroupMatcher::Clone(bool) const { return new PVSchemaAllGroupMatcher(*this); }

bool PVSchemaAllGroupMatcher::IsAccepting() const {
  if (failed_) return false;
  for (const Member& member : members_) {
    if (member.minOccurs >= 1 && !member.seen) return false;
  }
  return true;
}

PVInt32 PVSchemaAllGroupMatcher::Advance(PVInt16 id) {
  if (failed_) return kPVMatchFailed;
  if (id == kPVMatchCharData) {
    failed_ = !mixed_;
    return failed_ ? kPVMatchFailed : 0;
  }
  const PVSchemaRef decl = doctype_.ElementDeclRef(id);
  for (Member& member : members_) {
    if (member.seen || member.maxOccurs == 0 || decl.IsNone()) continue;
    if (member.decl != decl && !pvSchemaLabelTakes(doctype_.GetTable(), member.decl, decl)) continue;
    member.seen = true;
    return 0;
  }
  failed_ = true;
  return kPVMatchFailed;
}

PVInt32 PVSchemaAllGroupMatcher::TryAdvance(PVInt16 id) {
  if (failed_) return kPVMatchWasFailed;
  const std::vector<Member> saved = members_;
  if (Advance(id) == 0) return 0;
  members_ = saved;
  failed_ = false;
  return kPVMatchFailed;
}

PVInt32 PVSchemaAllGroupMatcher::AdvanceList(std::span<const PVInt16> ids) {
  if (failed_) return kPVMatchWasFailed;
  const std::vector<Member> saved = members_;
  for (const PVInt16 id : ids) {
    if (Advance(id) == kPVMatchFailed) {
      members_ = saved;
      return kPVMatchFailed;
    }
  }
  return IsAccepting() ? 1 : 0;
}

PVInt32 PVSchemaAllGroupMatcher::TestList(std::span<const PVInt16> ids) {
  const std::vector<Member> saved = members_;
  const bool savedFailed = failed_;
  const PVInt32 result = AdvanceList(ids);
  members_ = saved;
  failed_ = savedFailed;
  return result;
}

// The members still to come, then character data. The visitor may try each
// one on a copy of this matcher, so nothing is marked while it runs.
bool PVSchemaAllGroupMatcher::Enumerate(const PVMatcherVisitor& visitor, const PVInt16* filter, bool) {
  if (failed_) return true;
  for (const Member& member : members_) {
    if (member.seen || member.maxOccurs != 1) continue;
    const PVInt16 id = doctype_.ElementIdOfDecl(member.decl);
    if (id >= 0 && !InFilter(filter, id) && !visitor(id, false, false)) return false;
  }
  return !mixed_ || visitor(kPVMatchCharData, false, false);
}
