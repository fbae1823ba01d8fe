/*
 * Keeps one attribute inspector reachable through static functions, registers each inspector for
 * engine updates during its lifetime and orders attribute pairs by text. The static functions do
 * nothing or give null while no inspector is current.
 */
#include "panes/pvattrinspector.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvengineservices.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "model/nodes/pvnode.h"

#include <algorithm>

PVAttrInspector* PVAttrInspector::current_ = nullptr;

namespace {

// Null when there is no engine or when it does not offer the services; callers test for it.
PVEngineServices* engineServices() { return dynamic_cast<PVEngineServices*>(gEngine); }

// In source mode the source view names the element at its caret.
const PVWChar* inspectedElementName(const PVDocEditor& editor) {
  if (editor.IsSourceMode())
    return pvHasSourceViewService() ? pvSourceViewService().GetCurrentElementName() : nullptr;
  return editor.GetElementTypeName(PVAttrInspector::GetCurrentNode());
}

}  // namespace

PVAttrInspector::PVAttrInspector() {
  // The newest inspector becomes the current one, replacing an earlier one that may still exist.
  current_ = this;
  if (PVEngineServices* engine = engineServices()) engine->AddUpdateListener(this);
}

PVAttrInspector::~PVAttrInspector() {
  if (PVEngineServices* engine = engineServices()) engine->RemoveUpdateListener(this);
  // A later inspector may have taken over, and its pointer must survive this destructor.
  if (current_ == this) current_ = nullptr;
}

void PVAttrInspector::SetSettingFlag() {
  if (current_) current_->setting_ = true;
}

void PVAttrInspector::ClearSettingFlag() {
  if (current_) current_->setting_ = false;
}

PVNode* PVAttrInspector::GetCurrentNode() { return current_ ? current_->node_ : nullptr; }

int PVAttrInspector::ElementNameCallback(ElementNameFunction function, void* userData, long value) {
  if (!gActiveEditor || !function) return 0;
  // The name can be null, for instance in source mode without a source view service, so the
  // callback has to accept that.
  return function(userData, value, inspectedElementName(*gActiveEditor));
}

bool PVAttrInspector::IsShownElement(const PVNode* node) { return node && node->IsElement(); }

int PVAttrInspector::ComparePairs(const PVAttrPair& first, const PVAttrPair& second) {
  return first.text.compare(second.text);
}

void PVAttrInspector::SortPairs() {
  // std::sort is not stable: pairs with equal text may change places.
  std::sort(pairs_.begin(), pairs_.end(),
            [](const PVAttrPair& a, const PVAttrPair& b) { return ComparePairs(a, b) < 0; });
}
