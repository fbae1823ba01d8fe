#pragma once

#include "platform/script/vbscript/pvvblibraryobject.h"

#include <memory>
#include <string>

class PVVbInterpreter;

// What GetRef answers: an object whose default member calls a global Sub or
// Function by its name with the call's arguments (an event handler a form
// or page keeps). Once its interpreter is gone a call is error 5.
class PVVbProcedureRef final : public PVVbLibraryObject {
public:
  PVVbProcedureRef(std::weak_ptr<PVVbInterpreter*> interpreter, std::u16string name);
  std::u16string_view TypeName() const override { return u"Object"; }

protected:
  PVVbVariant Run(DISPID member, const Call& call) override;

private:
  ~PVVbProcedureRef() override = default;

  std::weak_ptr<PVVbInterpreter*> interpreter_;
  std::u16string name_;
};
