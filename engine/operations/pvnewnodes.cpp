/*
 * Makes elements by type, builds the script statements of commands, and checks what a command must
 * bring with it. The pvRequire functions and pvElementTypeAt either give a usable result or throw
 * the default failure, so callers need no check of their own. The statement builders give null
 * instead when the command has no script name.
 */
#include "engine/operations/pvnewnodes.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/encoding/pvqname.h"
#include "base/commands/pvscriptcall.h"
#include "base/commands/pvscriptquote.h"
#include "engine/caret/pvcaretpos.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/dispatch/pvdoccommandprovider.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvengineservices.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvcontentnode.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvvalidator.h"

#include <algorithm>
#include <string>
#include <vector>

PVInt16 pvElementTypeAt(const PVDocument& document, const PVNode* at, const PVQName& name) {
  const PVDocType* doctype = document.GetDocType();
  // A missing document type and an empty name both give -1 without a lookup, and so end in the
  // same refusal as an unknown name.
  const PVInt16 id = doctype && !name.GetQualifiedName().empty() ? doctype->ElementIdByQNameAt(at, name) : -1;
  if (id < 0) pvThrowFailure(&gDefaultFailure);
  return id;
}

PVElement* pvNewElementOfType(const PVDocType* doctype, PVInt16 id) {
  if (doctype && doctype->GetAttributeCount(id) > 0) return pvCheckAlloc(new (std::nothrow) PVAttrElement(id));
  return pvCheckAlloc(new (std::nothrow) PVElement(id));
}

// The attribute type of identifiers.
constexpr PVUInt8 kIdAttribute = 3;

PVElement* pvNewElementLike(PVDocType* doctype, const PVElement& source, PVInt16 id) {
  PVElement* copy = pvNewElementOfType(doctype, id);
  // Attributes carry over only between elements of one type that both have room for them;
  // otherwise the new element stays bare.
  if (id != source.GetElementId() || !copy->IsAttrElement() || !source.IsAttrElement()) return copy;
  for (PVUInt16 i = 0; i < source.GetAttrCount(); ++i) {
    const PVInt16 attr = source.GetAttrIdAt(i, doctype);
    // An identifier must be unique in an XML document, so copying it would leave two elements with
    // the same one.
    if (doctype && doctype->GetAttributeType(attr) == kIdAttribute) continue;
    static_cast<PVAttrElement*>(copy)->SetAttrValue(attr, doctype, source.GetAttrValueAt(i));
  }
  return copy;
}

namespace {

std::u16string literal(const std::u16string& text) {
  // The literal comes as a heap buffer that belongs to this function; it is copied into the string
  // and then freed.
  PVWChar* quoted = pvScriptStringLiteral(text.c_str(), true);
  std::u16string out(quoted);
  pvFree(quoted);
  return out;
}

}  // namespace

PVWChar* pvElementStatement(PVInt32 commandId, const PVQName& name) {
  const std::u16string script = pvCommandScriptName(commandId);
  if (script.empty()) return nullptr;
  if (name.GetNamespace().empty()) return pvScriptCallWithString(script.c_str(), name.GetQualifiedName().c_str(), true);
  // Each part is quoted by itself because the comma between them must stay outside the quotes.
  // With the script name Foo the call is to FooNS, with the namespace first and the local name
  // second.
  const std::u16string arguments = literal(name.GetNamespace()) + u", " + literal(name.GetLocalName());
  return pvScriptCallStatement((script + u"NS").c_str(), arguments.c_str(), false, nullptr);
}

PVWChar* pvQuotedStatement(PVInt32 commandId, const PVWChar* text) {
  const PVWChar* script = pvCommandScriptName(commandId);
  // An empty string, not a null pointer, marks a command without a script name here.
  if (!*script) return nullptr;
  return pvScriptCallWithString(script, text ? text : u"", true);
}

PVWChar* pvAssignmentStatement(PVInt32 commandId, const PVWChar* value, const PVWChar* constant) {
  const std::u16string script = pvCommandScriptName(commandId);
  if (script.empty()) return nullptr;
  const PVScriptTokens& tokens = pvScriptTokens();
  // For the script name X, value 1 and constant c this gives "X = 1", the closing token, the
  // comment mark and then c. Without a constant the comment mark is left out as well.
  std::u16string statement = script + u" = " + value;
  statement += tokens.assignEnd;
  if (constant && *constant) {
    statement += tokens.commentMark;
    statement += constant;
  }
  return pvScriptHeapText(statement);
}

const PVWChar* pvNodeText(const PVNode* node) {
  const auto* content = pvNodeCast<PVContentNode>(node);
  return content ? content->GetText() : nullptr;
}

PVSpan pvWholeRoot(PVDocument& document) {
  PVDocRoot* root = document.GetRoot();
  return PVSpan(root, 0, root->GetLength());
}

const PVCaretPos& pvRequireSelection(const PVDocEditor* editor) {
  const PVCaretPos* selection = editor ? editor->GetSelection() : nullptr;
  // A selection that has no container counts as no selection, so callers may use the container at
  // once.
  if (!selection || !selection->GetContainer()) pvThrowFailure(&gDefaultFailure);
  return *selection;
}

void pvAddRequiredChildren(PVValidator& validator, const PVDocType* doctype, PVNode* element, const PVNode* outside) {
  // Types already met guard against endless nesting. If a requires b and b requires a, starting at
  // a adds one b and then stops, because a is in the list. Each round adds a new type, so the loop
  // ends.
  std::vector<PVInt16> seen{element->GetElementId()};
  for (const PVNode* n = outside; n; n = n->GetParent())
    if (n->IsElement()) seen.push_back(n->GetElementId());
  for (PVNode* level = element;;) {
    PVAllowedList required;
    validator.SetPosition(PVSpan(level, 0, 0));
    validator.ListRequiredElement(required, nullptr);
    if (required.empty()) return;
    const PVInt16 id = required.front().id;
    if (std::find(seen.begin(), seen.end(), id) != seen.end()) return;
    seen.push_back(id);
    PVElement* child = pvNewElementOfType(doctype, id);
    // The child goes in before the loop descends, so the validator is next asked about an element
    // that already stands in its place.
    PVSpan(level, 0, 0).InsertNode(child);
    level = child;
  }
}

void pvPromptForAttributes(bool engineWasBusy) {
  constexpr int kAttributeInspectorPane = 7;
  // The setting counts as off when it is absent.
  if (engineWasBusy || !pvGetIniBool(u"prompt_for_attrs", false)) return;
  // The cast gives null when there is no engine or when it does not offer these services; then no
  // pane is shown.
  auto* services = dynamic_cast<PVEngineServices*>(gEngine);
  if (PVDocCommandProvider* shell = services ? services->GetDocCommandProvider() : nullptr)
    shell->ShowPane(kAttributeInspectorPane, true);
}

bool pvSpanLiesIn(const PVSpan* span, const PVDocument* document) {
  // Climbs to the topmost ancestor and compares it with the root. A node in a detached subtree
  // ends at that subtree's own top, so it does not count as part of the document.
  const PVNode* node = span ? span->GetContainer() : nullptr;
  while (node && node->GetParent()) node = node->GetParent();
  return node && document && node == document->GetRoot();
}

PVCommandArgs& pvRequireArgs(PVCommand& command) {
  PVCommandArgs* args = command.GetArgs();
  if (!args) pvThrowFailure(&gDefaultFailure);
  // Reading starts at the first argument even if the list was read before.
  args->Rewind();
  return *args;
}
