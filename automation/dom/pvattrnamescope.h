#pragma once

class PVDocType;
class PVNode;
class PVQName;

// An attribute name as the element's namespace scope completes it: a
// prefixed name without namespace gets the namespace its prefix is bound
// to, and a namespace with a bare local name (the NS members) gets the
// prefix bound to that namespace, so that a DTD's qualified attribute names
// ("xml:lang", "xlink:href") answer by namespace too. The bindings are the
// element's and its ancestors' namespace declarations, whether the markup
// or the document type (a declared "xmlns:" attribute's value or default)
// gives them. A name the scope cannot complete comes back as it was.
// Nothing is declared.
PVQName pvAttributeNameInScope(const PVNode& element, const PVQName& name, PVDocType* doctype);
