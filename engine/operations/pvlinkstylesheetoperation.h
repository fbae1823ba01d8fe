#pragma once

#include "model/editing/pvinsertoperation.h"

#include <string>

class PVDocEditor;
class PVDocument;
class PVElement;
class PVNode;

// The head element of an HTML-like document (the root "html" element's
// child "head", in any letter case); null for other documents.
PVNode* pvDocumentHead(PVDocument& document);

// Links a style sheet to an HTML-like document (command 20424 with the
// sheet's address): a link element with rel "stylesheet", type "text/css"
// and the address as href goes last into the document's head. Undo takes it
// out again; each lays the document out again with the sheets then linked.
// A document without a head, or whose rules allow no link
// there, is refused.
class PVLinkStyleSheetOperation : public PVInsertOperation {
public:
  static constexpr PVInt32 kCommandId = 20424;

  explicit PVLinkStyleSheetOperation(PVDocEditor* editor);

  void TakeArguments(PVCommand& command) override;
  void BuildFragment() override;
  PVInt32 Perform() override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  void DrawWithTheLinkedSheets();

  PVDocEditor* editor_;  // not owned
  std::u16string href_;
  PVInt16 elementId_ = -1;
};
