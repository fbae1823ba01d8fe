#include "panes/elementlist/pvnewelementname.h"

#include "panes/inspector/pvattrname.h"

// Element and attribute names follow the same production.
bool pvIsValidNewElementName(std::u16string_view name) { return pvIsDeclarableAttrName(name); }
