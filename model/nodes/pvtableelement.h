#pragma once

#include "model/nodes/pvattrelement.h"

#include <memory>

class PVTableInfo;

// A table part (kind 14) with its table role and model and the table code's
// record. Roles: 1 table, 2 column group, 3 column, 4 head, 5 foot, 6 body,
// 7 row, 8 cell, 9 entry table, 10 caption.
class PVTableElement : public PVAttrElement {
  friend class PVNode;  // dispatches the Do members (pvnodeclasses.h)

public:
  explicit PVTableElement(PVInt16 elementId = -1, PVInt32 role = 0, PVInt32 model = 0);
  PVTableElement(const PVTableElement& other);
  ~PVTableElement();

  // Role 11 or the own role: the own record; on an entry table role 8 its
  // cell part and role 1 its grid part; otherwise null.
  PVTableInfo* GetTableInfo(PVInt32 role) const;
  void SetTableInfo(PVTableInfo* info);
  PVInt32 GetRole() const { return role_; }
  void SetRole(PVInt32 role) { role_ = role; }
  PVInt32 GetModel() const { return model_; }

protected:
  // Refinements of the node operations.
  PVTableElement* DoClone() const;
  void DoWrite(PVStream& stream);
  void DoRead(PVStream& stream);
  PVUInt32 DoWrittenSize() const;
  bool DoCanTakeText() const;
  int DoAccept(PVNodeFilter& filter);

private:
  std::unique_ptr<PVTableInfo> info_;
  PVInt32 role_;
  PVInt32 model_;
};

// The node as a table part the builder made, null for any other node: told
// by its kind, which the table code and the layout ask of every element.
inline PVTableElement* pvAsTablePart(const PVNode* node) {
  return node && node->GetKind() == kKindTableElement
             ? const_cast<PVTableElement*>(static_cast<const PVTableElement*>(node))
             : nullptr;
}

// A table-info element (kind 13): takes text only when its value is 6.
class PVTableInfoElement : public PVAttrElement {
  friend class PVNode;  // dispatches the Do members (pvnodeclasses.h)

public:
  explicit PVTableInfoElement(PVInt16 elementId = -1, PVInt32 value = 0)
      : PVAttrElement(elementId), value_(value) {
    SetKind(kKindTableInfoElement);
  }
  PVTableInfoElement(const PVTableInfoElement& other) : PVAttrElement(other), value_(other.value_) {
    SetKind(kKindTableInfoElement);
  }
  PVInt32 GetValue() const { return value_; }

protected:
  // Refinements of the node operations.
  PVTableInfoElement* DoClone() const;
  void DoWrite(PVStream& stream);
  void DoRead(PVStream& stream);
  PVUInt32 DoWrittenSize() const { return PVAttrElement::DoWrittenSize() + 1; }
  bool DoCanTakeText() const { return value_ == 6; }
  int DoAccept(PVNodeFilter& filter);

private:
  PVInt32 value_;
};
