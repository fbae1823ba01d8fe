/*
 * Answers to its own version string and turns its one operation into an editor command for the
 * dispatch function.
 */
#include "platform/modules/pvcallbacksupport.h"

#include "platform/modules/pvcomponentmodule.h"

int PVCallbackSupport::QueryInterface(const char* version, PVComponentInterface** out) {
  if (!out) return kPVComponentMissingObject;
  *out = nullptr;
  if (!pvSameVersionString(version, kVersion)) return kPVComponentUnknownVersion;
  // The caller receives a reference of its own and must give it back.
  AddRef();
  *out = this;
  return kPVComponentOk;
}

int PVCallbackSupport::Invoke(int operation, void*) {
  if (operation != kUpdateControls) return kPVComponentUnknownVersion;
  // Without a dispatch function the operation still reports success.
  if (dispatch_) dispatch_(kUpdateControlsCommand, std::u16string());
  return kPVComponentOk;
}
