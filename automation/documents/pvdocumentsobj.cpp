/*
 * Answers the Documents collection's calls through a table of free functions that ask the engine's
 * host anew on each call and keep no state. Those that yield a document end in giveDocument, which
 * turns a document site into its Document object through Wrap. A missing host is no error: lookups
 * give a null document, the count is 0, and saving and closing do nothing. Opening with a view
 * type changes a shared setting for the length of the call, so the override must outlive the open
 * itself.
 */
#include "automation/documents/pvdocumentsobj.h"

#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvhostrequests.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/com/pvbstr.h"

#include <string>

namespace {

using Member = PVMember<PVDocumentsObj>;

PVEngineHost* host() { return gEngine ? gEngine->GetHost() : nullptr; }

// The view in which documents open, set from a view type for the length of
// one call and restored on every way out of it.
class ViewForOpenOverride {
public:
  // The setting is saved before the switch changes it. View type 2 stores 0, for example, while an
  // unlisted type such as 5 leaves the user's setting in force.
  explicit ViewForOpenOverride(LONG viewType) : saved_(pvSettings().view_for_open) {
    switch (viewType) {
      case 0: pvSettings().view_for_open = 2; break;  // normal
      case 1: pvSettings().view_for_open = 1; break;  // tags on
      case 2: pvSettings().view_for_open = 0; break;  // plain text
      default: break;                                 // browse, unspecified
    }
  }
  ViewForOpenOverride(const ViewForOpenOverride&) = delete;
  ViewForOpenOverride& operator=(const ViewForOpenOverride&) = delete;
  ~ViewForOpenOverride() { pvSettings().view_for_open = saved_; }

private:
  // The setting as it stood at construction, put back by the destructor even when the switch
  // changed nothing.
  int saved_;
};

std::u16string textOf(BSTR text) { return std::u16string(pvBstrView(text)); }

// Wrap's result and pointer go on together, so a null site reaches the caller as a successful null
// document.
HRESULT giveDocument(PVInvokeArgs& args, PVDocSite* site) {
  IDispatch* out = nullptr;
  const HRESULT hr = PVDocumentsObj::Wrap(site, &out);
  return args.GiveDispatch(hr, out);
}

HRESULT item(PVDocumentsObj&, PVInvokeArgs& args) {
  PVEngineHost* application = host();
  VARIANT& index = args[0];
  // A string is taken as a path and never as a number: "2" looks for a document of that path. A
  // null BSTR counts as the empty path.
  if (index.vt == VT_BSTR) {
    const std::u16string path = index.bstrVal ? textOf(index.bstrVal) : std::u16string();
    return giveDocument(args, application ? application->GetDocInterfaceOfPath(path) : nullptr);
  }
  // The conversion is done in place, so the caller's argument itself becomes a VT_I4; a double 2.0
  // becomes 2. Only a value that cannot be converted is an invalid argument; the number then goes
  // to the host unchecked.
  if (index.vt != VT_I4 && FAILED(VariantChangeType(&index, &index, 0, VT_I4))) return E_INVALIDARG;
  return giveDocument(args, application ? application->GetNthDocInterface(index.lVal) : nullptr);
}

HRESULT count(PVDocumentsObj&, PVInvokeArgs& args) {
  PVEngineHost* application = host();
  return args.GiveLong(S_OK, application ? application->GetDocumentCount() : 0);
}

HRESULT open(PVDocumentsObj&, PVInvokeArgs& args) {
  PVEngineHost* application = host();
  if (!application) return giveDocument(args, nullptr);
  const std::u16string path = textOf(args.String(0));
  // A document already open is brought to the front and handed out, so the view type has no effect
  // on it and no second open is tried.
  if (PVDocSite* open = application->GetDocInterfaceOfPath(path)) {
    open->Activate();
    return giveDocument(args, open);
  }
  // This has to be a named local: a temporary would restore the setting before OpenDocumentFile
  // reads it.
  const ViewForOpenOverride view(args.Long(1));
  PVOpenRequest request;
  PVDocSite* made = application->OpenDocumentFile(path, &request);
  return giveDocument(args, made);
}

HRESULT add(PVDocumentsObj&, PVInvokeArgs& args) {
  PVEngineHost* application = host();
  if (!application) return giveDocument(args, nullptr);
  PVOpenRequest request;
  // Only an exact VARIANT_FALSE asks for a new page; any other value, 1 as well as -1, leaves
  // newPage false.
  request.newPage = args.Bool(0) == VARIANT_FALSE;
  return giveDocument(args, application->NewDocument(&request));
}

HRESULT openTemplate(PVDocumentsObj&, PVInvokeArgs& args) {
  PVEngineHost* application = host();
  if (!application) return giveDocument(args, nullptr);
  PVOpenRequest request;
  request.fromTemplate = true;
  request.templatePath = textOf(args.String(0));
  return giveDocument(args, application->NewDocument(&request));
}

// Only true itself (-1) counts as true for the two flags.
HRESULT openString(PVDocumentsObj&, PVInvokeArgs& args) {
  PVEngineHost* application = host();
  if (!application) return giveDocument(args, nullptr);
  PVOpenRequest request;
  request.fromString = true;
  request.inputString = textOf(args.String(0));
  request.stringFileName = textOf(args.String(2));
  request.treatAsTemplate = args.Bool(3) == VARIANT_TRUE;
  request.editAsWellFormed = args.Bool(5) == VARIANT_TRUE;
  const ViewForOpenOverride view(args.Long(1));
  // A file name alone opens that file with the string in the request. With the template flag set,
  // or with no name, a new document is made instead, though the request still carries the name.
  const bool ownFile = !request.stringFileName.empty() && !request.treatAsTemplate;
  PVDocSite* made = ownFile ? application->OpenDocumentFile(request.stringFileName, &request)
                            : application->NewDocument(&request);
  return giveDocument(args, made);
}

HRESULT save(PVDocumentsObj&, PVInvokeArgs&) {
  if (PVEngineHost* application = host()) application->SaveAllDocuments();
  return S_OK;
}

HRESULT close(PVDocumentsObj&, PVInvokeArgs&) {
  if (PVEngineHost* application = host()) application->CloseAllDocuments();
  return S_OK;
}

// Id 0 is the default member in automation (DISPID_VALUE), so a script's Documents(x) reaches
// item. The ids are what callers bind to and must stay as they are.
constexpr Member kMembers[] = {
    {0, kGet, item},         {1, kGet, count},     {2, kMethod, open},         {3, kMethod, add},
    {4, kMethod, save},      {5, kMethod, close},  {6, kMethod, openTemplate}, {7, kMethod, openString},
};

}  // namespace

std::span<const PVMember<PVDocumentsObj>> PVDocumentsObj::Members() { return kMembers; }

// No site, no link or no Document object gives S_OK with a null out, so callers must test the
// pointer and not just the result. A non-null out carries a reference the caller releases.
HRESULT PVDocumentsObj::Wrap(PVDocSite* site, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVDocLink* link = site ? site->GetDocLink() : nullptr;
  PVDocumentObj* object = link ? link->GetDocumentObject() : nullptr;
  if (!object) return S_OK;
  object->SetDocument(link);
  return object->QueryInterface(IID__Document, reinterpret_cast<void**>(out));
}

// Each step passes null on, so a null editor, no host or an unknown editor all give null. The link
// comes back without any reference taken here.
PVDocLink* pvDocLinkOfEditor(const PVDocEditor* editor) {
  PVEngineHost* application = editor ? host() : nullptr;
  PVDocSite* site = application ? application->GetDocInterfaceOfEditor(editor) : nullptr;
  return site ? site->GetDocLink() : nullptr;
}
