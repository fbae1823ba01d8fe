#pragma once

#include "model/pvelement.h"

#include <span>
#include <vector>

// One attribute value the parser reported for a start tag.
struct PVParsedAttr {
  PVInt16 attrId;
  PVInt32 order;  // 1 .. number of attributes the element type declares
  const PVWChar* value;
};

// An element (kind 9) that also keeps the values of the attributes its
// document type declares, packed: entries of (local index, text offset) into
// one value text in which every value ends with a 0. The offsets are 16 bits
// wide, so the values of one element total at most 65,535 units.
class PVAttrElement : public PVElement {
public:
  explicit PVAttrElement(PVInt16 elementId = -1) : PVElement(elementId) {}
  PVAttrElement(const PVAttrElement& other) = default;

  PVAttrElement* Clone() const override;
  void Write(PVStream& stream) override;
  void Read(PVStream& stream) override;
  PVUInt32 WrittenSize() const override;
  PVInt32 GetKind() const override { return kKindAttrElement; }
  void MarkChanged() override;
  int Accept(PVNodeFilter& filter) override;
  bool AcceptsAttr(const PVQName& name, PVDocType* doctype) override;

  PVUInt16 GetAttrCount() const override { return PVUInt16(entries_.size()); }
  PVInt16 GetAttrIdAt(PVUInt16 i) const override;
  const PVWChar* GetAttrValueAt(PVUInt16 i) const override;
  bool GetAttr(const PVQName& name, PVDocType* doctype, const PVWChar** value) override;
  bool GetAttrOrDefault(const PVQName& name, PVDocType* doctype, const PVWChar** value) override;
  bool SetAttr(const PVQName& name, PVDocType* doctype, const PVWChar* value,
               PVNode* otherNode = nullptr) override;
  bool RemoveAttr(const PVQName& name, PVDocType* doctype, PVNode* otherNode = nullptr) override;
  void CopyAttrsFrom(PVElement* source, PVDocType* doctype, PVDocType* sourceDoctype) override;
  void TakeAttrsFrom(PVElement* source) override;

  const PVWChar* GetSpecifiedValue(PVInt16 id, PVDocType* doctype) const;
  bool GetValueOrDefault(PVInt16 id, PVDocType* doctype, const PVWChar** value) const;
  bool SetAttrValue(PVInt16 id, PVDocType* doctype, const PVWChar* value);
  bool FindAttrValue(const PVQName& name, PVDocType* doctype, const PVWChar** value) const;
  bool GetAttrValue(const PVQName& name, PVDocType* doctype, const PVWChar** value) const;
  bool SetAttrValueByName(const PVQName& name, PVDocType* doctype, const PVWChar* value);
  bool FindAttrValueByString(const PVWChar* name, PVDocType* doctype, const PVWChar** value) const;
  bool GetAttrValueByString(const PVWChar* name, PVDocType* doctype, const PVWChar** value) const;
  bool SetAttrValueByString(const PVWChar* name, PVDocType* doctype, const PVWChar* value);
  void RemoveAttrAt(PVUInt16 i);
  void SetAttrsFromParser(std::span<const PVParsedAttr> items, PVDocType* doctype);
  bool HasIdValue(PVDocType* doctype, bool matchCase, const PVWChar* text) const;
  // The specified declared attributes as name="value", separated by the
  // separator; new heap string.
  PVWChar* AttrListText(PVDocType* doctype, PVWChar separator) const;

private:
  struct Entry {
    PVInt16 localIndex;
    PVUInt16 offset;
  };
  int IndexOfId(PVInt16 id, PVDocType* doctype) const;
  PVInt16 FirstAttrId(PVDocType* doctype) const;
  void AddValue(PVInt16 localIndex, const PVWChar* value);
  void ReplaceValue(std::size_t i, const PVWChar* value);
  void RemoveValue(std::size_t i);
  void RebuildText(std::size_t skip, const PVWChar* replacement);

  std::vector<Entry> entries_;
  std::vector<PVWChar> values_;  // every value with its terminator, in entry order
  PVInt16 firstAttrId_ = -1;     // the first attribute id of the element type, when known
};
