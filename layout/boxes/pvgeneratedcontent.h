#pragma once

#include <memory>
#include <string>

class PVCounterStore;
class PVDocType;
class PVGeneratedBox;
class PVNode;
class PVStyle;
class PVStyleEngine;

// Whether the element's pseudo-element (1 ::before, 2 ::after) may show
// anything: a rule of the engine styles it, or the element holds an object
// record for that side. Without either no pseudo style need be made.
bool pvMayGenerateContent(const PVStyleEngine& engine, const PVNode* element, PVDocType* docType, int pseudo);

// The ::before or ::after box of an element (kind 13) from its pseudo
// style: strings, attribute values, counters and the side's object; null
// when there is no pseudo style, nothing to show, or it came out empty.
// Counter boxes get their values from the store when one is given.
std::unique_ptr<PVGeneratedBox> pvMakeGeneratedContent(std::shared_ptr<const PVStyle> pseudoStyle, PVNode* element,
                                                       bool before, PVCounterStore* store, bool withObjects);
// A generated box holding one text.
std::unique_ptr<PVGeneratedBox> pvMakeTextContent(PVNode* element, std::u16string text, bool before);
