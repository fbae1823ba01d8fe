#pragma once

#include "parser/pvdoctypebuilder.h"

#include <string>

class PVOpenQuestions;

// The builder of documents the editor opens on the document-type road. The
// first undeclared element shows the generation notice, whose third answer
// stops the parse with code 203 so that the open retries in well-formed mode.
class PVOpenDocBuilder : public PVDocTypeBuilder {
public:
  static constexpr PVInt32 kRetryWellFormed = 203;
  static constexpr PVInt32 kStopped = 201;

  explicit PVOpenDocBuilder(PVOpenQuestions& questions);

  ElementId UnknownElement(const PVWChar* name) override;

private:
  PVOpenQuestions& questions_;
  bool noticeShown_ = false;
};

// The DTD of a document edited as well-formed: the file its "qn-well_formed"
// instruction names when that is a regular file, else the sibling ".dtd",
// made holding only the generated-file marker when absent (a file of the
// user's is never overwritten). The instruction is added when missing and
// given the DTD as its "path" when it has none. Gives the DTD's path.
std::u16string pvSetUpWellFormedDtd(PVDocument& document, std::u16string_view documentPath);

// The instruction's "path" resolved against the document's folder, when it
// names a regular file; empty otherwise.
std::u16string pvWellFormedDtdOf(const PVDocument& document, std::u16string_view documentPath);
// The sibling ".dtd" of a document path: its extension replaced, or appended.
std::u16string pvSiblingDtdPath(std::u16string_view documentPath);
