#pragma once

#include <string>
#include <string_view>
#include <vector>

// The entries of a folder by name, in the order the file system lists them:
// its subfolders (through links), or everything that is no folder.
enum class FXEntryKind { kFolders, kFiles };
std::vector<std::u16string> FXListFolderEntries(std::u16string_view folder, FXEntryKind kind);
