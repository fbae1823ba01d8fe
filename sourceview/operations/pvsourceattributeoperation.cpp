/*
 * Sets or removes one attribute of the element around the caret by editing the source text. Do
 * finds the element through a tag context, looks up the names in the document type, gets the range
 * to replace, builds the new text and leaves the replacement to the base class. Each check that
 * fails throws before the window's selection is changed. An empty value means that the attribute's
 * text is replaced by nothing.
 */
#include "sourceview/operations/pvsourceattributeoperation.h"

#include "base/core/pvfailure.h"
#include "commands/pvscripttext.h"
#include "model/doctype/pvdoctype.h"
#include "model/rules/pvrules.h"
#include "model/writer/pvtypedattrvalue.h"
#include "platform/text/pvcase.h"
#include "sourceview/colour/srceditmarkupbuffer.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/tags/srcedittagcontext.h"

#include <utility>

namespace {

// The tag context reads the window's caret and markup.
class CaretOfWindow : public SrcEditCaretHost {
public:
  // Holds references only, so the window and the buffer must outlive it; Do keeps it on the stack
  // for one call.
  CaretOfWindow(SrcEditCore& window, SrcEditMarkupBuffer& buffer) : window_(window), buffer_(buffer) {}
  SrcEditMarkupBuffer* GetSourceBuffer() override { return &buffer_; }
  SrcEditPos GetCaret() const override { return window_.CaretPos(); }

private:
  SrcEditCore& window_;
  SrcEditMarkupBuffer& buffer_;
};

}  // namespace

PVSourceAttributeOperation::PVSourceAttributeOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window,
                                                       SrcEditMarkupBuffer* buffer, PVRules* rules, bool xml,
                                                       std::u16string element, std::u16string attribute,
                                                       std::u16string value)
    : PVSourceReplaceOperation(commandId, target, window, buffer),
      markup_(buffer),
      rules_(rules),
      xml_(xml),
      element_(std::move(element)),
      attribute_(std::move(attribute)),
      value_(std::move(value)) {}

PVWChar* PVSourceAttributeOperation::GetScriptText() {
  // The value goes into the script as it was given, not in the stored and quoted form that Do
  // writes.
  return pvScriptIndexedAssignStatement(GetCommandName(0), attribute_.c_str(), element_.c_str(), 0, value_.c_str(),
                                        true, nullptr);
}

void PVSourceAttributeOperation::Do() {
  CaretOfWindow caret(Window(), *markup_);
  SrcEditTagContext tags(caret);
  tags.SetRules(rules_);
  SrcEditTagContext::Element element;
  PVDocType* type = rules_ ? rules_->GetDocType() : nullptr;
  // Without rules or a document type, or with the caret in an element of another name, the
  // operation fails instead of editing the wrong tag. Letter case does not matter in this
  // comparison.
  if (!type || !tags.FindEnclosingElement(&element) || !pvEqualNoCase(element.name, element_)) pvThrowDefaultFailure();
  const PVInt16 elementId = type->ElementIdByName(element.name.c_str());
  SrcEditRequestedAttr requested;
  requested.id = type->AttributeIdByName(attribute_.c_str(), elementId, false);
  if (requested.id < 0) pvThrowDefaultFailure();
  // The view's tag scanner ends a tag at any ">", quoted or not.
  std::u16string stored;
  // Runs on the stored form, so the "&" added here is not converted again. A ">" becomes "&gt;" in
  // XML and "&#62;" otherwise.
  for (const char16_t c : pvStoredAttrValue(value_, xml_)) {
    if (c == u'>') stored += xml_ ? u"&gt;" : u"&#62;";
    else stored += c;
  }
  if (!value_.empty()) requested.value = stored;
  int comparison = SrcEditTagContext::kSame;
  SrcEditPos start, end;
  // An attribute that already is as requested counts as a failure too, so no replacement is made
  // that changes nothing.
  if (!tags.LocateAttributeEdit(requested, comparison, start, end) || comparison == SrcEditTagContext::kSame) pvThrowDefaultFailure();
  // Only a value without single quotes holds double quotes (both kinds: the
  // double ones are references already).
  const char16_t quote = stored.find(u'"') == std::u16string::npos ? u'"' : u'\'';
  // The name is written as the document type spells it, not as it was passed in. For the name role
  // and the value a, the text is a blank followed by role="a".
  const std::u16string text =
      value_.empty() ? u"" : u" " + std::u16string(type->AttributeName(requested.id)) + u"=" + quote + stored + quote;
  // The range is selected first, then ReplaceText receives the new text, and the base class's Do
  // comes last.
  Window().SetSelection({Buffer().LineNumberOf(start.line), start.offset, Buffer().LineNumberOf(end.line), end.offset});
  ReplaceText(text, kFromEnd, 0);
  PVSourceReplaceOperation::Do();
}
