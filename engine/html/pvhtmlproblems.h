#pragma once

#include <string>
#include <string_view>
#include <vector>

// The explanation shown when an HTML page nests a table or a form in a way
// the import cannot repair, one line a string: the tag (its element name,
// and whether it is an end tag) that was found where it cannot stand.
std::vector<std::u16string> pvTableProblemLines(std::u16string_view element, bool endTag);
std::vector<std::u16string> pvFormProblemLines(std::u16string_view element, bool endTag);
