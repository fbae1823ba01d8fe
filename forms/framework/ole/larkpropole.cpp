#include "forms/framework/ole/larkpropole.h"

#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

CPropOle::CPropOle(std::unique_ptr<CLarkOleItem>* item, PVUInt32 propId)
    : CPropOb(propId, kLarkEditButton, kLarkPropOle), m_pItem(item) {}

std::string CPropOle::GetValueText() const { return pvToUtf8(pvResourceString(PVUInt16(kValueTextId)).value_or(u"")); }
