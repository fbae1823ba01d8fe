#pragma once

#include "platform/com/pvtypeinfo.h"

#include <functional>

// Walks the members of an interface and then those of its bases, nearest
// first, until visit answers true. A description given to visit stays
// owned by its library (valid while the library is held); owner is the
// type information that declares it.
void pvVisitMembers(ITypeInfo& type, const std::function<bool(ITypeInfo& owner, const FUNCDESC& func)>& visit);

// The description of a member of the interface or of a base; null when
// there is none.
const FUNCDESC* pvFindMember(ITypeInfo& type, MEMBERID id, INVOKEKIND kind);
