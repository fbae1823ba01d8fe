/*
 * Holds one borrowed map pointer, so a map must outlive its registration.
 */
#include "base/urls/pvsiteurlmap.h"

namespace {

PVSiteUrlMap* gMap = nullptr;

}  // namespace

void pvSetSiteUrlMap(PVSiteUrlMap* map) { gMap = map; }
PVSiteUrlMap* pvSiteUrlMap() { return gMap; }
