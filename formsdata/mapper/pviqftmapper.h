#pragma once

#include "forms/runtime/pviqftform.h"

// The mapper that moves values between a form's data-bound items and the
// document nodes they name. Created in-process by class id from the
// QFMapper server.
inline constexpr CLSID CLSID_QFTMapper = pvGuid("9F92AA7F-6029-43F2-9A66-0932F321D70D");
inline constexpr GUID LIBID_QFMapperLib = pvGuid("43E293E4-3C8A-49F7-8403-6E03FEF43378");

// A dual interface: the member order after IDispatch's is the vtable order
// of the mapper's shared library, so it never changes. Every member answers
// S_OK; a transfer that did nothing shows only in its result.
class IQFTMapper : public IDispatch {
public:
  // One transfer: load 0 moves the document's values into the form, any
  // other value the form's into the document. `result` is 1 when the items
  // were processed, else 0.
  virtual HRESULT FormData(LONG load, IDispatch* form, IDispatch* node, INT* result) = 0;
  // The node's data go into the form's items.
  virtual HRESULT PutDocumentDataToForm(IQFTForm* form, IDispatch* node) = 0;
  // The form's items go into the node's data.
  virtual HRESULT PutFormDataToDocument(IQFTForm* form, IDispatch* node) = 0;

protected:
  ~IQFTMapper() = default;
};

inline constexpr IID IID_IQFTMapper = pvGuid("10AE7D9F-5E7B-4FC1-B2F3-8E3192309ABF");
