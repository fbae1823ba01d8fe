#pragma once

#include <filesystem>
#include <vector>

// The folders form files are opened from: the customization folders, then
// the forms folder (qft_path), as the settings now name them.
std::vector<std::filesystem::path> pvFormFileFolders();
// Gives the script library's forms those folders; the shell calls it at
// start and whenever the folders may have changed.
void pvGiveFormsTheirFolders();
