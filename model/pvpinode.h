#pragma once

#include "model/pvcontentnode.h"

#include <optional>
#include <string>

// A processing instruction (kind 7). Without the substitute flag its text is
// the whole instruction (target, white space, data); with it the text is a
// substitute shown for the instruction and the target is stored apart.
class PVPINode : public PVContentNode {
public:
  PVPINode() = default;
  PVPINode(const PVPINode& other) = default;
  PVPINode* Clone() const override;
  PVInt32 GetKind() const override { return kKindPI; }
  PVInt16 GetElementId() const override;
  int Accept(PVNodeFilter& filter) override;
  bool HasFormatInfo() const override;

  void SetTarget(const PVWChar* target);
  // The target and its length (see the .cpp).
  void GetTarget(const PVWChar** target, PVUInt32* length) const;
  PVUInt32 GetTargetLength() const;
  PVUInt32 GetDataLength() const { return GetLength() - GetTargetLength(); }
  bool IsSubstitute() const { return substitute_; }
  void SetSubstitute(bool flag) { substitute_ = flag; }

private:
  PVUInt32 TargetRun() const;

  std::optional<std::u16string> target_;  // none when not set
  bool substitute_ = false;
};
