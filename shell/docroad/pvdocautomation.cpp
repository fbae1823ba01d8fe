/*
 * Connects a shell document to its scripting object in both directions. Calls from the object are
 * passed on to the document, its editor or the view host, and the document's life events come back
 * through OnDocumentEvent and are fired on the object. The constructor and destructor frame this:
 * the sink is connected only when the object could be made, and is disconnected before the object
 * is let go.
 */
#include "shell/docroad/pvdocautomation.h"

#include "automation/dom/pvdocumentobj.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "engine/settings/pvcustomization.h"
#include "engine/viewmodes/pvviewtypes.h"
#include "model/document/pvdocument.h"
#include "shell/views/pvviewhost.h"

#include <new>

namespace {

// The window that shows the document: the view host installed as its
// editor's view-mode site.
PVViewHost* viewHostOf(const PVDoc& document) {
  PVDocEditor* editor = document.GetEditor();
  // The cast gives null when the site is missing or is not a view host; the callers below then
  // answer 0 or false, or do nothing.
  return editor ? dynamic_cast<PVViewHost*>(pvViewModeSiteOf(*editor)) : nullptr;
}

}  // namespace

PVDocAutomation::PVDocAutomation(PVDoc& document) : document_(document) {
  object_ = new (std::nothrow) PVDocumentObj(this);
  // Without an object the sink stays unconnected, and the destructor makes the same test to skip
  // its work.
  if (!object_) return;
  object_->AddRef();
  document_.GetEventSinks().Connect(this);
}

PVDocAutomation::~PVDocAutomation() {
  if (!object_) return;
  // Events stop first, so none is fired on an object being taken down. The member is cleared
  // before the reference is dropped, so GetDocumentObject no longer hands the object out while
  // Release runs.
  document_.GetEventSinks().Disconnect(this);
  PVDocumentObj* object = object_;
  object->SetDetached(true);
  object->Disconnect();
  object_ = nullptr;
  object->Release();
}

PVDocEditor* PVDocAutomation::GetDocEditor() const { return document_.GetEditor(); }

PVCustomization* PVDocAutomation::GetPackage() const {
  PVDocEditor* editor = document_.GetEditor();
  PVDocument* document = editor ? editor->GetDocument() : nullptr;
  // Null when there is no editor, no document, or when the resources are not a customization.
  return document ? dynamic_cast<PVCustomization*>(document->GetDocTypeResources().get()) : nullptr;
}

std::u16string PVDocAutomation::GetPath() const { return document_.GetPathName(); }
std::u16string PVDocAutomation::GetTitle() const { return document_.GetTitle(); }
void PVDocAutomation::SetTitle(std::u16string_view title) { document_.SetTitle(title); }
bool PVDocAutomation::Save() { return document_.DoFileSave(); }

bool PVDocAutomation::SaveAs(const std::u16string* path, bool addToRecent) {
  // A null path becomes an absent one, which stays distinct from an empty string.
  return document_.DoSave(path ? std::optional<std::u16string>(*path) : std::nullopt, true, addToRecent);
}

bool PVDocAutomation::SaveModified() { return document_.SaveModified(); }
void PVDocAutomation::Close() { document_.OnCloseDocument(); }
void PVDocAutomation::Activate() { document_.Activate(); }

int PVDocAutomation::GetPreviousViewType() const {
  const PVViewHost* host = viewHostOf(document_);
  return host ? host->GetPreviousViewType() : 0;
}

bool PVDocAutomation::IsStructureViewVisible() const {
  const PVViewHost* host = viewHostOf(document_);
  return host && host->IsStructurePaneShown();
}

void PVDocAutomation::SetStructureViewVisible(bool shown) {
  if (PVViewHost* host = viewHostOf(document_)) shown ? host->ShowPane(kViewStructure) : host->HidePane(kViewStructure);
}

void PVDocAutomation::OnDocumentEvent(PVDocEventId id) {
  // The enum value serves directly as the dispatch id, so kOpen is fired as 2.
  if (object_) object_->FireEvent(DISPID(id));
}
