#pragma once

#include "script/cmdtarget/slcmdtarget.h"

// An automation object holding one long value, its Value (the default
// member). The drag-over events hand the drop effect to scripts in one
// ("Effect As Object"): it takes the caller's effect, which reads 0 while
// the script runs, and gives its value back when the caller detaches it;
// a script that keeps the object afterwards changes only the object.
class CLongObject : public CSLCmdTarget {
public:
  static constexpr DISPID kDispidValue = 0;

  // Attached to the caller's effect (null: none), whose value it takes.
  explicit CLongObject(LONG* effect);
  ~CLongObject() override;

  LONG GetValue() const { return m_nValue; }
  void SetValue(LONG value) { m_nValue = value; }
  // The value goes back into the caller's effect, once.
  void Detach();

protected:
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  LONG* m_pEffect;
  LONG m_nValue;
};
