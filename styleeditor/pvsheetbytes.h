#pragma once

#include <optional>
#include <string>

// A sheet file's bytes as they stand, to be put back after an edit that is
// taken back: none when the file cannot be read.
std::optional<std::string> pvReadSheetBytes(const std::string& path);
// Replaces the file with the bytes whole, or leaves it as it was; false then.
bool pvWriteSheetBytes(const std::string& path, const std::string& bytes);
