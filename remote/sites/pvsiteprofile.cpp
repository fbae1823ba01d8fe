#include "remote/sites/pvsiteprofile.h"

namespace {
PVAppProfile* siteProfile = nullptr;
}

void pvSetSiteProfile(PVAppProfile* profile) { siteProfile = profile; }
PVAppProfile* pvSiteProfile() { return siteProfile; }
