#include "engine/host/pvhostvaluecheck.h"

#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvhostrequests.h"
#include "parser/builders/pvvalidationrun.h"

namespace {

PVInt32 askHost(PVValueCheck& check) {
  PVEngineHost* host = gEngine ? gEngine->GetHost() : nullptr;
  if (!host) return check.result;
  PVCheckRequest request;
  request.elementNumber = check.elementId;
  request.attributeNumber = check.attributeId;
  request.attributeName = check.attributeName;
  request.value = check.value;
  request.buffer = check.message;
  request.bufferSize = check.messageSize;
  request.defaultResult = check.result;
  request.document = check.document;
  request.element = check.element;
  return host->CheckValue(request);
}

}  // namespace

int PVEngineHost::CheckValue(PVCheckRequest& request) { return request.defaultResult; }

void pvInstallHostValueCheck() { pvSetValueCheckHook(askHost); }
