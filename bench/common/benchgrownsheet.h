#pragma once

#include <string>

class PVDocType;

// The shipped sheet with rules in element contexts of the document type
// appended up to the count of rules.
std::string benchGrownSheet(const std::string& shipped, const PVDocType& doctype, int rules);
