#pragma once

#include "base/core/pvtypes.h"
#include "base/regexp/pvregexp.h"
#include "model/document/pventitytable.h"

#include <memory>
#include <string>
#include <vector>

class PVDocType;
class PVDocument;
class PVNode;

// One attribute an element must carry: its value must match the pattern
// whole. The pattern's own text doubles as the literal value when a
// replacement snippet sets attributes on new elements.
struct PVAttrConstraint {
  explicit PVAttrConstraint(PVInt16 attribute) : attrId(attribute) {}
  PVInt16 attrId;
  PVRegExp value;
};

// One element or entity of a markup pattern, as a find text, a constraint
// or an element or entity page names it.
class PVMarkupPatternItem {
public:
  // An element item (element id, pseudo ids -2 .. -7 included).
  PVMarkupPatternItem(PVDocument& document, PVInt16 elementId, std::u16string name,
                      bool caseSensitive);
  // An entity item: the reference as the document's entity table gives it.
  PVMarkupPatternItem(PVDocument& document, const PVEntityRefEntry& entity, std::u16string name,
                      bool caseSensitive);

  bool IsValid() const;
  bool IsEntity() const { return elementId_ == -1; }
  PVInt16 GetElementId() const { return elementId_; }
  void SetElementId(PVInt16 id) { elementId_ = id; }
  const std::u16string& GetName() const { return name_; }
  // The id of the entity sought, when the document itself declares it; else -1.
  PVInt32 GetEntityId() const;

  // An entity item matches references to its entity; an element item an
  // element (or comment, instruction, marked section) of its name whose
  // attribute constraints all hold.
  bool Matches(const PVNode& node) const;
  bool NameMatches(const PVNode& node) const;

  bool CanTakeAttributes() const;
  // Compiles the value (a literal unless patterns is set) with groups from
  // firstGroup and adds it. Answers the next free group number, or 0 when
  // the item takes no attributes or the value does not compile (that
  // constraint is kept as the last failed one).
  PVInt32 AddAttrConstraint(PVInt16 attrId, const std::u16string& value, bool patterns,
                            PVInt32 firstGroup);
  const PVAttrConstraint* GetLastFailedConstraint() const { return lastFailed_.get(); }
  const std::vector<std::unique_ptr<PVAttrConstraint>>& GetConstraints() const { return constraints_; }

  bool IsComment() const;
  bool IsProcessingInstruction() const;
  bool IsMarkedSection() const;

  // Sets each constrained attribute of an element to the constraint's text.
  void ApplyAttributes(PVNode& element, PVDocType* doctype) const;
  // Searches each constraint against the element's values again, so that
  // their captures are those of this element. False when one fails.
  bool CaptureAttributes(const PVNode& element) const;

  const PVNode* matchedNode = nullptr;  // the node of the current chain, during a walk

private:
  bool ConstraintHolds(PVAttrConstraint& constraint, const PVNode& node) const;
  bool IgnoresCaseFor(PVInt16 attrId) const;

  PVDocument& document_;
  PVInt16 elementId_;
  PVEntityRefEntry entity_;
  std::u16string name_;
  bool caseSensitive_;
  std::vector<std::unique_ptr<PVAttrConstraint>> constraints_;
  std::unique_ptr<PVAttrConstraint> lastFailed_;
};

// The name an element type is shown by: its description when it has one,
// else its name (pseudo ids give their fixed names).
const PVWChar* pvShownElementName(PVDocType& doctype, PVInt16 elementId);
