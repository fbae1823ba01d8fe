#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

#include <cstddef>
#include <string>
#include <vector>

class PVTextSink;

// The processing instructions and comments before the root element of a
// document, kept in order and written back in front of the DOCTYPE. The data
// of an instruction can hold pseudo-attributes (name="value" pairs) that the
// editor reads and changes for its own instructions.
class PVPrologItems : public PVObject {
public:
  enum ItemKind : PVInt32 { kProcessingInstruction = 0, kComment = 1 };

  struct Item {
    PVInt32 kind;
    std::u16string target;  // empty for comments
    std::u16string data;    // the instruction's data or the comment's text
  };

  PVPrologItems* Clone() const override { return new PVPrologItems(*this); }

  // Null texts count as empty. Both return the new count.
  PVInt32 AddPI(const PVWChar* target, const PVWChar* data);
  PVInt32 AddComment(const PVWChar* text);

  PVInt32 GetCount() const { return PVInt32(items_.size()); }
  bool IsValidIndex(PVInt32 i) const { return i >= 0 && i < GetCount(); }
  // The item at a valid index, else null.
  const Item* GetItem(PVInt32 i) const { return IsValidIndex(i) ? &items_[std::size_t(i)] : nullptr; }

  // The first instruction after index `after` (start with -1) whose target is
  // exactly `target`; -1 when none.
  PVInt32 FindNextPI(const PVWChar* target, PVInt32 after) const;

  // Start and length of the value of the pseudo-attribute `name` in the data
  // of the item; false when the item or the pair does not exist.
  bool GetPseudoAttribute(PVInt32 index, const PVWChar* name, std::size_t* start,
                          std::size_t* length) const;
  // A copy of the value in a process-wide buffer that the next call replaces,
  // or null.
  const PVWChar* GetPseudoAttributeValue(PVInt32 index, const PVWChar* name) const;
  // Replaces the value of an existing pair, else appends  name="value".
  // False for an index that is not valid.
  bool SetPseudoAttribute(PVInt32 index, const PVWChar* name, const PVWChar* value);

  // Appends the markup of the items to out. xml: an XML document (adds the
  // xml declaration when missing and closes instructions with "?>").
  // lineEnd: 1 LF, 2 CR, 3 CR LF, other values no line ends.
  void Write(PVTextSink& out, bool xml, PVInt32 lineEnd) const;

private:
  std::vector<Item> items_;
};
