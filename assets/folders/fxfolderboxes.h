#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The warning boxes of the asset folder commands: a numbered text (with
// the argument as %1) under a numbered title, or under the asset manager's
// own title ("<product> Assets").
void FXFolderWarning(std::uint16_t text, std::uint16_t title, std::u16string_view argument = {});
void FXAssetsWarning(std::uint16_t text, std::u16string_view argument = {});
// The application's box of the program's name.
void FXApplicationWarning(std::uint16_t text, std::u16string_view argument = {});
