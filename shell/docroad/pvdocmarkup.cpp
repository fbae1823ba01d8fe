#include "shell/docroad/pvdocmarkup.h"

#include "base/streams/pvmemstream.h"
#include "model/document/pvdocumentfile.h"
#include "model/writer/pvdocwriter.h"

std::u16string pvDocumentMarkup(PVDocument& document) {
  pvSettleOutputEncoding(document);
  PVMemStream text(4096);
  // Shown, not stored: every node as it stands, so that the author sees what
  // a save would refuse.
  PVDocWriter writer(document);
  writer.SetRefusesIllFormed(false);
  writer.WriteDocument(text, false, false);
  return std::u16string(text.GetText(), text.GetLength());
}
