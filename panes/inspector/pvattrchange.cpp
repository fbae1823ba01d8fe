#include "panes/inspector/pvattrchange.h"

namespace {

PVAttrChange* gOpen = nullptr;

}  // namespace

PVAttrChange* pvCurrentAttrChange() { return gOpen; }

PVAttrChangeScope::PVAttrChangeScope(PVAttrChange change) : change_(std::move(change)), previous_(gOpen) {
  gOpen = &change_;
}

PVAttrChangeScope::~PVAttrChangeScope() { gOpen = previous_; }

bool pvSetAttrValueAfterChange(const std::u16string& value) {
  if (!gOpen || !gOpen->insideBeforeEvent) return false;
  gOpen->valueAfter = value;
  gOpen->changedByMacro = true;
  return true;
}

bool pvCancelAttrChange() {
  if (!gOpen || !gOpen->insideBeforeEvent) return false;
  gOpen->cancelled = true;
  return true;
}
