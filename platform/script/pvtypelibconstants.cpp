/*
 * Walks a type library's enumerations and passes each constant's name and value to a callback,
 * skipping entries that can't be read.
 */
#include "platform/script/pvtypelibconstants.h"

#include "platform/com/pvbstr.h"

void pvForEachTypeLibConstant(ITypeLib& library, const std::function<void(std::u16string_view, const VARIANT&)>& use) {
  for (UINT t = 0; t < library.GetTypeInfoCount(); ++t) {
    TYPEKIND kind = TKIND_MAX;
    PVComPtr<ITypeInfo> type;
    if (FAILED(library.GetTypeInfoType(t, &kind)) || kind != TKIND_ENUM || FAILED(library.GetTypeInfo(t, type.Put())))
      continue;
    TYPEATTR* attr = nullptr;
    if (FAILED(type->GetTypeAttr(&attr))) continue;
    const WORD count = attr->cVars;
    // The count is copied out first, because attr is gone after this release.
    type->ReleaseTypeAttr(attr);
    for (UINT v = 0; v < count; ++v) {
      VARDESC* var = nullptr;
      if (FAILED(type->GetVarDesc(v, &var))) continue;
      BSTR name = nullptr;
      // Name and value are released right after the callback, so it must copy what it keeps.
      if (var->varkind == VAR_CONST && var->lpvarValue &&
          SUCCEEDED(type->GetDocumentation(var->memid, &name, nullptr, nullptr, nullptr)))
        use(pvBstrView(name), *var->lpvarValue);
      SysFreeString(name);
      type->ReleaseVarDesc(var);
    }
  }
}
