/*
 * Loads a schema and the documents it pulls in into a declaration table, in a fixed order of
 * passes: documents are read, global declarations follow, attribute references are filled in, and
 * the types are finished last. The set owns the readers and keeps the state they share: the
 * documents now open, the documents read so far and a count of expansions. A schema error raised
 * in a pass ends the load and is turned into a text, which Load shows to the user.
 */
#include "schema/pvschemaset.h"

#include "base/core/pvformat.h"
#include "base/streams/pvfilesys.h"
#include "base/urls/pvnameresolve.h"
#include "platform/ui/pvmessageboxes.h"
#include "schema/pvschemaattributedecl.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemalimits.h"
#include "schema/pvschemamessages.h"
#include "schema/pvschemareader.h"

#include <algorithm>

namespace {

constexpr PVUInt16 kLoadFailed = 8653;
constexpr unsigned kErrorIconStyle = 16;

}  // namespace

// The set, and the readers it owns, live only for this call; what was read stays in the table. The
// document list is handed out after a failed load too, and then holds the documents entered up to
// the failure.
bool PVSchemaDeclTable::Load(std::u16string_view path, std::u16string_view name, PVSchemaResolver* resolver,
                             std::vector<std::u16string>* documentsRead) {
  PVSchemaSet set(*this, resolver);
  const bool loaded = set.Load(path, name);
  if (documentsRead) *documentsRead = set.GetDocumentsRead();
  return loaded;
}

void PVSchemaDeclTable::Finish() {
  for (const std::unique_ptr<PVSchemaGrammar>& grammar : grammars_) grammar->FinishTypes(*this);
}

PVSchemaSet::PVSchemaSet(PVSchemaDeclTable& table, PVSchemaResolver* resolver) : table_(table), resolver_(resolver) {}

PVSchemaSet::~PVSchemaSet() = default;

bool PVSchemaSet::Load(std::u16string_view path, std::u16string_view name) {
  const std::u16string reason = LoadQuietly(path, name);
  if (reason.empty()) return true;
  std::u16string text;
  pvFormatMessageString(text, kLoadFailed, std::u16string(path), reason);
  pvMessageBox(text.c_str(), kErrorIconStyle, nullptr);
  return false;
}

std::u16string PVSchemaSet::LoadQuietly(std::u16string_view path, std::u16string_view name) {
  try {
    ReadAll(path, name);
  } catch (PVSchemaError* raised) {
    // Schema errors are thrown as pointers, so the handler owns the object; it is freed once the
    // text has been copied into the result.
    const std::unique_ptr<PVSchemaError> error(raised);
    // An error without text yields a single space, because Load takes an empty reason for success.
    return error->GetText().empty() ? std::u16string(u" ") : error->GetText();
  }
  return {};
}

// Every document's first pass runs (inside the main one's) before any
// second pass, so that references reach components of every document.
// A relative main document is the current folder's: its includes and
// imports resolve against its full name.
void PVSchemaSet::ReadAll(std::u16string_view path, std::u16string_view name) {
  table_.AddSchemaNamespace(kPVXmlSchemaNamespace);
  const std::u16string folder = pvGetCurrentDir();
  const std::u16string fullPath = pvResolveAgainstFolder(folder, path);
  // The name, when given, replaces the path as the document's location, while the file's own full
  // path is still passed beside it.
  const std::u16string location = name.empty() ? fullPath : pvResolveAgainstFolder(folder, name);
  AddReader(std::make_unique<PVSchemaReader>(*this)).ReadDocument(location, fullPath);
  // The size is read again on each turn and readers are reached by index, so a reader added
  // meanwhile gets its pass too and growth of the vector does no harm.
  for (std::size_t n = 0; n < readers_.size(); ++n) readers_[n]->ReadGlobalDeclarations();
  ResolveAttributeRefs();
  table_.Finish();
}

// Readers are held by pointer, so the returned reference stays valid when a later call makes the
// vector grow.
PVSchemaReader& PVSchemaSet::AddReader(std::unique_ptr<PVSchemaReader> reader) {
  readers_.push_back(std::move(reader));
  return *readers_.back();
}

// Only open documents count as a cycle: if A includes B and C, and both include D, then D is
// entered twice without error but recorded once, while A, B, A raises. Both checks come before the
// push, so a refused document needs no LeaveDocument.
void PVSchemaSet::EnterDocument(std::u16string_view path) {
  if (std::find(openDocuments_.begin(), openDocuments_.end(), path) != openDocuments_.end())
    pvThrowSchemaErrorWith(kPVSchemaIncludeCycle, path);
  if (openDocuments_.size() >= kPVSchemaMaxDocumentDepth) pvThrowSchemaErrorWith(kPVSchemaDocumentsTooDeep, path);
  openDocuments_.emplace_back(path);
  if (std::find(documentsRead_.begin(), documentsRead_.end(), path) == documentsRead_.end())
    documentsRead_.emplace_back(path);
}

// Must pair with an EnterDocument that returned: the list may not be empty here.
void PVSchemaSet::LeaveDocument() { openDocuments_.pop_back(); }

// The count is not reset between documents, so the bound holds for the whole load.
void PVSchemaSet::CountExpansion() {
  if (++expansions_ > kPVSchemaMaxExpansions) pvThrowSchemaError(kPVSchemaTooManyExpansions);
}

// Copies the referenced declaration into each attribute that has a reference; one whose target the
// table does not hold stays as it was read.
void PVSchemaSet::ResolveAttributeRefs() {
  for (std::size_t g = 0; g < table_.GetGrammarCount(); ++g) {
    const PVSchemaGrammar& grammar = *table_.GetGrammar(PVUInt16(g));
    for (std::size_t n = 0; n < grammar.GetAttributeCount(); ++n) {
      PVSchemaAttributeDecl& use = *grammar.GetAttributeDecl(PVUInt16(n));
      if (use.ref.IsNone()) continue;
      if (const PVSchemaAttributeDecl* referenced = table_.GetAttributeDecl(use.ref)) use.CopyFrom(*referenced);
    }
  }
}
