#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The catalog of message texts by number, read from messages.txt: one
// "number TAB text" a line, UTF-8, with \n, \t and \\ standing for a line end,
// a tab and a backslash. Lines that are empty or begin with "#" are skipped.

// Reads the catalog from a file, replacing the one in force. False when the
// file cannot be read or a line is malformed; the catalog in force then stays.
bool pvLoadResourceCatalog(const std::string& path, std::string* error = nullptr);

// Reads the installed catalog (share/quenta beside the program) or, when the
// program runs from its build, the source tree's. False when neither is there.
bool pvLoadDefaultResourceCatalog();

// The text of a number; none when the catalog has no such number. The first
// look-up reads the default catalog when none was loaded.
std::optional<std::u16string_view> pvResourceString(std::uint16_t number);
