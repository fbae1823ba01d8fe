/*
 * Turns editing calls on a span into commands for the editor, after checking that any element name
 * given means something at that place. A name is resolved against the document type in the context
 * of a node taken from the span, and a negative id stops the call before dispatch. Resolution and
 * dispatch both run inside the guarded step, so a failure in either one becomes the returned
 * HRESULT.
 */
#include "automation/selection/pvselectionedits.h"

#include "automation/pvautomationsupport.h"
#include "automation/selection/pvguardedstep.h"
#include "base/commands/pvcommand.h"
#include "base/encoding/pvqname.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvnode.h"


namespace {

constexpr PVInt32 kListOutdentCommand = 20122;

// Gives null for a span without a container, and for kParent also when the container is the root;
// resolveAt turns that null into -1.
PVNode* levelNode(const PVSpan& span, PVNameLevel level) {
  PVNode* container = span.GetContainer();
  if (!container) return nullptr;
  return level == PVNameLevel::kContainer ? container : container->GetParent();
}

PVInt16 resolveAt(const PVDocEditor* editor, PVNode* node, const PVQName& name) {
  PVDocType* docType = editor ? editor->GetDocType() : nullptr;
  if (!node || !docType) return -1;
  return docType->ElementIdByQNameAt(node, name);
}

// Runs the step; a failure that escapes gives E_FAIL without text.
template <class Step>
HRESULT guarded(Step step) {
  return pvRunGuarded(step) ? S_OK : E_FAIL;
}

void sendName(PVDocEditor* editor, PVInt32 commandId, const PVQName* name) {
  PVCommand command(commandId, nullptr);
  if (name) command.SetQName(*name);
  pvAutomationDispatch(editor, command);
}

}  // namespace

bool pvIsEmptyName(const PVQName& name) { return name.GetQualifiedName().empty() && name.GetLocalName().empty(); }

PVQName pvUniversalName(std::u16string_view text) {
  // For "{urn:a}b" the brace closes at 6, giving "urn:a" and "b"; "{urn:a" has no closing brace
  // and stays whole as the local name.
  const std::size_t close = text.find(u'}');
  if (text.starts_with(u'{') && close != std::u16string_view::npos)
    return PVQName::FromParts(text.substr(1, close - 1), text.substr(close + 1));
  return PVQName::FromParts(u"", text);
}

PVInt16 pvResolveElementName(const PVDocEditor* editor, const PVSpan& span, const PVQName& name, PVNameLevel level) {
  return resolveAt(editor, levelNode(span, level), name);
}

HRESULT pvRunElementCommand(PVDocEditor* editor, const PVSpan& span, PVInt32 commandId, const PVQName& name,
                            PVNameLevel level, bool runWithoutName) {
  return guarded([&] {
    if (pvIsEmptyName(name)) {
      if (runWithoutName) sendName(editor, commandId, nullptr);
      return;
    }
    if (pvResolveElementName(editor, span, name, level) >= 0) sendName(editor, commandId, &name);
  });
}

HRESULT pvListOutdent(PVDocEditor* editor, const PVSpan& span, const PVQName* name) {
  if (!editor) return S_OK;
  return guarded([&] {
    // A null name and an empty one both take the bare command below, which needs no enclosing list
    // here.
    if (name && !pvIsEmptyName(*name)) {
      PVCaretPos position(span, editor, true);
      PVNode* list = editor->FindEnclosingList(&position);
      if (!list || resolveAt(editor, list->GetParent(), *name) < 0) return;
      sendName(editor, kListOutdentCommand, name);
      return;
    }
    sendName(editor, kListOutdentCommand, nullptr);
  });
}
