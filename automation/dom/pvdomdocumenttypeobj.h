#pragma once

#include "automation/dom/pvautomationbase.h"
#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

class PVDocType;
class PVDocument;

// The DOMDocumentType object of a document: questions about its document
// type (element types, attributes, content, parents and children) and the
// additions of element types and attributes, read from the document type
// found anew at every call. Without one (no document, the plain-text view,
// no document type) the questions answer empty values and the additions do
// nothing.
class PVDOMDocumentTypeObj final : public PVAutomationObject<PVDOMDocumentTypeObj>, public PVAutomationBase {
public:
  static constexpr IID kInterface = IID_DOMDocumentType;
  static std::span<const PVMember<PVDOMDocumentTypeObj>> Members();

  HRESULT QueryInterface(REFIID riid, void** object) override { return PVDispatchObject::QueryInterface(riid, object); }
  ULONG AddRef() override { return PVDispatchObject::AddRef(); }
  ULONG Release() override { return PVDispatchObject::Release(); }
  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;

  LONG GetNodeType() const override { return 10; }
  HRESULT GetNodeName(BSTR* out) override;
  HRESULT GetParentNode(IDispatch** out) override;
  HRESULT GetFirstChild(IDispatch** out) override;
  HRESULT GetLastChild(IDispatch** out) override;
  HRESULT GetNextSibling(IDispatch** out) override;
  HRESULT GetPreviousSibling(IDispatch** out) override;
  HRESULT CloneNode(bool deep, IDispatch** out) override;

  // The document the object works on, and its document type; null when
  // there is none to ask.
  PVDocument* WorkingDocument() const;
  PVDocType* WorkingDocType() const;
  // A change of the document type reaches the document's validator.
  void Publish();
  // From here on the object works on the document being opened (see
  // PVNewDocumentTypeScope).
  void SetNewDocumentTypeMode() { newDocumentType_ = true; }

protected:
  void* QueryOtherInterface(REFIID riid) override;
  HRESULT MissingMember(ITypeInfo& type, DISPID id, WORD) override;

private:
  bool newDocumentType_ = false;
};

// While it lives, the document that an open operation builds is the one the
// objects of NewDocumentType work on (the DTD-opened notifications, which
// run On_DTD_Open_Complete, run inside it); at its end the document's
// validator is attached to the document type, the additions included.
class PVNewDocumentTypeScope {
public:
  explicit PVNewDocumentTypeScope(PVDocument* document);
  ~PVNewDocumentTypeScope();
  PVNewDocumentTypeScope(const PVNewDocumentTypeScope&) = delete;
  PVNewDocumentTypeScope& operator=(const PVNewDocumentTypeScope&) = delete;

private:
  PVDocument* document_;
  PVDocument* previous_;
};

// A document type object of the document being opened.
HRESULT pvGiveNewDocumentType(IDispatch** out);

// Hands out the document type object of the document object.
HRESULT pvGiveDocumentType(PVAutomationBase& document, IDispatch** out);
