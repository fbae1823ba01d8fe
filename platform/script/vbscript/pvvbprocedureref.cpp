#include "platform/script/vbscript/pvvbprocedureref.h"

#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbfailure.h"
#include "platform/script/vbscript/pvvbinterpreter.h"

PVVbProcedureRef::PVVbProcedureRef(std::weak_ptr<PVVbInterpreter*> interpreter, std::u16string name)
    : PVVbLibraryObject({}), interpreter_(std::move(interpreter)), name_(std::move(name)) {}

PVVbVariant PVVbProcedureRef::Run(DISPID member, const Call& call) {
  if (member != DISPID_VALUE || call.IsPut()) pvVbFail(pvvberr::kMemberNotSupported);
  const std::shared_ptr<PVVbInterpreter*> interpreter = interpreter_.lock();
  if (!interpreter) pvVbFail(pvvberr::kInvalidProcedureCall);
  return (*interpreter)->CallProcedure(name_, call.arguments);
}
