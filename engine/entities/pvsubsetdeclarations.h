#pragma once

#include <string>
#include <string_view>

// The internal subset of a document as read is kept and written back as it
// stands; a declaration made, changed or deleted afterwards is edited into
// that text so that the saved subset holds exactly the declarations in force.

// The subset with the general entity declaration of the name replaced by
// the declaration (in its place, or appended when there was none); an empty
// declaration removes the old one. Comments, processing instructions and
// literals are skipped while looking for it.
std::u16string pvReplaceEntityDeclaration(std::u16string_view subset, std::u16string_view name,
                                          std::u16string_view declaration);
