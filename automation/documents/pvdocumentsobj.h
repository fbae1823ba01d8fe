#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

class PVDocEditor;
class PVDocLink;
class PVDocSite;

// The Documents collection: the open documents as scripts count, pick, open,
// make, save and close them. It keeps nothing of its own: every member asks
// the application through the engine's host, and opening and making go the
// road of the File commands. The documents it hands out are their Document
// objects, the same object on every road to one document.
class PVDocumentsObj final : public PVAutomationObject<PVDocumentsObj> {
public:
  static constexpr IID kInterface = IID_Documents;
  static std::span<const PVMember<PVDocumentsObj>> Members();

  // The Document object of an open document asked for _Document (bound to
  // the document again); null for none.
  static HRESULT Wrap(PVDocSite* site, IDispatch** out);
};

// The link of the editor's document, asked of the application; null when
// the application knows no document of that editor.
PVDocLink* pvDocLinkOfEditor(const PVDocEditor* editor);
