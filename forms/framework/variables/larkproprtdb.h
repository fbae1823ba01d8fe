#pragma once

#include "forms/framework/larkpropitems.h"

class ILarkView;

// A variable number of an object, chosen among the view's variables:
// "(None)" first (its value 26625, which a value of 0 becomes), then the
// data server's variables by their names and the form's local variables
// as their names in angle brackets with the relative ids 0xFF00 + index.
// The filter's low 16 bits are type bits of which one must be present, its
// high 16 bits type bits none of which may be (0: every type); a control
// that writes is offered only variables the GUI may set.
class CPropRtDb : public CPropCombo {
public:
  CPropRtDb(PVInt32* member, PVUInt32 id, const ILarkView* view, PVUInt32 filter, bool writableOnly = true);
  // Adds the choices; their number.
  int FillChoices();

  const ILarkView* m_pView;  // not owned
  PVUInt32 m_nFilter;
  bool m_bWritableOnly;
};

// The type passes the filter of CPropRtDb.
bool LarkPassesTypeFilter(int type, PVUInt32 filter);
