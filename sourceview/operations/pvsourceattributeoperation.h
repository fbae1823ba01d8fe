#pragma once

#include "sourceview/operations/pvsourcereplaceoperation.h"

#include <string>

class PVRules;
class SrcEditMarkupBuffer;

// Sets an attribute on the start tag of the element around the caret in the
// plain-text view (20201): a new attribute goes in before the tag's close, a
// present one takes the new value, and an empty value removes it. The value
// is written as attribute text, so that quotes, ampersands and less-than
// signs in it keep the markup well formed. An element of another name, an
// attribute its type does not declare, or a value already in place refuses
// the command.
class PVSourceAttributeOperation : public PVSourceReplaceOperation {
public:
  static constexpr PVInt32 kCommandId = 20201;

  PVSourceAttributeOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window,
                             SrcEditMarkupBuffer* buffer, PVRules* rules, std::u16string element,
                             std::u16string attribute, std::u16string value);

  // Selection.ElementAttribute("attribute", "element", 0) = "value"
  PVWChar* GetScriptText() override;
  void Do() override;

private:
  SrcEditMarkupBuffer* markup_;  // not owned
  PVRules* rules_;               // not owned
  std::u16string element_;
  std::u16string attribute_;
  std::u16string value_;
};
