/*
 * Writes a document's markup to a file in its output encoding and keeps the encoding named in the
 * XML declaration in step with that code. Both write functions go through writeFile, which settles
 * the encoding, opens the stream, writes any byte-order mark, runs the writer and commits last.
 * The entity form differs only in leaving out the prolog and taking no formatter.
 */
#include "model/document/pvdocumentfile.h"

#include "base/streams/pvencodedfilestream.h"
#include "base/streams/pvmemstream.h"
#include "base/encoding/pvtextencoder.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvdocwriter.h"
#include "model/writer/pvmarkupoutput.h"

const PVWChar* pvDeclaredEncodingName(PVInt32 code) {
  switch (code) {
    case PVTextEncoder::kUsAscii: return u"US-ASCII";
    case PVTextEncoder::kIso8859_1:
    case PVTextEncoder::kEightBit: return u"ISO-8859-1";
    case PVTextEncoder::kUtf8: return u"UTF-8";
    case PVTextEncoder::kUtf16LE:
    case PVTextEncoder::kUtf16BE: return u"UTF-16";
    default: return nullptr;
  }
}

void pvSetOutputEncoding(PVDocument& document, PVInt32 code) {
  const PVInt32 before = document.GetOutputEncoding();
  document.SetOutputEncoding(code);
  const PVWChar* name = pvDeclaredEncodingName(code);
  PVPrologItems& prolog = document.GetPrologItems();
  const PVInt32 decl = prolog.FindNextPI(u"xml", -1);
  // The code is stored by now, so these exits leave only the declaration as it was: nothing
  // changed, the code has no name, or there is no declaration.
  if (code == before || !name || decl < 0) return;
  std::size_t start, length;
  const bool named = prolog.GetPseudoAttribute(decl, u"encoding", &start, &length);
  // A declaration that names no encoding already means UTF-8, which covers US-ASCII. Going from
  // UTF-8 to ISO-8859-1 adds the name; going back rewrites it to UTF-8 and does not remove it.
  if (named || (code != PVTextEncoder::kUtf8 && code != PVTextEncoder::kUsAscii))
    prolog.SetPseudoAttribute(decl, u"encoding", name);
}

void pvSettleOutputEncoding(PVDocument& document) {
  if (!pvDeclaredEncodingName(document.GetOutputEncoding())) pvSetOutputEncoding(document, PVTextEncoder::kUtf8);
}

bool pvWritesByteOrderMark(const PVDocument& document, PVInt32 code) {
  return code == PVTextEncoder::kUtf16LE || code == PVTextEncoder::kUtf16BE ||
         (code == PVTextEncoder::kUtf8 && document.HasByteOrderMark());
}

namespace {

bool writeFile(PVDocument& document, const std::string& nativePath, int* error, bool entity,
               const PVMarkupFormatter& formatter) {
  // Must come before the code is read and the writer runs, since it can change both the code and
  // the declaration that gets written.
  pvSettleOutputEncoding(document);
  const PVInt32 code = document.GetOutputEncoding();
  PVEncodedFileStream file(nativePath, code);
  if (!file.IsOpen()) {
    if (error) *error = file.Error();
    return false;
  }
  if (pvWritesByteOrderMark(document, code)) file.WriteBOM();
  PVDocWriter writer(document);
  if (entity) writer.SetOptions(PVMarkupOutput::kNoProlog);
  if (formatter) {
    // The formatter reads the whole markup.
    PVMemStream text;
    writer.WriteDocument(text, false, true);
    formatter(std::u16string_view(text.GetText(), text.GetLength()),
              [&file](std::u16string_view piece) { file.WriteArray(piece.data(), piece.size()); });
  } else {
    writer.WriteDocument(file, false, true);
  }
  // Reached only when the writer and formatter return normally; an exception from either passes
  // the commit by.
  const bool done = file.Commit();
  if (!done && error) *error = file.Error();
  return done;
}

bool isWhiteSpace(PVWChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

}  // namespace

bool pvWriteDocumentFile(PVDocument& document, const std::string& nativePath, int* error,
                         const PVMarkupFormatter& formatter) {
  return writeFile(document, nativePath, error, false, formatter);
}

bool pvWriteEntityFile(PVDocument& document, const std::string& nativePath, int* error) {
  return writeFile(document, nativePath, error, true, {});
}

bool pvHoldsOneElement(const PVDocument& document) {
  const PVDocRoot* root = document.GetRoot();
  int elements = 0;
  for (const PVNode* child = root->GetFirstChild(); child; child = child->GetNext()) {
    if (child->IsElement()) ++elements;
    else if (child->GetKind() != kKindComment && child->GetKind() != kKindPI) return false;
  }
  const PVWChar* text = root->GetText();
  // Zero units are the places children take in the text, so a line feed, one element and a line
  // feed pass, while a single letter beside the element fails.
  for (PVUInt32 i = 0; i < root->GetLength(); ++i)
    if (text[i] != 0 && !isWhiteSpace(text[i])) return false;
  return elements == 1;
}
