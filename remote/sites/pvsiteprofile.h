#pragma once

class PVAppProfile;

// The application profile that the site data is read from and written to,
// given by the program at start-up (not owned); without one the site data
// reads empty and is not stored.
void pvSetSiteProfile(PVAppProfile* profile);
PVAppProfile* pvSiteProfile();
