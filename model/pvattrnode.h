#pragma once

#include "base/pvqname.h"
#include "model/pvcontentnode.h"

class PVAttrObject;

// An attribute as a node (kind 16), for the automation layer: its text is the
// attribute value.
class PVAttrNode : public PVContentNode {
public:
  explicit PVAttrNode(const PVQName& name) : name_(name) {}
  PVAttrNode(const PVAttrNode& other) = default;
  PVAttrNode* Clone() const override;
  PVInt32 GetKind() const override { return kKindAttrNode; }

  const PVQName& GetName() const { return name_; }
  // A null text counts as empty; an unchanged value changes nothing.
  void SetValue(const PVWChar* text);
  PVAttrObject* GetObject() const { return object_; }
  void SetObject(PVAttrObject* object) { object_ = object; }

private:
  PVQName name_;
  PVAttrObject* object_ = nullptr;  // kept by the automation layer, not owned
};
