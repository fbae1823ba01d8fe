#pragma once

#include <filesystem>
#include <vector>

// Form files are code (they create objects and run scripts): they are
// opened only from these folders (the customization folders and the forms
// folder, as the program sets them; none at start). One list per process:
// the component servers the program loads see the folders it set.
void pvSetFormFileFolders(std::vector<std::filesystem::path> folders);
// Whether the file lies inside one of the folders, links and ".." resolved.
bool pvIsFormFileAllowed(const std::filesystem::path& path);
