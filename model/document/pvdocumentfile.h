#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <string>
#include <string_view>

class PVDocument;

// The name an XML declaration gives an output encoding code (1-6), or null.
const PVWChar* pvDeclaredEncodingName(PVInt32 code);

// Makes the document's output encoding the code, and its XML declaration name
// it when the declaration names an encoding or the code is not a subset of
// UTF-8.
void pvSetOutputEncoding(PVDocument& document, PVInt32 code);

// A document whose input named no encoding we know (SGML names none) is
// written as UTF-8: makes that its output encoding before its markup is
// written, so that the saved bytes and the markup shown agree.
void pvSettleOutputEncoding(PVDocument& document);

// Whether a document's bytes in an output encoding begin with a byte-order
// mark: in UTF-16 always, in UTF-8 when the document was read with one.
bool pvWritesByteOrderMark(const PVDocument& document, PVInt32 code);

// Writes the whole document as markup to a file, in its output encoding with
// the byte-order mark that encoding needs (UTF-16 always, UTF-8 when the
// document was read with one); a document without a known output encoding
// is written as UTF-8. The file is replaced whole or not at all: the
// bytes go to a temporary file in the same folder that is renamed over it.
// False with the errno in *error when the file cannot be written; failures of
// the writer propagate, and leave the file as it was too. The text goes to
// the file a block at a time as it is encoded. A formatter, when given,
// turns the writer's markup into the text written, handing it on in pieces
// (saving re-formats it so).
using PVMarkupSink = std::function<void(std::u16string_view)>;
using PVMarkupFormatter = std::function<void(std::u16string_view markup, const PVMarkupSink& sink)>;
bool pvWriteDocumentFile(PVDocument& document, const std::string& nativePath, int* error,
                         const PVMarkupFormatter& formatter = {});
// The same for content that is no document of its own (text, or more than
// one element, at its top): written as an external parsed entity, without
// the prolog.
bool pvWriteEntityFile(PVDocument& document, const std::string& nativePath, int* error);
// Whether the document's top level holds one element and, beside it, no
// text other than white space, no reference and no marked section.
bool pvHoldsOneElement(const PVDocument& document);
