#pragma once

#include "forms/framework/larkpropitems.h"

class ILarkView;

// The variables a property item offers for a binding: "(None)" first, then
// the data server's global variables by their names and the form's local
// variables as their names in angle brackets with the relative ids
// 0xFF00 + index; only types in the mask (type codes ORed), and for a
// control that writes only variables the GUI may set.
void LarkFillVariableChoices(CPropCombo& item, const ILarkView* view, int typeMask, bool writes);

// A variable number of an object, chosen among the view's variables.
class CPropRtDb : public CPropCombo {
public:
  CPropRtDb(PVInt32* member, PVUInt32 id, const ILarkView* view, int typeMask, bool writes = true)
      : CPropCombo(id, member, kLarkDropList, 0) {
    if (view) LarkFillVariableChoices(*this, view, typeMask, writes);
  }
};
