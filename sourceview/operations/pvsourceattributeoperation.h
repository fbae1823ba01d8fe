#pragma once

#include "sourceview/operations/pvsourcereplaceoperation.h"

#include <string>

class PVRules;
class SrcEditMarkupBuffer;

// Sets an attribute on the start tag of the element around the caret in the
// plain-text view (20201): a new attribute goes in before the tag's close, a
// present one takes the new value, and an empty value removes it. The value
// is text as the author types it into the inspector, written as the styled
// views store it (pvStoredAttrValue: in XML a lone "&" and "<" become
// references, typed references stay; ">" a reference too, since the view's
// tag scanner ends a tag there), between the quote it does not hold,
// so that the markup stays well formed. An element of another name, an
// attribute its type does not declare, or a value already in place refuses
// the command.
class PVSourceAttributeOperation : public PVSourceReplaceOperation {
public:
  static constexpr PVInt32 kCommandId = 20201;

  PVSourceAttributeOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window,
                             SrcEditMarkupBuffer* buffer, PVRules* rules, bool xml, std::u16string element,
                             std::u16string attribute, std::u16string value);

  // Selection.ElementAttribute("attribute", "element", 0) = "value"
  PVWChar* GetScriptText() override;
  void Do() override;

private:
  SrcEditMarkupBuffer* markup_;  // not owned
  PVRules* rules_;               // not owned
  bool xml_;
  std::u16string element_;
  std::u16string attribute_;
  std::u16string value_;
};
