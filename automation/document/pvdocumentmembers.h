#pragma once

#include "automation/pvautomationobject.h"

#include <span>

class PVDocumentObj;

// The member tables of the Document object beyond the shared DOMNode ones:
// its file, view, setting and history members (pvdocumentmembers.cpp) and
// its node factories and queries with its own DOMNode answers
// (pvdocumentfactories.cpp).
std::span<const PVMember<PVDocumentObj>> pvDocumentFileMembers();
std::span<const PVMember<PVDocumentObj>> pvDocumentNodeMembers();
// The entity declarations (pvdocumententities.cpp).
std::span<const PVMember<PVDocumentObj>> pvDocumentEntityMembers();
// The node change states and the CustomProperties collection
// (pvdocumentchangestates.cpp).
std::span<const PVMember<PVDocumentObj>> pvDocumentChangeStateMembers();
