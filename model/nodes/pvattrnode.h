#pragma once

#include "base/encoding/pvqname.h"
#include "model/nodes/pvcontentnode.h"

class PVAttrObject;

// An attribute as a node (kind 16), for the automation layer: its text is the
// attribute value.
class PVAttrNode : public PVContentNode {
  friend class PVNode;  // dispatches the Do members (pvnodeclasses.h)

public:
  explicit PVAttrNode(const PVQName& name) : name_(name) { SetKind(kKindAttrNode); }
  PVAttrNode(const PVAttrNode& other) : PVContentNode(other), name_(other.name_), object_(other.object_) {
    SetKind(kKindAttrNode);
  }

  const PVQName& GetName() const { return name_; }
  // A null text counts as empty; an unchanged value changes nothing.
  void SetValue(const PVWChar* text);
  PVAttrObject* GetObject() const { return object_; }
  void SetObject(PVAttrObject* object) { object_ = object; }

protected:
  // Refinements of the node operations.
  PVAttrNode* DoClone() const;

private:
  PVQName name_;
  PVAttrObject* object_ = nullptr;  // kept by the automation layer, not owned
};
