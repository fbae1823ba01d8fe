/*
 * Holds what a table edit takes away: parts moved under the scratch root, with their origins at
 * the same index in parts_, and attribute copies found again by cell place or by node.
 */
#include "commands/pvtablescratch.h"

#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "base/core/pvfailure.h"

#include <limits>

void PVTableScratch::Take(PVNode* part, Origin origin) {
  // Read before Unlink, while the part still has the parent this offset belongs to.
  origin.anchor = part->GetAnchor();
  parts_.push_back({part, origin});
  part->Unlink();
  PVNode* root = GetRoot();
  root->InsertChild(part, root->GetLength());
}

std::vector<PVTableScratch::Origin> PVTableScratch::Origins() const {
  std::vector<Origin> origins;
  for (const auto& part : parts_) origins.push_back(part.second);
  return origins;
}

void PVTableScratch::ForgetAnchors() {
  // No parent's length reaches this value, so PutBack's offset test fails and its fallback places
  // the part.
  for (auto& part : parts_) part.second.anchor = std::numeric_limits<PVUInt32>::max();
}

void PVTableScratch::SetOrigins(const std::vector<Origin>& origins) {
  if (origins.size() != parts_.size()) pvThrowFailure(&gDefaultFailure);
  for (std::size_t i = 0; i < origins.size(); ++i) parts_[i].second = origins[i];
}

void PVTableScratch::KeepAttributes(PVInt32 row, PVInt32 column, PVElement* copy) {
  kept_.push_back({row, column, std::unique_ptr<PVElement, NodeDeleter>(copy)});
}

void PVTableScratch::RestoreAttributes(PVInt32 row, PVInt32 column, PVNode* cell) {
  for (Kept& kept : kept_) {
    if (kept.row != row || kept.column != column || !cell->IsElement()) continue;
    static_cast<PVElement*>(cell)->TakeAttrsFrom(kept.copy.get());
    return;
  }
}

void PVKeptAttributes::Keep(PVNode* part, PVElement* copy) {
  // Taking ownership first frees the copy on the early return too. A second copy for the same part
  // is dropped, so the attributes from before the edit win.
  std::unique_ptr<PVElement, NodeDeleter> owned(copy);
  if (!part || !part->IsElement() || Holds(part)) return;
  kept_.push_back({part, std::move(owned)});
}

bool PVKeptAttributes::Holds(const PVNode* part) const {
  for (const auto& kept : kept_)
    if (kept.first == part) return true;
  return false;
}

void PVKeptAttributes::Restore() {
  for (auto& [part, copy] : kept_) static_cast<PVElement*>(part)->TakeAttrsFrom(copy.get());
}
