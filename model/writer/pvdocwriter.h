#pragma once

#include "model/nodes/pvnodevisitor.h"
#include "model/writer/pvwellformedcheck.h"

#include <memory>
#include <utility>
#include <vector>

class PVStream;

// Writes a whole document, or the content of a span, as markup text to a
// stream: it walks the tree in document order and hands every node and text
// run to a PVMarkupOutput. It adds the choices that belong to a whole write:
// the prolog and DOCTYPE, element types whose tags are left out, fragments
// and raw characters.
//
// It refuses what markup cannot carry as it stands (pvwellformedcheck.h):
// the write then fails with a PVWriteFailure, before the caller has anything
// to store. A display of the markup may ask for every node as it stands.
//
// A wide-text stream receives the characters as they are (the caller encodes
// them later); a byte stream receives them in the document's output encoding,
// without a byte-order mark (the caller's choice).
class PVDocWriter : public PVNodeVisitor {
public:
  // The walk mode of the writer: no trimming of edge line feeds.
  static constexpr PVInt32 kWriterWalkMode = 3;

  explicit PVDocWriter(PVDocument& document);
  ~PVDocWriter() override;

  // The process-wide values of export_doc_type_dec (default on) and
  // export_sgml_dec (default off), set by the program from its configuration.
  static void SetExportSettings(bool docTypeDecl, bool sgmlDecl);

  PVUInt16 GetOptions() const { return options_; }
  void SetOptions(PVUInt16 options) { options_ = options; }
  // Off: nodes that markup cannot carry are written as they stand, for a
  // display of the markup that no parser reads (on by default).
  void SetRefusesIllFormed(bool refuses) { refusesIllFormed_ = refuses; }
  // Element-type ids ended by -1 whose tags are left out; not owned; null for none.
  void SetFilter(const PVInt16* filter) { filter_ = filter; }

  void WriteDocument(PVStream& stream, bool raw, bool withMarks);
  void WriteSpan(PVStream& stream, const PVSpan& span, bool raw, bool withMarks);
  void Write(PVStream& stream, const PVSpan& span, bool raw, bool withMarks);

  void VisitElement(PVNode* node) override;
  void VisitEntityRef(PVNode* node) override;
  void VisitCharRef(PVNode* node) override;
  void VisitComment(PVNode* node) override;
  void VisitPI(PVNode* node) override;
  void VisitMarkedSection(PVNode* node) override;
  void VisitText(PVNode* node, PVUInt32 start, PVUInt32 count) override;
  void VisitChar(PVNode* node, PVUInt32 position) override;
  void VisitElementContentText(PVNode* node, PVUInt32 start, PVUInt32 count) override;
  // Revision marks as change-mark instructions (pvdocwritermarks.cpp).
  void VisitInsertion(PVRevisionMark* mark, PVUInt32 runEnd) override;
  void VisitDeletion(PVRevisionMark* mark) override;
  void WriteDeletionMark(PVRevisionMark* mark, PVInt32 position);

protected:
  virtual std::unique_ptr<PVMarkupOutput> CreateOutput(PVNode* container);

private:
  void WriteNode(PVNode* node);
  void WriteInsertedRange(PVRevisionMark* insertion);
  bool PassesFilter(const PVNode* node) const;
  // Whether the node stands at the document level that the whole write of an
  // XML document checks.
  bool AtCheckedDocumentLevel(const PVNode* node) const;
  void WriteRun(PVNode* node, PVUInt32 start, PVUInt32 count);

  PVDocument& doc_;
  PVUInt16 options_ = 0;
  const PVInt16* filter_ = nullptr;
  bool withMarks_ = false;
  bool raw_ = false;
  bool fragment_ = false;
  bool refusesIllFormed_ = true;
  // The write of a whole XML document with its prolog: what stands beside
  // the root element is checked.
  bool checksDocumentLevel_ = false;
  PVDocumentLevelCheck documentLevel_;
  PVNode* firstElement_ = nullptr;  // the first element written (fragments)
  // Marks met inside a CDATA section with their character positions there,
  // written after the section's end (pvdocwritermarks.cpp).
  std::vector<std::pair<PVRevisionMark*, PVInt32>> deferred_;
  void FlushDeferredMarks();
};
