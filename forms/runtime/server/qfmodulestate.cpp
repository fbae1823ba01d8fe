/*
 * Holds the server's lock count and checks that the class registry can be reached before a class
 * is served.
 */
#include "forms/runtime/server/qfmodulestate.h"

#include "platform/com/pvclassobjects.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

namespace {

constexpr unsigned kCannotAttach = 63310;

}  // namespace

std::atomic<long>& qfModuleLocks() {
  // Made on first use, because class objects at namespace scope in another file already ask for it
  // while they are being constructed.
  static std::atomic<long> locks{1};
  return locks;
}

HRESULT qfAttachModule() {
  if (pvClassRegistry()) return S_OK;
  pvUserInterface().ShowMessageBox(pvMessageString(kCannotAttach), u"", pvmb::kOk | pvmb::kIconStop);
  return E_UNEXPECTED;
}
