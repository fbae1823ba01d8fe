#pragma once

#include <string>

// The folder that holds the running program, without a trailing "/"; empty when
// the system cannot tell.
std::string pvExecutableDir();
