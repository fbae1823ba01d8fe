#pragma once

#include <string>
#include <utility>
#include <vector>

class CLarkOb;

// The stored fields of a kind's record by their names, in record order,
// each with its value as text; a password's text shows as bullets.
using LarkKindFieldList = std::vector<std::pair<std::string, std::string>>;
LarkKindFieldList LarkKindFields(const CLarkOb& object);
