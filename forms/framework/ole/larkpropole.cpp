/*
 * Makes the embedded object's row an edit-button row of its own kind with fixed text.
 */
#include "forms/framework/ole/larkpropole.h"

#include "forms/framework/larkstrings.h"

CPropOle::CPropOle(std::unique_ptr<CLarkOleItem>* item, PVUInt32 propId)
    : CPropOb(propId, kLarkEditButton, kLarkPropOle), m_pItem(item) {}

std::string CPropOle::GetValueText() const { return LarkString(kValueTextId); }
