/*
 * Walks an interface's functions, then those of its first implemented type and so on up, and
 * builds the member lookup on that walk.
 */
#include "platform/com/pvtypemembers.h"

void pvVisitMembers(ITypeInfo& type, const std::function<bool(ITypeInfo& owner, const FUNCDESC& func)>& visit) {
  PVComPtr<ITypeInfo> info = PVComPtr<ITypeInfo>::Share(&type);
  while (info) {
    TYPEATTR* attr = nullptr;
    if (FAILED(info->GetTypeAttr(&attr))) return;
    const WORD count = attr->cFuncs;
    const WORD bases = attr->cImplTypes;
    info->ReleaseTypeAttr(attr);
    for (UINT i = 0; i < count; ++i) {
      FUNCDESC* func = nullptr;
      // A function that cannot be read is skipped, but an unreadable base ends the walk.
      if (FAILED(info->GetFuncDesc(i, &func))) continue;
      const bool done = visit(*info.Get(), *func);
      info->ReleaseFuncDesc(func);
      if (done) return;
    }
    HREFTYPE base = 0;
    PVComPtr<ITypeInfo> next;
    if (bases == 0 || FAILED(info->GetRefTypeOfImplType(0, &base)) || FAILED(info->GetRefTypeInfo(base, next.Put())))
      return;
    info = next;
  }
}

const FUNCDESC* pvFindMember(ITypeInfo& type, MEMBERID id, INVOKEKIND kind) {
  const FUNCDESC* found = nullptr;
  pvVisitMembers(type, [&](ITypeInfo&, const FUNCDESC& func) {
    // The id alone is not enough: a property's get and put share one memid and differ in invkind.
    if (func.memid == id && func.invkind == kind) found = &func;
    return found != nullptr;
  });
  return found;
}
