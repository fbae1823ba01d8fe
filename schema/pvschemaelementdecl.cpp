#include "schema/pvschemaelementdecl.h"

#include "schema/pvschemadecltable.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

PVSchemaElementDecl::~PVSchemaElementDecl() = default;

void PVSchemaElementDecl::KeepClosure(std::unique_ptr<PVSchemaRefArray> merged) const {
  // The closure is a cache filled on first use of a table that is otherwise
  // read only; sorting the members in place keeps one array where one serves.
  PVSchemaRefArray& closure = merged ? *merged : const_cast<PVSchemaRefArray&>(substitutionMembers);
  closure.SortAscending();
  ownClosure_ = std::move(merged);
  closure_ = &closure;
}

// A walk with its own stack: a chain of substitution groups as long as the
// schema makes it never deepens the call stack.
const PVSchemaRefArray& PVSchemaElementDecl::GetSubstitutionClosure(const PVSchemaDeclTable& table) const {
  if (HasClosure()) return *closure_;
  struct Frame {
    explicit Frame(const PVSchemaElementDecl* member) : decl(member) {}
    const PVSchemaElementDecl* decl;
    std::size_t next = 0;                       // the member to look at next
    std::unique_ptr<PVSchemaRefArray> merged;   // made at the first member with members
  };
  std::vector<Frame> frames;
  std::unordered_set<const PVSchemaElementDecl*> underWay{this};
  frames.emplace_back(this);
  auto contribute = [](Frame& frame, const PVSchemaRefArray& memberClosure) {
    if (memberClosure.IsEmpty()) return;
    if (!frame.merged) frame.merged = std::make_unique<PVSchemaRefArray>(frame.decl->substitutionMembers);
    frame.merged->Append(memberClosure);
  };
  while (!frames.empty()) {
    Frame& frame = frames.back();
    const PVSchemaRefArray& members = frame.decl->substitutionMembers;
    if (frame.next < members.GetSize()) {
      const PVSchemaElementDecl* member = table.GetElementDecl(members[frame.next]);
      if (member && !member->HasClosure() && !underWay.contains(member)) {
        underWay.insert(member);
        frames.emplace_back(member);  // frame.next moves on once the member is done
        continue;
      }
      if (member && member->HasClosure()) contribute(frame, *member->closure_);
      ++frame.next;
      continue;
    }
    frame.decl->KeepClosure(std::move(frame.merged));
    const PVSchemaElementDecl* done = frame.decl;
    underWay.erase(done);
    frames.pop_back();
    if (frames.empty()) break;
    contribute(frames.back(), *done->closure_);
    ++frames.back().next;
  }
  return *closure_;
}

bool PVSchemaElementDecl::CanBeSubstitutedBy(PVSchemaRef element, const PVSchemaDeclTable& table) const {
  const PVSchemaRefArray& closure = GetSubstitutionClosure(table);
  return std::binary_search(closure.begin(), closure.end(), element);
}
