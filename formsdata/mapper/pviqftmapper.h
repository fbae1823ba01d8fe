#pragma once

#include "forms/runtime/pviqftform.h"

// The mapper that moves values between a form's fields and the XML nodes
// they are bound to. Created in-process by class id; its class is not
// registered until the forms toolkit is installed.
inline constexpr CLSID CLSID_QFTMapper = pvGuid("9F92AA7F-6029-43F2-9A66-0932F321D70D");

// A dual interface: the member order after IDispatch's is the vtable order
// of the mapper's shared library, so it never changes. A negative result is
// a failure.
class IQFTMapper : public IDispatch {
public:
  virtual HRESULT FormData(VARIANT_BOOL load, IQFTForm* form, IDispatch* node, LONG* result) = 0;
  // The node's data go into the form's fields.
  virtual HRESULT PutDocumentDataToForm(IQFTForm* form, IDispatch* node) = 0;
  // The form's fields go into the node's data.
  virtual HRESULT PutFormDataToDocument(IQFTForm* form, IDispatch* node) = 0;

protected:
  ~IQFTMapper() = default;
};

inline constexpr IID IID_IQFTMapper = pvGuid("10AE7D9F-5E7B-4FC1-B2F3-8E3192309ABF");
