// Attribute values as the DOM objects change them: command 463 on the open
// document, the element's own operation in a free-standing tree.
#include "automation/dom/pvautomationbase.h"

#include "automation/dom/pvattrnamescope.h"
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdomcommands.h"
#include "automation/pvautomationsupport.h"
#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "base/encoding/pvqname.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvdocroot.h"
#include "parser/instance/pvattrvaluemarkup.h"

#include <memory>
#include <optional>

namespace {

constexpr PVInt32 kSetAttributeCommand = 463;

}  // namespace

// The qualified name is shown when there is one, otherwise namespace and local name in braces
// form: namespace "ns", local name "id" and verb "modify" give: Unable to modify unknown attribute
// "{ns}id".
std::u16string pvUnknownAttributeText(const PVQName& name, std::u16string_view verb) {
  const std::u16string shown = !name.GetQualifiedName().empty()
                                   ? name.GetQualifiedName()
                                   : u"{" + name.GetNamespace() + u"}" + name.GetLocalName();
  return u"Unable to " + std::u16string(verb) + u" unknown attribute \"" + shown + u"\".";
}

// Checks the element, its tree and the attribute first, then writes by one of two routes: a
// dispatched command for the open document, a direct call on the element for a scratch tree. A
// null value differs from an empty string all the way down.
HRESULT PVAutomationBase::SetAttributeValue(PVNode* element, const PVQName& given, const char16_t* value) {
  PVDocLink* link = GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  PVDocument* document = editor ? editor->GetDocument() : nullptr;
  if (!document || !element || !element->IsElement()) return pvReportAutomationError(u"Error: element node is invalid.");
  // The name is resolved against the element's scope once, so the check, the message and both
  // writing routes speak of the same attribute.
  const PVQName name = pvAttributeNameInScope(*element, given, document->GetDocType());
  if (element->IsInReadOnlyRegion()) return pvReportAutomationError(u"Error: element node is read-only.");
  PVNode* top = element->GetRoot();
  const bool inDocument = top == document->GetRoot();
  // A tree that is neither the open document nor a scratch tree is refused, as neither route
  // applies to it.
  if (!inDocument && !pvIsScratchRoot(top))
    return pvReportAutomationError(u"Error: cannot modify this element's attributes.");
  if (!editor->IsStructureEditable()) return pvReportAutomationError(u"Error: document invalid.");
  PVDocType* doctype = document->GetDocType();
  // Without a document type nothing is written and the call still succeeds.
  if (!doctype) return S_OK;
  if (!AcceptsAttribute(element, name)) return pvReportAutomationError(pvUnknownAttributeText(name, u"modify").c_str());
  // A DOM value is plain text: the element stores it as the markup that
  // reads back as that text, every "&" and "<" a reference.
  const std::optional<std::u16string> markup =
      value ? std::optional(pvAttrValueAsMarkup(value, {}, document->IsXml())) : std::nullopt;
  // From here value points into the markup string, which therefore has to live until either route
  // has finished.
  value = markup ? markup->c_str() : nullptr;
  // A refused change is reported: the attribute objects that the element
  // and named node map members rebind rely on it.
  if (inDocument) {
    PVCommand command(kSetAttributeCommand, nullptr);
    auto args = std::make_unique<PVCommandArgs>();
    args->Append(PVCommandArg::MakeObject(element));
    args->Append(PVCommandArg::MakeQName(name));
    // A null value is passed by leaving the third argument out, so the command gets two arguments;
    // an empty string is still passed as a third.
    if (value) args->Append(PVCommandArg::MakeString(value));
    command.SetArgs(std::move(args));
    return pvDispatchCommand(*editor, command) ? S_OK : pvReportAutomationError(u"Error: command failed.");
  }
  if (auto* attributed = pvNodeCast<PVAttrElement>(element)) {
    // The direct call bypasses the command dispatcher, so a thrown Failure is caught here and does
    // not escape through the COM method that led to this point.
    try {
      attributed->SetAttrValueByName(name, doctype, value);
    } catch (Failure* failure) {
      pvDiscardFailure(failure);
    }
  }
  return S_OK;
}

bool PVAutomationBase::AcceptsAttribute(PVNode* element, const PVQName& name) const {
  PVDocLink* link = GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  PVDocument* document = editor ? editor->GetDocument() : nullptr;
  PVDocType* doctype = document ? document->GetDocType() : nullptr;
  // The order of the tests matters: a doctype is found only through an editor, so the editor
  // pointer is good once the doctype is. The name is resolved here as well, so callers may pass it
  // unresolved.
  return doctype && editor->IsStructureEditable() && element && element->IsElement() &&
         element->GetElementId() >= 0 && element->AcceptsAttr(pvAttributeNameInScope(*element, name, doctype), doctype);
}

// No value stands for several cases alike: no document, no attribute-bearing element, a structure
// that cannot be edited, or an attribute without a value. An attribute that is present but empty
// gives an empty string.
std::optional<std::u16string> PVAutomationBase::GetAttributeValue(PVNode* element, const PVQName& name) const {
  PVDocLink* link = GetDocument();
  PVDocEditor* editor = link ? link->GetDocEditor() : nullptr;
  PVDocument* document = editor ? editor->GetDocument() : nullptr;
  const auto* attributed = pvNodeCast<PVAttrElement>(element);
  if (!document || !attributed || !editor->IsStructureEditable()) return std::nullopt;
  const PVWChar* value = nullptr;
  const PVQName scoped = pvAttributeNameInScope(*element, name, document->GetDocType());
  if (!attributed->GetAttrValue(scoped, document->GetDocType(), &value) || !value) return std::nullopt;
  // Turns the stored markup back into plain text, the reverse of what SetAttributeValue does, and
  // returns a string independent of the element's buffer.
  return pvAttrValueAsText(value, document->IsXml());
}
