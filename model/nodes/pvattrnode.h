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
  // A copy has no owner element.
  PVAttrNode(const PVAttrNode& other) : PVContentNode(other), name_(other.name_), object_(other.object_) {
    SetKind(kKindAttrNode);
  }

  const PVQName& GetName() const { return name_; }
  // A null text counts as empty; an unchanged value changes nothing.
  void SetValue(const PVWChar* text);
  // The element whose attribute the node stands for; null for a free one
  // (the automation layer clears it when the element goes).
  PVNode* GetOwnerElement() const { return owner_; }
  void SetOwnerElement(PVNode* owner) { owner_ = owner; }
  PVAttrObject* GetObject() const { return object_; }
  void SetObject(PVAttrObject* object) { object_ = object; }

protected:
  // Refinements of the node operations.
  PVAttrNode* DoClone() const;

private:
  PVQName name_;
  PVNode* owner_ = nullptr;         // not owned
  PVAttrObject* object_ = nullptr;  // kept by the automation layer, not owned
};
