#pragma once

#include "forms/framework/bitmaps/larkextdib.h"
#include "forms/framework/larkpropitems.h"

// A picture, edited through the picture dialog: it shows its file's name
// (with the case it has: names differ by case here), "(Embedded)" for a
// pasted picture and "(None)" without one. As text it is reached only
// while it is linked to its file; text given makes it a linked picture.
class CPropBitmap : public CPropMember<CExtDib> {
public:
  CPropBitmap(PVUInt32 propId, CExtDib* member) : CPropMember(propId, member, kLarkEditButton, kLarkPropBitmap) {
    m_nTitleId = 26655;
  }
  bool GetString(std::string& out) const override;
  bool SetString(std::string_view text) override;
};
