#pragma once

#include <string>

class PVDocument;

// A table built in a scratch document as the plain-text view inserts it:
// the scratch document's content as markup, without a prolog, written for
// the output encoding of the document it goes into (characters that
// encoding holds stay characters).
std::u16string pvScratchTableMarkup(PVDocument& scratch, const PVDocument& document);
