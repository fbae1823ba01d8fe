/*
 * Looks up controls and macro names in two maps keyed by id; a miss gives null, and registering an
 * empty name leaves the id unbound.
 */
#include "cmdbars/pvcmdbarsindex.h"

PVCBControl* PVCmdBarsIndex::FindControl(PVUid uid) const {
  const auto found = controls_.find(uid);
  return found == controls_.end() ? nullptr : found->second;
}

PVCBControl* PVCmdBarsIndex::TakeControl(PVUid uid) {
  const auto found = controls_.find(uid);
  if (found == controls_.end()) return nullptr;
  PVCBControl* control = found->second;
  controls_.erase(found);
  return control;
}

// The pointer aims into the map, so it holds only until this id's macro is registered again or
// dropped.
const std::u16string* PVCmdBarsIndex::FindMacro(PVCmdId id) const {
  const auto found = macros_.find(id);
  return found == macros_.end() ? nullptr : &found->second;
}

void PVCmdBarsIndex::RegisterMacro(PVCmdId id, std::u16string_view name) {
  macros_.erase(id);
  if (!name.empty()) macros_.emplace(id, std::u16string(name));
}
