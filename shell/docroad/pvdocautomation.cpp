#include "shell/docroad/pvdocautomation.h"

#include "automation/dom/pvdocumentobj.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocumenteditor.h"

#include <new>

PVDocAutomation::PVDocAutomation(PVDoc& document) : document_(document) {
  object_ = new (std::nothrow) PVDocumentObj(this);
  if (!object_) return;
  object_->AddRef();
  document_.GetEventSinks().Connect(this);
}

PVDocAutomation::~PVDocAutomation() {
  if (!object_) return;
  document_.GetEventSinks().Disconnect(this);
  PVDocumentObj* object = object_;
  object->SetDetached(true);
  object->Disconnect();
  object_ = nullptr;
  object->Release();
}

PVDocEditor* PVDocAutomation::GetDocEditor() const { return document_.GetEditor(); }

void PVDocAutomation::OnDocumentEvent(PVDocEventId id) {
  if (object_) object_->FireEvent(DISPID(id));
}
