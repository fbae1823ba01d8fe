#include "tools/qntool/dispatch_member.h"

#include "platform/text/pvutf.h"

HRESULT qnInvokeMember(IDispatch& object, const std::string& member, std::vector<VARIANT>& args, bool put,
                       VARIANT* result, EXCEPINFO* exception) {
  std::u16string name = pvFromUtf8(member);
  LPOLESTR names = name.data();
  DISPID id = 0;
  const HRESULT hr = object.GetIDsOfNames(IID_NULL, &names, 1, 0, &id);
  if (FAILED(hr)) return hr;
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{args.data(), put ? &named : nullptr, UINT(args.size()), put ? 1u : 0u};
  const WORD flags = put ? WORD(DISPATCH_PROPERTYPUT) : WORD(DISPATCH_METHOD | DISPATCH_PROPERTYGET);
  return object.Invoke(id, IID_NULL, 0, flags, &params, result, exception, nullptr);
}
