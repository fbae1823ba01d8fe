#pragma once

#include "forms/framework/objects/larkocx.h"
#include "platform/com/pvcomtypes.h"

#include <string>

// The generic component-control kind as far as the bound one builds on it:
// choosing the control when it is inserted. No such controls are installed
// on this platform: there is nothing to choose among.
class CGenericOcx : public CLarkOcx {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  // Lets the author choose the control when none is set; false when none was chosen.
  virtual bool ChooseControl();
  // Whether the object may be inserted.
  virtual bool CanCreate() { return ChooseControl(); }

  // The control the object stands for (all zero until one is chosen), the
  // base of its objects' names and the control's name as it was listed.
  CLSID m_clsid = GUID_NULL;
  std::string m_strNameStem;
  std::string m_strDisplayName;

protected:
  CGenericOcx() = default;
};
