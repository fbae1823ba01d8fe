#pragma once

#include <cstdlib>
#include <ctime>

// Listings give local times; the tests read them in UTC, as the listing
// server writes them.
inline void useUtcTimeZone() {
  setenv("TZ", "UTC", 1);
  tzset();
}
