#pragma once

#include "platform/com/pvdispatch.h"

#include <string>
#include <string_view>
#include <vector>

class CLarkOb;
class CLarkObArray;

// The form objects bound to the document by their binding paths (the
// XPath and XmlNodeRules properties, read through property items) as the
// form control asks of a running form's objects, in list order.

// The object's XPath property; empty when it has none.
std::u16string qfObjectXPath(CLarkOb& object);

// CheckAllNodesExist: whether every object with a binding path reaches an
// element from `parent` taken as a DOM node (each object's OnQftGetXPath
// handler, if any, runs first; empty paths are skipped, attributes are
// not looked at).
bool qfAllBoundNodesExist(const CLarkObArray& objects, IDispatch* parent);

// SetFocusByXPath's look-up: the first object whose XPath is not empty and
// equals the path exactly; null when none does.
CLarkOb* qfObjectWithXPath(const CLarkObArray& objects, std::u16string_view path);

// The controls collection: the objects with an OnQftGetXPath handler or a
// non-empty XPath, in ascending order of their XmlNodeRules' low 12 bits
// (0 for an object without the property); objects of equal keys keep
// their list order.
std::vector<CLarkOb*> qfMappedObjects(const CLarkObArray& objects);
