// The document's typing run: the characters typed in one stretch at one
// moving position, so that Backspace can take back what this run typed.
#include "model/document/pvdocument.h"

#include "model/editing/pvconstructtext.h"
#include "model/nodes/pvcontentnode.h"
#include "model/editing/pvdocumentlevel.h"
#include "model/nodes/pvnodekinds.h"
#include "model/document/pvspan.h"
#include "platform/ui/pvuserinterface.h"

namespace {

PVContentNode* textHolder(PVNode* node) {
  return node && node->HasText() ? static_cast<PVContentNode*>(node) : nullptr;
}

}  // namespace

bool PVDocument::MayTypeInto(const PVNode* holder, PVUInt32 offset, PVWChar c) const {
  if (!holder) return false;
  if (holder->GetKind() == kKindDocRoot) return pvIsDocumentLevelChar(c);
  if (IsXml() && pvFirstNonXmlChar(std::u16string_view(&c, 1)) >= 0) return false;
  return pvMayReplaceConstructText(holder, offset, offset, std::u16string_view(&c, 1));
}

void PVDocument::BeginTyping(PVNode* node, PVUInt32 offset) {
  typing_ = TypingRun{node, offset, offset, 0};
}

bool PVDocument::TypeChar(PVWChar c) {
  PVContentNode* holder = textHolder(typing_.node);
  if (!holder || typing_.position > holder->GetLength()) return false;
  if (!MayTypeInto(holder, typing_.position, c)) {
    pvUserInterface().Beep();
    return false;
  }
  // Through a span: the live spans (the selection among them) follow.
  PVSpan at(holder, typing_.position, typing_.position);
  at.InsertUnits(&c, 1);
  ++typing_.position;
  ++typing_.count;
  return true;
}

PVWChar PVDocument::UntypeChar(PVInt32* inRun) {
  PVContentNode* holder = textHolder(typing_.node);
  if (inRun) *inRun = 0;
  if (!holder || typing_.position == 0 || typing_.position > holder->GetLength()) return 0;
  const PVWChar c = holder->GetText()[typing_.position - 1];
  // A child's placeholder is not a typed character: removing it alone would
  // leave the child without its place.
  if (c == 0) return 0;
  PVSpan at(holder, typing_.position - 1, typing_.position);
  at.DeleteContents();
  --typing_.position;
  if (typing_.position < typing_.runStart) {
    --typing_.runStart;
    typing_.count = 0;
    return c;
  }
  if (typing_.count) --typing_.count;
  if (inRun) *inRun = 1;
  return c;
}

void PVDocument::EndTyping() {
  typing_.node = nullptr;
  typing_.position = 0;
}
