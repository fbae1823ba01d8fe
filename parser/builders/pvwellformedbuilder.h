#pragma once

#include "parser/builders/pvdocbuilder.h"

// A builder for documents whose document type takes in undeclared names: a
// document without DOCTYPE gets an empty compiled document type when its
// first element starts, and every element type and attribute met that the
// DTD does not declare is added to it (elements with ANY content,
// attributes as CDATA IMPLIED), so that well-formed documents keep their
// whole markup. Used by the command-line round trip.
class PVWellFormedDocBuilder : public PVDocBuilder {
public:
  bool HasDocumentType() override;
  ElementId UnknownElement(const PVWChar* name) override;
  AttrIndex FindUndeclaredAttribute(const PVWChar* name, ElementId element) override;

protected:
  // As the base builder's, with the well-formedness checks on.
  void InitParser() override;
};
