/*
 * Hands out the two shared float markers, each built on its first request, and finds layout
 * objects through node properties.
 */
#include "layout/boxes/pvlayoutobject.h"

#include "model/nodes/pvnode.h"

PVFloatPlaceMarker& PVFloatPlaceMarker::Left() {
  static PVFloatPlaceMarker marker(true);
  return marker;
}

PVFloatPlaceMarker& PVFloatPlaceMarker::Right() {
  static PVFloatPlaceMarker marker(false);
  return marker;
}

PVLayoutObject* pvLayoutObjectOf(const PVNode* node, const PVWChar* propertyName) {
  auto* info = static_cast<PVFormatInfo*>(node->GetPropertyData(propertyName));
  // A missing property and a record of another kind both come out of this cast as null.
  return dynamic_cast<PVLayoutObject*>(info);
}
