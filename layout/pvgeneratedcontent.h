#pragma once

#include <memory>
#include <string>

class PVCounterStore;
class PVGeneratedBox;
class PVNode;
class PVStyle;

// The ::before or ::after box of an element (kind 13) from its pseudo
// style: strings, attribute values, counters and the side's object; null
// when there is no pseudo style, nothing to show, or it came out empty.
// Counter boxes get their values from the store when one is given.
std::unique_ptr<PVGeneratedBox> pvMakeGeneratedContent(std::unique_ptr<PVStyle> pseudoStyle, PVNode* element,
                                                       bool before, PVCounterStore* store, bool withObjects);
// A generated box holding one text.
std::unique_ptr<PVGeneratedBox> pvMakeTextContent(PVNode* element, std::u16string text, bool before);
