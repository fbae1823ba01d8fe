#pragma once

#include "model/nodes/pvcontentnode.h"

#include <optional>
#include <string>

// A processing instruction (kind 7). Without the substitute flag its text is
// the whole instruction (target, white space, data); with it the text is a
// substitute shown for the instruction and the target is stored apart.
class PVPINode : public PVContentNode {
  friend class PVNode;  // dispatches the Do members (pvnodeclasses.h)

public:
  PVPINode() { SetKind(kKindPI); }
  PVPINode(const PVPINode& other)
      : PVContentNode(other), target_(other.target_), substitute_(other.substitute_) {
    SetKind(kKindPI);
  }

  void SetTarget(const PVWChar* target);
  // The target and its length (see the .cpp).
  void GetTarget(const PVWChar** target, PVUInt32* length) const;
  PVUInt32 GetTargetLength() const;
  PVUInt32 GetDataLength() const { return GetLength() - GetTargetLength(); }
  // The instruction as markup carries it between its open and close: the
  // text, after the stored target and a blank when it is a substitute.
  std::u16string GetInstructionText() const;
  bool IsSubstitute() const { return substitute_; }
  void SetSubstitute(bool flag) { substitute_ = flag; }

protected:
  // Refinements of the node operations.
  PVPINode* DoClone() const;
  PVInt16 DoGetElementId() const;
  int DoAccept(PVNodeFilter& filter);
  bool DoHasFormatInfo() const;

private:
  PVUInt32 TargetRun() const;

  std::optional<std::u16string> target_;  // none when not set
  bool substitute_ = false;
};
