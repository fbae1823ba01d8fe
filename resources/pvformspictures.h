#pragma once

#include <string>
#include <string_view>

// The forms toolkit's pictures by number (PNG files named by the number in
// the forms folder of the installed data, or of the build when the program
// runs from it); empty when the number names none.
std::string pvFormsPicturePath(unsigned number);
// The picture of that name (its PNG file named by it); empty when none.
std::string pvFormsPicturePath(std::string_view name);
