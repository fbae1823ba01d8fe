/*
 * Unless overridden, a table element is visited as an attribute element, then through
 * VisitElement.
 */
#include "model/pvnodefilter.h"

#include "model/pvattrelement.h"
#include "model/pvtableelement.h"

int PVNodeFilter::VisitAttrElement(PVAttrElement* node) { return VisitElement(node); }
int PVNodeFilter::VisitTableElement(PVTableElement* node) { return VisitAttrElement(node); }
