#pragma once

#include <string>

class PVDocument;
class PVNode;
class PVStyleEngine;
struct PVUnitDevice;

// The computed styles of a document as text, for the style driver and the
// tests' expected tables: every element in document order (and each other
// node that a rule styles) as its node path, then one line per property
// set, "  N name: value", absolute lengths also in device pixels at the
// device's resolution; :before and :after styles follow as
// "  :before N name: value".
std::string pvDumpComputedStyles(const PVDocument& document, const PVStyleEngine& engine,
                                 const PVUnitDevice* device);
// The node's path: element names with their position among same-named
// siblings ("/article/sect1[2]/para[1]"), "#comment", "#pi" and
// "#marked-section" for other nodes.
std::string pvStyleNodePath(const PVNode* node, const PVDocument& document);
