#pragma once

#include <string>
#include <string_view>

// The name offered for a new style sheet of a document: "Untitled.css",
// else "Untitled1.css", "Untitled2.css" ... , the first that no readable
// file in the document's folder has. A document without a folder looks in
// none and gets "Untitled.css".
std::u16string pvNewStyleSheetName(std::u16string_view documentFolder);
