/*
 * Serializes the scratch document through a memory stream and returns a copy of the text. The
 * scratch document keeps the output encoding set here, and null stream text becomes an empty
 * string.
 */
#include "engine/tables/pvtablemarkup.h"

#include "base/streams/pvmemstream.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvdocwriter.h"
#include "model/writer/pvmarkupoutput.h"

std::u16string pvScratchTableMarkup(PVDocument& scratch, const PVDocument& document) {
  scratch.SetOutputEncoding(document.GetOutputEncoding());
  PVDocWriter writer(scratch);
  writer.SetOptions(PVMarkupOutput::kNoProlog);
  PVMemStream out;
  writer.WriteDocument(out, false, false);
  return out.GetText() ? std::u16string(out.GetText()) : std::u16string();
}
