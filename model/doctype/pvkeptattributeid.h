#pragma once

#include "base/core/pvtypes.h"
#include "model/doctype/pvdoctype.h"

// An attribute's id on one element type, kept between look-ups by name:
// asking the document type by name is a scan of its names. The kept id holds
// while the document type and the element type are the same and the element
// type's attributes start where they did (an attribute added to one type
// moves the ids of the types after it, and joins its own type after the
// others); a name not found is asked again once its type has more attributes.
// In line: the layout asks for every cell and every styled element.
class PVKeptAttributeId {
public:
  PVInt16 Find(PVDocType& docType, PVInt16 element, const PVWChar* name, bool matchCase) {
    const PVInt16 first = docType.FirstAttributeId(element);
    if (docType_ == &docType && element_ == element && first_ == first &&
        (id_ >= 0 || attributes_ == docType.GetAttributeCount(element)))
      return id_;
    docType_ = &docType;
    element_ = element;
    first_ = first;
    attributes_ = docType.GetAttributeCount(element);
    id_ = docType.AttributeIdByName(name, element, matchCase);
    return id_;
  }

private:
  const PVDocType* docType_ = nullptr;
  PVInt16 element_ = -1;
  PVInt16 first_ = -1;
  PVInt32 attributes_ = -1;
  PVInt16 id_ = -1;
};
