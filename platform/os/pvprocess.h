#pragma once

#include <string>
#include <string_view>

// The full path of the running program; empty when the system cannot tell.
std::string pvExecutablePath();
// The folder that holds the running program, without a trailing "/"; empty when
// the system cannot tell.
std::string pvExecutableDir();
// Where a module the program opens at run time is installed: lib/quenta
// beside the program's bin folder.
std::string pvInstalledModulePath(std::string_view file);
