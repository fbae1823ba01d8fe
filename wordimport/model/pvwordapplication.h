#pragma once

#include "wordimport/model/pvwordcomobject.h"
#include "wordimport/model/pvworddocumentdata.h"

#include <memory>
#include <vector>

// The documents one application holds open, in the order they were opened.
struct PVWordSession {
  std::vector<PVWordDocumentRef> documents;
};
using PVWordSessionRef = std::shared_ptr<PVWordSession>;

// The word processor's Application object: a new one holds no document.
// A new reference the caller owns; null when memory runs out.
IDispatch* pvCreateWordApplication();

class PVWdApplication final : public PVWordComObject<PVWdApplication> {
public:
  static constexpr const IID& kInterface = IID_PVWdApplication;
  static std::span<const PVMember<PVWdApplication>> Members();
  PVWdApplication() : session_(std::make_shared<PVWordSession>()) {}

private:
  PVWordSessionRef session_;
};

class PVWdDocuments final : public PVWordComObject<PVWdDocuments> {
public:
  static constexpr const IID& kInterface = IID_PVWdDocuments;
  static std::span<const PVMember<PVWdDocuments>> Members();
  explicit PVWdDocuments(PVWordSessionRef session) : session_(std::move(session)) {}

private:
  HRESULT Open(PVInvokeArgs& args);
  HRESULT Item(PVInvokeArgs& args);
  PVWordSessionRef session_;
};

class PVWdDocument final : public PVWordComObject<PVWdDocument> {
public:
  static constexpr const IID& kInterface = IID_PVWdDocument;
  static std::span<const PVMember<PVWdDocument>> Members();
  PVWdDocument(PVWordDocumentRef document, PVWordSessionRef session)
      : document_(std::move(document)), session_(std::move(session)) {}

private:
  HRESULT Range(PVInvokeArgs& args);
  HRESULT Close();
  PVWordDocumentRef document_;
  PVWordSessionRef session_;
};

// A document's window; it is its own active pane.
class PVWdWindow final : public PVWordComObject<PVWdWindow> {
public:
  static constexpr const IID& kInterface = IID_PVWdWindow;
  static std::span<const PVMember<PVWdWindow>> Members();
  explicit PVWdWindow(PVWordDocumentRef document) : document_(std::move(document)) {}

private:
  PVWordDocumentRef document_;
};

class PVWdView final : public PVWordComObject<PVWdView> {
public:
  static constexpr const IID& kInterface = IID_PVWdView;
  static std::span<const PVMember<PVWdView>> Members();
  explicit PVWdView(PVWordDocumentRef document) : document_(std::move(document)) {}

private:
  PVWordDocumentRef document_;
};

class PVWdSubdocuments final : public PVWordComObject<PVWdSubdocuments> {
public:
  static constexpr const IID& kInterface = IID_PVWdSubdocuments;
  static std::span<const PVMember<PVWdSubdocuments>> Members();
  explicit PVWdSubdocuments(PVWordDocumentRef document) : document_(std::move(document)) {}

private:
  PVWordDocumentRef document_;
};

// The document layer's Application class, created by the import driver as
// it would create the word processor's own.
inline constexpr CLSID CLSID_PVWordApplication = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B002");
inline constexpr const char16_t* kPVWordApplicationProgId = u"QnWdExc.WordApplication";
