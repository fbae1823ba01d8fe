#pragma once

class PVNode;

// Nothing but white space and processing instructions, down through every
// child: an instruction counts as empty, a node without text as blank.
bool pvHoldsOnlySpaceAndPIs(const PVNode* node);
