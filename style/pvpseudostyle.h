#pragma once

class PVDocType;
class PVNode;
class PVStyleEngine;

// Whether any rule of the engine's sets matches the element's
// pseudo-element (1 :before, 2 :after). Without one its computed style is
// empty, so a layout makes none: most elements have no generated content.
bool pvHasPseudoStyle(const PVStyleEngine& engine, const PVNode* element, PVDocType* docType, int pseudo);
