#pragma once

#include "cmdbars/pvcmdbarids.h"

#include <map>
#include <string>
#include <string_view>

class PVCBControl;

// What a bar set finds by id: its controls by PVUID and the OnAction macro
// bound to each command id.
class PVCmdBarsIndex {
public:
  PVCBControl* FindControl(PVUid uid) const;
  void EnterControl(PVUid uid, PVCBControl* control) { controls_[uid] = control; }
  // Takes the entry out; the control or null.
  PVCBControl* TakeControl(PVUid uid);

  // The macro bound to the id; null when none.
  const std::u16string* FindMacro(PVCmdId id) const;
  bool HasMacro(PVCmdId id) const { return macros_.count(id) != 0; }
  // Drops the id's macro, then binds the name unless it is empty.
  void RegisterMacro(PVCmdId id, std::u16string_view name);
  void DropMacro(PVCmdId id) { macros_.erase(id); }

private:
  std::map<PVUid, PVCBControl*> controls_;  // not owned
  std::map<PVCmdId, std::u16string> macros_;
};
