#pragma once

#include "DatatypeValidatorLib/util/pvdvstring.h"

// Splits a text at runs of XML white space. The caller takes tokens while
// Position() is not negative: an empty text gives one empty token, and a
// text that ends in white space gives a last, empty token.
class PVDvStringTokenizer {
public:
  explicit PVDvStringTokenizer(const PVDvString& text) : text_(text) {}

  void Reset() { position_ = 0; }
  PVDvStringRef NextToken();
  int Position() const { return position_; }

private:
  PVDvStringRef text_;
  PVDvStringRef token_;
  int position_ = 0;
};
