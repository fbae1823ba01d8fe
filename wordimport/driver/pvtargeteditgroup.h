#pragma once

#include "automation/document/pveditgroup.h"
#include "platform/com/pvdispatch.h"

// The edits an import makes in the editor's target document, one undo
// step while this lives. A document that offers no edit group (another
// program's object) is edited as it comes.
class PVTargetEditGroup {
public:
  explicit PVTargetEditGroup(IDispatch* document) {
    if (document && SUCCEEDED(document->QueryInterface(IID_IPVEditGroup, group_.PutVoid())) && group_ &&
        FAILED(group_->BeginEditGroup()))
      group_.Reset();
  }
  ~PVTargetEditGroup() {
    if (group_) group_->EndEditGroup();
  }
  PVTargetEditGroup(const PVTargetEditGroup&) = delete;
  PVTargetEditGroup& operator=(const PVTargetEditGroup&) = delete;

private:
  PVComPtr<IPVEditGroup> group_;
};
