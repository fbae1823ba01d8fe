#pragma once

#include <string>

class PVNode;

// The label of a character reference: "#name" when it carries a name, else
// "#x" and its code point in four or more upper-case hexadecimal digits.
std::u16string pvCharRefLabel(const PVNode* node);
