#pragma once

#include "engine/html/pvhtmldocbuilder.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/builders/pvwellformedbuilder.h"

#include <string>
#include <string_view>

class PVOpenQuestions;

// What every builder of an open on the document-type road does: a DTD or
// schema that cannot be found is put to the author. Browsing gives the file
// to read; stopping ends the parse with code 201 (the stop option's checkbox
// kept as the request flag); editing as well-formed ends it with code 203,
// the open retrying in well-formed mode with a DTD of its own (the one
// browsed for, when the checkbox asked for browsing).
template <class Base>
class PVOpenBuilder : public Base {
public:
  static constexpr PVInt32 kRetryWellFormed = 203;
  static constexpr PVInt32 kStopped = 201;
  static constexpr PVInt32 kResolveFailed = 204;

  PVWChar* ResolveExternalEntity(PVEntityDef* record, bool* found) override;

  // The stop option's checkbox, when the author stopped the parse.
  bool GetRequestFlag() const { return requestFlag_; }
  // The author chose to edit the document as well-formed.
  bool ChoseWellFormed() const { return choseWellFormed_; }
  // The DTD browsed for with the well-formed choice; empty when none.
  const std::u16string& GetChosenDtd() const { return chosenDtd_; }

protected:
  template <class... BaseArgs>
  PVOpenBuilder(PVOpenQuestions& questions, std::u16string documentName, BaseArgs... baseArgs)
      : Base(baseArgs...), questions_(questions), documentName_(std::move(documentName)) {}

  PVOpenQuestions& questions_;

private:
  // The file of a missing DTD or schema, as the author's answer decides.
  PVWChar* AskForMissingDocType(PVEntityDef& record);

  std::u16string documentName_;
  bool requestFlag_ = false;
  bool choseWellFormed_ = false;
  std::u16string chosenDtd_;
};

// The builder of documents the editor opens on the document-type road. The
// first undeclared element shows the generation notice, whose third answer
// stops the parse with code 203 so that the open retries in well-formed mode.
class PVOpenDocBuilder final : public PVOpenBuilder<PVDocTypeBuilder> {
public:
  PVOpenDocBuilder(PVOpenQuestions& questions, std::u16string documentName);

  ElementId UnknownElement(const PVWChar* name) override;

private:
  bool noticeShown_ = false;
};

// The builder of HTML pages an open reads: repaired while they are read, an
// undeclared name judged as the HTML builder does.
class PVOpenHtmlBuilder final : public PVOpenBuilder<PVHtmlDocBuilder> {
public:
  PVOpenHtmlBuilder(PVOpenQuestions& questions, std::u16string documentName);
};

// Whether the open reads the file as an HTML page: an ".htm" or ".html"
// file whose text is not XML. The name alone tells most files apart, before
// any of their text is read.
bool pvNamesHtmlPage(std::u16string_view path);
bool pvReadsAsHtmlPage(std::u16string_view path, std::u16string_view startOfText);

// The builder of the well-formed road of an open: a DTD that cannot be found
// is replaced by the document's well-formed DTD (pvEnsureWellFormedDtd), so
// that the declaration stays while no question is asked.
class PVWellFormedOpenBuilder : public PVWellFormedDocBuilder {
public:
  PVWellFormedOpenBuilder(std::u16string documentPath, std::u16string preferredDtd);

  PVWChar* ResolveExternalEntity(PVEntityDef* record, bool* found) override;

private:
  std::u16string documentPath_;
  std::u16string preferredDtd_;
};

// The DTD of a document edited as well-formed: the file its "qn-well_formed"
// instruction names when that is a regular file, else the sibling ".dtd",
// made holding only the generated-file marker when absent (a file of the
// user's is never overwritten). The instruction is added when missing and
// given the DTD as its "path" when it has none. A preferred DTD (one the
// author chose) takes the sibling's place. Gives the DTD's path.
std::u16string pvSetUpWellFormedDtd(PVDocument& document, std::u16string_view documentPath,
                                    std::u16string_view preferredDtd = {});
// The preferred DTD when given, else the sibling ".dtd", made holding only
// the generated-file marker when absent.
std::u16string pvEnsureWellFormedDtd(std::u16string_view documentPath, std::u16string_view preferredDtd);

// The instruction's "path" resolved against the document's folder, when it
// names a regular file; empty otherwise.
std::u16string pvWellFormedDtdOf(const PVDocument& document, std::u16string_view documentPath);
// The sibling ".dtd" of a document path: its extension replaced, or appended.
std::u16string pvSiblingDtdPath(std::u16string_view documentPath);
