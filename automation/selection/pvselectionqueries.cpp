/*
 * Answers questions about names, attributes, validity and permitted edits around a span, and sends
 * the one change it makes, setting an attribute, as a command. Lookups climb from a node towards
 * the root and compare names that the document type supplies. The permission questions put a trial
 * to the editor and turn its answer into a bool, with refusal as the starting value, so an early
 * exit means no. Where an HRESULT is returned, a negative answer is still S_OK.
 */
#include "automation/selection/pvselectionqueries.h"

#include "automation/pvautomationsupport.h"
#include "automation/selection/pvguardedstep.h"
#include "automation/selection/pvselectionedits.h"
#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/encoding/pvqname.h"
#include "engine/editor/pvdoceditor.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"

#include <memory>

namespace {

constexpr PVInt32 kSetAttributeCommand = 463;
constexpr PVInt16 kSameElementType = -1;

std::u16string shownName(const PVQName& name) {
  if (!name.GetQualifiedName().empty()) return name.GetQualifiedName();
  return u"{" + name.GetNamespace() + u"}" + name.GetLocalName();
}

// A wanted name that has a qualified form but no namespace is compared as written, prefix
// included, so "p:a" does not match "q:a". Otherwise the namespace and local name decide and the
// prefix is ignored: "a" wanted in "urn:x" matches a "p:a" bound to "urn:x".
bool matches(const PVQName& found, const PVQName& wanted) {
  if (!wanted.GetQualifiedName().empty() && wanted.GetNamespace().empty())
    return found.GetQualifiedName() == wanted.GetQualifiedName();
  return found.GetNamespace() == wanted.GetNamespace() && found.GetLocalName() == wanted.GetLocalName();
}

PVQName elementName(const PVDocType& docType, const PVNode* node) {
  PVQName name;
  docType.ElementQNameAt(name, node->GetElementId(), node);
  return name;
}

}  // namespace

std::optional<std::u16string> pvNodeTypeName(const PVDocEditor& editor, const PVNode* node, bool universal) {
  const PVDocType* docType = editor.GetDocType();
  if (!docType || !node) return std::nullopt;
  const PVQName name = elementName(*docType, node);
  if (!universal) {
    if (!name.GetQualifiedName().empty()) return name.GetQualifiedName();
    return name.GetLocalName();
  }
  // The namespace is looked up by element id, which must not be negative. A node with a negative
  // id, or a type without a namespace, comes out with empty braces, as in "{}b".
  const PVWChar* uri = node->GetElementId() >= 0 ? docType->GetElementNamespace(node->GetElementId()) : nullptr;
  return u"{" + std::u16string(uri ? uri : u"") + u"}" + name.GetLocalName();
}

// Level 0 is the container itself and 1 its parent. The root is never returned: reaching it or
// climbing past it gives null, and a negative level behaves like 0.
PVNode* pvContainerAncestor(const PVSpan& span, LONG levels) {
  PVNode* node = span.GetContainer();
  for (LONG i = 0; node && i < levels; ++i) node = node->GetParent();
  return node && node->GetParent() ? node : nullptr;
}

PVNode* pvFindAncestorNamed(const PVDocEditor& editor, PVNode* node, const PVQName& name) {
  const PVDocType* docType = editor.GetDocType();
  if (!docType) return nullptr;
  // The starting node itself can match. The loop stops at the node without a parent, so the root
  // is not considered.
  for (; node && node->GetParent(); node = node->GetParent())
    if (node->IsElement() && matches(elementName(*docType, node), name)) return node;
  return nullptr;
}

std::optional<std::u16string> pvAttributeValue(const PVDocEditor& editor, const PVNode* element, const PVQName& name) {
  const auto* attributed = pvNodeCast<PVAttrElement>(element);
  if (!attributed || !editor.GetDocType()) return std::nullopt;
  const PVWChar* value = nullptr;
  // An attribute that is present but empty gives the same result as one that is absent.
  if (!attributed->GetAttrValue(name, editor.GetDocType(), &value) || !value || !*value) return std::nullopt;
  return std::u16string(value);
}

void pvSendAttributeValue(PVDocEditor& editor, PVNode* element, const PVQName& name, std::u16string_view value) {
  const std::u16string text(value);
  PVCommand command(kSetAttributeCommand, nullptr);
  auto args = std::make_unique<PVCommandArgs>();
  args->Append(PVCommandArg::MakeObject(element));
  args->Append(PVCommandArg::MakeQName(name));
  // The arguments are positional: element, name, then value. For an empty text the third is left
  // out altogether instead of being sent as an empty string.
  if (!text.empty()) args->Append(PVCommandArg::MakeString(text.c_str()));
  command.SetArgs(std::move(args));
  pvAutomationDispatch(&editor, command);
}

// A non-null put makes this a write and a null one a read. Both first pass the same two checks,
// that the element exists and that it accepts the attribute, so a failed check sends no command.
// The result is cleared at the start and stays empty after an error or a write.
HRESULT pvElementAttribute(PVDocEditor& editor, const PVSpan& span, const PVQName& attribute,
                           const PVQName& element, LONG skip, const std::u16string* put,
                           std::optional<std::u16string>& got) {
  got.reset();
  PVNode* found = pvFindAncestorNamed(editor, span.GetContainer(), element);
  // Each further search starts at the parent of the last match, since starting at the match would
  // find it again. With three nested elements of the name around the span, a skip of 1 gives the
  // middle one.
  for (LONG i = 0; found && i < skip; ++i) found = pvFindAncestorNamed(editor, found->GetParent(), element);
  if (!found) {
    const std::u16string text = element.GetQualifiedName().empty()
                                    ? u"Elementwith name \"{" + element.GetNamespace() + u"}" + element.GetLocalName() +
                                          u"\" not found."
                                    : u"Element with name \"" + element.GetQualifiedName() + u"\" not found.";
    return pvReportAutomationError(text.c_str());
  }
  const bool accepts = found->AcceptsAttr(attribute, editor.GetDocType());
  if (!accepts) {
    const std::u16string text =
        u"Element \"" + shownName(element) + u"\" does not have the attribute \"" + shownName(attribute) + u"\".";
    return pvReportAutomationError(text.c_str());
  }
  if (put) {
    pvSendAttributeValue(editor, found, attribute, *put);
    return S_OK;
  }
  got = pvAttributeValue(editor, found, attribute);
  return S_OK;
}

HRESULT pvIsValidSpan(PVDocEditor& editor, const PVSpan& span, bool& valid) {
  valid = false;
  PVDocument* document = editor.GetDocument();
  if (!document) return S_OK;
  // The view is tested before the collapsed case, so even an empty selection reports the error in
  // source mode.
  if (editor.IsSourceMode()) return pvReportAutomationError(u"Error: Selection.IsValid is not supported in this view.");
  // An empty span encloses nothing to validate and counts as valid without running the validator.
  if (span.IsCollapsed()) {
    valid = true;
    return S_OK;
  }
  valid = document->Validate(nullptr, true, &span, nullptr, true);
  return S_OK;
}

bool pvCanPasteAt(PVDocEditor& editor, const PVSpan& span, std::u16string_view markup) {
  const PVNode* container = span.GetContainer();
  if (!container) return false;
  bool allowed = false;
  // The guard's result is dropped: if parsing or the check fails, allowed is still false and the
  // caller sees a plain no. pvCanElement, by contrast, passes such a failure on as E_FAIL.
  pvRunGuarded([&] {
    // Read as markup, as the paste of the string reads it.
    const std::unique_ptr<PVDocument> fragment = editor.ParseFragment(markup, false, &span, true);
    allowed = fragment && editor.MayPasteNode(span, fragment->GetRoot(), false) == PVDocTarget::kAllowed;
  });
  return allowed;
}

HRESULT pvCanElement(PVDocEditor& editor, const PVSpan& span, PVElementQuestion question, const PVQName& name,
                     bool& allowed) {
  allowed = false;
  const bool ran = pvRunGuarded([&] {
    const bool split = question == PVElementQuestion::kSplit;
    // Changing or splitting replaces the container within its parent, so the name has to be
    // resolved there; inserting and surrounding happen inside the container.
    const PVNameLevel level =
        split || question == PVElementQuestion::kChange ? PVNameLevel::kParent : PVNameLevel::kContainer;
    // Stays at -1 just for a split without a name, where it is passed on to the editor. The same
    // value coming from a failed resolution leaves the lambda before any question is asked, so the
    // two meanings do not mix.
    PVInt16 id = kSameElementType;
    if (!pvIsEmptyName(name)) {
      id = pvResolveElementName(&editor, span, name, level);
      if (id < 0) return;
    } else if (!split) {
      return;
    }
    PVInt32 answer = PVDocTarget::kRefused;
    switch (question) {
      case PVElementQuestion::kInsert: answer = editor.MayInsertElement(span, id, false); break;
      case PVElementQuestion::kChange: answer = editor.MayChangeContainerTo(span, id, false); break;
      case PVElementQuestion::kSurround: answer = editor.MayInsertAround(span, id, false); break;
      case PVElementQuestion::kSplit: answer = editor.MaySplitInto(span, id, false); break;
    }
    allowed = answer == PVDocTarget::kAllowed;
  });
  return ran ? S_OK : E_FAIL;
}

bool pvIsInCollapsedTags(const PVNode* node) {
  // The node itself is tested as well as its ancestors, and a null node gives false.
  for (; node; node = node->GetParent())
    if (node->HasFlags(kNodeCollapsedTags)) return true;
  return false;
}

// Hiding is inherited in this test: one hidden ancestor is enough, even when the node itself is
// not hidden.
bool pvIsInHidden(const PVNode* node) {
  for (; node; node = node->GetParent())
    if (node->IsHidden()) return true;
  return false;
}
