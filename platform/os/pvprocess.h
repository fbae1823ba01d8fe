#pragma once

#include <string>

// The full path of the running program; empty when the system cannot tell.
std::string pvExecutablePath();
// The folder that holds the running program, without a trailing "/"; empty when
// the system cannot tell.
std::string pvExecutableDir();
