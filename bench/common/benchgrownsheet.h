#pragma once

#include <string>

class BenchBook;
class PVDocType;

// The shipped sheet with rules in element contexts of the document type
// appended up to the count of rules.
std::string benchGrownSheet(const std::string& shipped, const PVDocType& doctype, int rules);
// The shipped DocBook sheet grown so, written as grown.css beside the book; its path.
std::u16string benchWriteGrownSheet(const BenchBook& book, const PVDocType& doctype, int rules);
