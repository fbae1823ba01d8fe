// Markup in and out of the editor's document: the markup of a span, copies
// of spans and documents, and text read as a fragment document for pastes,
// tables and the other commands that insert markup.
#include "engine/editor/pvdoceditor.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvmemstream.h"
#include "engine/tables/pvtablepaste.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvdocwriter.h"
#include "model/nodes/pventityrefnode.h"
#include "model/document/pventitytable.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/document/pvspan.h"

#include <new>

namespace {

PVDocEditor::FragmentParser gFragmentParser = nullptr;

std::unique_ptr<PVDocument> newDocumentLike(const PVDocument* document) {
  PVDocument* made = document && document->GetRules() ? new (std::nothrow) PVDocument(document->GetRules())
                                                      : new (std::nothrow) PVDocument();
  pvCheckAlloc(made);
  // Written in the document's encoding, its characters stay as they are.
  if (document) made->SetOutputEncoding(document->GetOutputEncoding());
  return std::unique_ptr<PVDocument>(made);
}

// Each entity the copy refers to is declared in the copy as in the source,
// and its references take the copy's id: sourceIdOf gives the source's id
// of a reference's entity, or kNoId for one the copy keeps as it is.
template <class SourceIdOf>
void declareUsedEntities(PVDocument& copy, const PVDocument& source, SourceIdOf sourceIdOf) {
  PVEntityTable& own = copy.GetEntityTable();
  const PVEntityTable& theirs = source.GetEntityTable();
  PVNode* root = copy.GetRoot();
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
    if (n->GetKind() != kKindEntityRef) continue;
    auto* reference = static_cast<PVEntityRefNode*>(n);
    const PVUInt16 sourceId = sourceIdOf(own, theirs, reference->GetEntityId());
    if (sourceId == PVNameTable::kNoId || !theirs.IsValidId(sourceId)) continue;
    bool added = false;
    const PVUInt16 imported = own.ImportEntity(theirs, sourceId, &added);
    if (imported != PVNameTable::kNoId) reference->SetEntityId(imported);
  }
}

// A copy read from the source's markup knows its entities' names, some
// undeclared: those are found in the source by name.
void importUsedEntities(PVDocument& copy, const PVDocument& source) {
  declareUsedEntities(copy, source, [](const PVEntityTable& own, const PVEntityTable& theirs, PVUInt16 id) {
    const PVWChar* name = own.IsValidId(id) && own.IsUndeclared(id) ? own.NameOf(id) : nullptr;
    return name ? theirs.Lookup(name) : PVNameTable::kNoId;
  });
}

// A copy of a span starts with an empty entity table while its references
// keep the source's ids.
void declareCopiedEntities(PVDocument& copy, const PVDocument& source) {
  declareUsedEntities(copy, source, [](const PVEntityTable&, const PVEntityTable&, PVUInt16 id) { return id; });
}

}  // namespace

void PVDocEditor::SetFragmentParser(FragmentParser parser) { gFragmentParser = parser; }
PVDocEditor::FragmentParser PVDocEditor::GetFragmentParser() { return gFragmentParser; }

std::u16string PVDocEditor::GetRangeMarkup(const PVSpan& span) const {
  PVDocument* document = GetDocument();
  if (!document) return {};
  PVDocWriter writer(*document);
  writer.SetOptions(PVMarkupOutput::kNoProlog);
  PVMemStream out;
  writer.WriteSpan(out, span, false, false);
  return out.GetText();
}

std::unique_ptr<PVDocument> PVDocEditor::CopySpanToNewDocument(const PVSpan& span) const {
  std::unique_ptr<PVDocument> copy = pvCopySpanToNewDocument(span);
  if (const PVDocument* document = GetDocument()) {
    copy->SetOutputEncoding(document->GetOutputEncoding());
    declareCopiedEntities(*copy, *document);
  }
  return copy;
}

std::optional<std::u16string> PVDocEditor::PreparePasteText(std::u16string_view text) const {
  PVDocType* doctype = GetDocType();
  if (!doctype) return std::nullopt;
  return pvTabTextToTable(*doctype, text);
}

bool PVDocEditor::ParseTextInto(PVDocument& document, std::u16string_view text, const PVSpan* position) {
  if (!gFragmentParser) return false;
  PVNode* context = position ? position->GetContainer() : nullptr;
  PVDocument* source = GetDocument();
  const std::u16string path = GetDocumentPath();
  return gFragmentParser(document, text, context, source ? &source->GetEntityTable() : nullptr, path.c_str());
}

std::unique_ptr<PVDocument> PVDocEditor::ParseFragment(std::u16string_view text, bool prepare,
                                                       const PVSpan* position, bool interpret) {
  std::unique_ptr<PVDocument> fragment = newDocumentLike(GetDocument());
  std::optional<std::u16string> table;
  if (prepare && interpret) table = PreparePasteText(text);
  const std::u16string_view source = table ? std::u16string_view(*table) : text;
  if (!fragment->GetRules() || !interpret) {
    const std::u16string literal(source);
    PVSpan(fragment->GetRoot(), 0, 0).InsertText(literal.c_str());
    return fragment;
  }
  if (!position) position = GetSelection();
  if (!ParseTextInto(*fragment, source, position)) return nullptr;
  return fragment;
}

std::unique_ptr<PVDocument> PVDocEditor::CopyDocumentByMarkup(PVDocument& document, const PVSpan* position) {
  PVDocWriter writer(document);
  writer.SetOptions(PVMarkupOutput::kNoProlog);
  PVMemStream out;
  writer.WriteDocument(out, false, false);
  std::unique_ptr<PVDocument> copy = newDocumentLike(&document);
  if (!copy->GetRules()) {
    PVSpan(copy->GetRoot(), 0, 0).InsertText(out.GetText());
    return copy;
  }
  if (!gFragmentParser) return nullptr;
  PVNode* context = position ? position->GetContainer() : nullptr;
  const std::u16string path = GetDocumentPath();
  if (!gFragmentParser(*copy, out.GetText(), context, &document.GetEntityTable(), path.c_str())) return nullptr;
  importUsedEntities(*copy, document);
  return copy;
}
