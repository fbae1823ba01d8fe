#pragma once

#include "base/core/pvfailure.h"

// A refused edit of the document tree: an offset outside a node's content, an
// operation on a node of the wrong kind, or a child that cannot be linked.
// Nothing in the tree has changed when it is raised.
class PVEditFailure : public Failure {
public:
  enum Reason : PVInt32 {
    kBadOffset = 0,
    kWrongKind = 1,
    kBadChild = 2,
    kValuesTooLong = 3,  // an element's attribute values exceed 65,535 units
    kOutsideRootElement = 4,  // content the document cannot hold beside its root element
  };

  explicit PVEditFailure(PVInt32 reason) : Failure(kSpecific, 0), reason_(reason) {}
  Failure* Clone() const override { return new PVEditFailure(*this); }
  const PVWChar* GetDescription() override;
  PVInt32 GetReason() const { return reason_; }

private:
  PVInt32 reason_;
};

[[noreturn]] void pvRefuseEdit(PVInt32 reason);
