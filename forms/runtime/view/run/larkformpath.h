#pragma once

#include <filesystem>
#include <string>

// Where a form named by a script is found: its file name part (after the
// last '/', '\' or ':') in the form folder, under its own case first, else
// the one entry of the folder whose name matches without regard to case;
// never the process's current folder. Empty when there is none.
std::filesystem::path LarkFindFormFile(const std::string& path, const std::filesystem::path& formFolder);
