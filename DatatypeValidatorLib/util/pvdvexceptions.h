#pragma once

#include "DatatypeValidatorLib/util/pvdvstring.h"

#include <xercesc/util/XMLException.hpp>

#include <cstddef>

// The library's exceptions. Each is made with new and thrown by pointer; the
// catcher deletes it. The utility layer's part is left empty: the text a
// catcher shows is the library's own string.
class PVDvExceptionBase : public xercesc::XMLException {
public:
  // Every one of the library's exceptions is an illegal argument to its
  // caller's request.
  const XMLCh* getType() const override;

  // Made before anything else of the utility layer may have set it up.
  static void* operator new(std::size_t size);
  static void operator delete(void* block);

protected:
  PVDvExceptionBase();
};

class DatatypeException : public PVDvExceptionBase {
public:
  explicit DatatypeException(const PVDvString& message) : message_(message) {}
  const PVDvStringRef& GetMessage() const { return message_; }

private:
  PVDvStringRef message_;
};

class InvalidDatatypeValueException : public DatatypeException {
public:
  using DatatypeException::DatatypeException;
};

// A value that could not be checked (a pattern match the engine gave up on):
// neither valid nor invalid.
class ValueNotCheckedException : public DatatypeException {
public:
  using DatatypeException::DatatypeException;
};

class InvalidDatatypeFacetException : public DatatypeException {
public:
  using DatatypeException::DatatypeException;
};

class UnknownFacetException : public DatatypeException {
public:
  using DatatypeException::DatatypeException;
};

// A text that does not have its value kind's lexical form.
class FormatException : public PVDvExceptionBase {
public:
  FormatException(const PVDvString& value, const PVDvString& label) : value_(value), label_(label) {}
  const PVDvStringRef& GetValue() const { return value_; }
  const PVDvStringRef& GetLabel() const { return label_; }

private:
  PVDvStringRef value_;
  PVDvStringRef label_;
};

// A facet that the type does not take.
class InvalidFacetException : public PVDvExceptionBase {
public:
  InvalidFacetException(const PVDvString& typeName, const PVDvString& facetName)
      : typeName_(typeName), facetName_(facetName) {}
  const PVDvStringRef& GetTypeName() const { return typeName_; }
  const PVDvStringRef& GetFacetName() const { return facetName_; }

private:
  PVDvStringRef typeName_;
  PVDvStringRef facetName_;
};

// A facet value that is not of the facet's lexical form.
class IllegalFacetValueException : public PVDvExceptionBase {
public:
  IllegalFacetValueException(const PVDvString& facetName, const PVDvString& value)
      : facetName_(facetName), value_(value) {}
  const PVDvStringRef& GetFacetName() const { return facetName_; }
  const PVDvStringRef& GetValue() const { return value_; }

private:
  PVDvStringRef facetName_;
  PVDvStringRef value_;
};
