/*
 * The forwarding bodies need the complete node classes, since the header's forward declarations
 * allow no upcast.
 */
#include "model/nodes/pvnodefilter.h"

#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvtableelement.h"

int PVNodeFilter::VisitAttrElement(PVAttrElement* node) { return VisitElement(node); }
int PVNodeFilter::VisitTableElement(PVTableElement* node) { return VisitAttrElement(node); }
