#pragma once

#include <string>
#include <vector>

// A text dump of the document type in force: one line per element (content
// kind, omission flags, exceptions and its automaton in a canonical form),
// per attribute (declared value, group, default), per notation and per
// entity. Lines name elements, never ids, and come sorted, so the dump of
// tables compiled from a DTD equals the dump of the same tables read back
// from their rules file. UTF-8, without line ends.
std::vector<std::string> pvDumpRuleTables();
