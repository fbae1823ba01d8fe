#pragma once

#include <string>

// The user's login name, asked of the system once per process (at most 257
// characters); empty when the system does not know it.
const std::u16string& pvLoginName();
