#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

// The start-up ActiveDocument: an object of its own that stands for the
// document active at each call. Its calls go to that document's Document
// object, or, with no active document, to a Document object without a
// document, which answers as such an object does. So FullName follows the
// active window, while a document's own object stays with its document.
class PVActiveDocumentObj final : public PVAutomationObject<PVActiveDocumentObj> {
public:
  static constexpr IID kInterface = IID__Document;
  static std::span<const PVMember<PVActiveDocumentObj>> Members() { return {}; }

  PVActiveDocumentObj();

  HRESULT Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

protected:
  // The edit group of the document active now.
  void* QueryOtherInterface(REFIID riid) override;

private:
  IDispatch* Target() const;

  PVComPtr<IDispatch> none_;  // a Document object without a document
};
