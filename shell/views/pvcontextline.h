#pragma once

#include <string>

class PVDocType;
class PVNode;

// What the context line shows at the caret: the names of the elements that
// enclose the node, outermost first, joined by " > ".
std::u16string pvElementChainText(const PVNode* node, const PVDocType* docType);
