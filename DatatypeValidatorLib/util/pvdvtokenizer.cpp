/*
 * Cuts one token per call from a kept copy of the text, with the position carrying over between
 * calls.
 */
#include "DatatypeValidatorLib/util/pvdvtokenizer.h"

PVDvStringRef PVDvStringTokenizer::NextToken() {
  int start = position_;
  while (start < text_.Length() && PVDvIsXmlSpace(text_.CharAt(start))) ++start;
  int i = start;
  while (i < text_.Length() && !PVDvIsXmlSpace(text_.CharAt(i))) ++i;
  // On "a b" the first call gives "a" and stops at 1, on the space; the second skips it, gives "b"
  // and sets -1.
  if (i < text_.Length()) {
    token_ = text_.Substring(start, i);
    position_ = i;
  } else {
    token_ = text_.Substring(start, text_.Length());
    position_ = -1;
  }
  return token_;
}
