#pragma once

#include "forms/framework/controlkinds/larkgenericocx.h"

// The component-control kind of data-bound forms: inserted only when the
// chosen control can really be made.
class QFOcx : public CGenericOcx {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt16 kMsgNotSupported = 63110;

  // The control is chosen, made and let go again; when it cannot be made
  // the author is told and the insertion refused.
  bool CanCreate() override;

protected:
  QFOcx() = default;
};
