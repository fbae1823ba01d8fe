#pragma once

#include "script/cmdtarget/slcmdtarget.h"

#include <initializer_list>
#include <span>
#include <vector>

// A kind's dispatch map: its base's members, then its own.
inline std::vector<SLDispatchMember> LarkJoinDispatch(std::span<const SLDispatchMember> base,
                                                      std::initializer_list<SLDispatchMember> own) {
  std::vector<SLDispatchMember> table(base.begin(), base.end());
  table.insert(table.end(), own);
  return table;
}
