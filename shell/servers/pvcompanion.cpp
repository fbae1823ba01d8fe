#include "shell/servers/pvcompanion.h"

#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "base/memory/pvheap.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/rules/pvrules.h"
#include "style/pvdoctypesheet.h"

void PVCompanionClient::Connect(PVCompanionFinder& finder, long processId) {
  usable_ = false;
  processId_ = processId;
  connection_ = finder.FindRunning();
  const int status = Query(nullptr);
  usable_ = status == kQueryConnected || status == kQueryConnectedWithoutObject;
}

int PVCompanionClient::Query(std::shared_ptr<PVCompanionObject>* object) {
  std::shared_ptr<PVCompanionObject> own;
  std::shared_ptr<PVCompanionObject>* const out = object ? object : &own;
  *out = nullptr;
  if (!connection_) return kQueryFailed;
  switch (connection_->Connect(processId_, out)) {
    case PVCompanionConnection::kConnected: return kQueryConnected;
    case PVCompanionConnection::kConnectedWithoutObject: return kQueryConnectedWithoutObject;
    default: return kQueryFailed;
  }
}

void PVCompanionClient::Send(std::u16string_view text1, std::u16string_view text2) {
  std::shared_ptr<PVCompanionObject> object;
  if (Query(&object) != kQueryConnected || !object) return;
  if (PVCompanionRequest* const request = object->GetRequestInterface()) request->Request(text1, text2);
}

std::u16string pvCompanionRulesText(const PVDocEditor& editor) {
  const PVRules* const rules = editor.GetRules();
  const PVWChar* const path = rules ? rules->GetRulesPath() : nullptr;
  return path ? std::u16string(path) : std::u16string();
}

std::u16string pvCompanionStyleSheetText(const PVDocEditor& editor) {
  const PVDocument* const document = editor.GetDocument();
  return document ? pvDocTypeStyleSheet(*document) : std::u16string();
}

std::u16string pvCompanionElementText(const PVDocEditor& editor) {
  const PVCaretPos* const selection = editor.GetSelection();
  const PVDocument* const document = editor.GetDocument();
  if (!selection || !document || !document->GetDocType()) return {};
  const PVNode* node = selection->GetContainerNode();
  while (node && !node->IsElement()) node = node->GetParent();
  if (!node || node->GetElementId() < 0) return {};
  PVWChar* const name = document->GetElementName(node);
  std::u16string text = name ? std::u16string(name) : std::u16string();
  pvFree(name);
  return text;
}
