// The document builder's run: entry points, parser set-up, input delivery
// with progress, the document type at parse time, entity declarations and
// look-up, and messages.
#include "parser/builders/pvdocbuilder.h"

#include "base/streams/pvfilesys.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/streams/pvstream.h"
#include "model/nodes/pvattrelement.h"
#include "model/doctype/pvcompileddoctype.h"
#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvschemadoctype.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pventityrefnode.h"
#include "model/document/pventitytable.h"
#include "model/nodes/pvmarkedsectionstatus.h"
#include "model/storage/pvnodepool.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesregistry.h"
#include "model/storage/pvtextsharing.h"
#include "model/document/pvspan.h"
#include "parser/builders/pvdoctypefromparser.h"
#include "parser/builders/pventitysetsfromparser.h"
#include "parser/builders/pvschemainstance.h"
#include "parser/dtd/pventities.h"
#include "parser/input/pvinput.h"
#include "parser/input/pvnames.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvruletables.h"
#include "parser/rulesfile/pvrulesfile.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/dtd/pvtablesinstep.h"
#include "parser/builders/pvtreefeed.h"
#include "parser/instance/pvxmlsyntax.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvuserinterface.h"

#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace {

// Progress is counted in chunks of 512 bytes; the parser is handed 128 of
// them at a time, since every piece it is handed is a source of its own,
// whose ends break its runs of text and names.
constexpr std::size_t kChunkSize = 512;
constexpr std::size_t kChunksPerRead = 128;
// The stream read between two forecasts of the tree (ForecastTree).
constexpr PVInt64 kForecastStretch = 64 * 1024;
constexpr PVUInt16 kProgressMessage = 4834;
constexpr PVInt32 kNoDocumentType = 0;
constexpr PVInt32 kTreeFailure = 198;
constexpr PVInt32 kDocumentHasErrors = 105;
constexpr PVInt32 kNoMoreReports = 0x0FFFFFFF;
constexpr PVInt32 kEightBit = 0, kLittleEndian = 1, kBigEndian = 2;

std::u16string_view view(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

// Whether `name` is the parser's name of the default entity; the first unit
// settles it for nearly every name.
bool isDefaultEntityName(const PVWChar* name) { return name && name[0] == u'#' && view(name) == u"#DEFAULT"; }

void readStreamEntry() { gCurrentBuilder->ReadStreamChunk(); }
void readTextEntry() { gCurrentBuilder->ReadTextWindow(); }

// How many trailing bytes of a chunk begin a character that the next chunk
// completes, so that no character is split between two parser sources.
std::size_t incompleteTail(std::string_view bytes, PVInt32 sixteenBit) {
  if (sixteenBit != kEightBit) {
    std::size_t odd = bytes.size() % 2;
    if (bytes.size() < 2 + odd) return odd;
    // A high surrogate as the last whole unit waits for its partner.
    std::size_t last = bytes.size() - odd - 2;
    unsigned a = static_cast<unsigned char>(bytes[last]), b = static_cast<unsigned char>(bytes[last + 1]);
    unsigned unit = sixteenBit == kLittleEndian ? a | (b << 8) : (a << 8) | b;
    return odd + ((unit & 0xFC00) == 0xD800 ? 2 : 0);
  }
  std::size_t n = bytes.size();
  for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
    unsigned char c = static_cast<unsigned char>(bytes[n - back]);
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    std::size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return need > back ? back : 0;
  }
  return 0;
}

// The two-byte form the first bytes of a document announce, if any.
PVInt32 sixteenBitForm(std::string_view bytes) {
  auto starts = [&](std::string_view signature) { return bytes.compare(0, signature.size(), signature) == 0; };
  using namespace std::string_view_literals;
  if (starts("\xFF\xFE"sv) || starts("\x3C\x00\x3F\x00"sv)) return kLittleEndian;
  if (starts("\xFE\xFF"sv) || starts("\x00\x3C\x00\x3F"sv)) return kBigEndian;
  return kEightBit;
}

// The parser reads element types and their attribute lists from its own
// tables: a text parsed for a document that has its rules already (a
// fragment, without a DOCTYPE of its own) gets the tables of those rules
// (their compiled file, where they have one, with what the document type
// gained since), not those of the last DTD read; without them every
// attribute of the text was refused as undeclared. Rules made from a
// document's own parse are kept under the document's path, which names no
// rules file: their tables are all in the document type. The text of a
// document whose rules are SGML is SGML: under a declaration without tag
// omission (DocBook's) nothing else tells it from XML, and read as XML a
// reference to the DTD's "lt" became XML's predefined "<".
void loadParserTables(PVRules& rules) {
  PVDocType* doctype = rules.GetDocType();
  if (!doctype || doctype->GetKind() != PVDocType::kCompiled) return;
  const PVWChar* path = rules.GetRulesPath();
  PVRulesFileInfo info;
  if (path && *path && readRulesFileInfo(path, &info)) readRulesFile(path);
  pvBringParserTablesInStep(static_cast<PVCompiledDocType&>(*doctype));
  if (rules.GetKind() == 0 && !sgmlDocument()) sgmlTakeDeclarationAsRead();
}

}  // namespace

PVParseProgress& pvParseProgress() {
  static PVParseProgress progress;
  return progress;
}

PVDocBuilder::PVDocBuilder() = default;

PVDocBuilder::~PVDocBuilder() {
  if (staticRecord_) freeEntityDef(staticRecord_.get());
  if (rules_) pvRulesRegistry().Release(rules_);
  if (gCurrentBuilder == this) gCurrentBuilder = nullptr;
}

void PVDocBuilder::SetLenient() {
  stopOnErrors_ = false;
  quietErrors_ = false;
  lenient_ = true;
}

void PVDocBuilder::MarkStart() {
  PlacePendingText();
  markStartNode_ = insertionPoint_ ? insertionPoint_->GetContainer() : nullptr;
  markStartOffset_ = insertionPoint_ ? insertionPoint_->GetStart() : 0;
}

void PVDocBuilder::MarkEnd() {
  PlacePendingText();
  markEndNode_ = insertionPoint_ ? insertionPoint_->GetContainer() : nullptr;
  markEndOffset_ = insertionPoint_ ? insertionPoint_->GetStart() : 0;
}

PVDocType* PVDocBuilder::DocType() const { return document_ ? document_->GetDocType() : nullptr; }

// ---- Entry points ----

bool PVDocBuilder::ParseStream(PVDocument* document, PVStream& stream, const PVWChar* path, PVRules** rulesOut) {
  if (stream.IsWideText()) {
    // A stream of UTF-16 units (the writer's in-memory text) is parsed as text.
    stream.SeekEnd();
    wideInput_.assign(static_cast<std::size_t>(stream.Tell()), u'\0');
    stream.Rewind();
    stream.ReadArray(wideInput_.data(), wideInput_.size());
    return ParseText(document, wideInput_.data(), static_cast<PVInt32>(wideInput_.size()), path);
  }
  inProlog_ = true;
  stream_ = &stream;
  stream.SeekEnd();
  streamLength_ = stream.Tell();
  stream.Rewind();
  streamRemaining_ = streamLength_;
  progressStep_ = -1;
  chunksInReading_ = 0;
  readAtForecast_ = 0;
  carvedAtForecast_ = pvNodeBytesCarved();
  carry_.clear();
  sixteenBit_ = initMode5_ ? kLittleEndian : kEightBit;
  return Prepare(document, readStreamEntry, path, nullptr, rulesOut);
}

bool PVDocBuilder::ParseFile(PVDocument* document, ReadFunction read, const PVWChar* path) {
  inProlog_ = true;
  return Prepare(document, read, path, nullptr, nullptr);
}

bool PVDocBuilder::ParseTextFrom(PVDocument* document, const PVWChar* text, PVInt32 length,
                                 PVEntityTable* sourceEntities, const PVWChar* path) {
  std::u16string_view whole(text ? text : u"", text ? static_cast<std::size_t>(length) : 0);
  inProlog_ = false;
  for (std::size_t at = whole.find(u"<!"); at != std::u16string_view::npos && at + 9 <= whole.size();
       at = whole.find(u"<!", at + 2)) {
    std::u16string keyword(whole.substr(at + 2, 7));
    for (auto& c : keyword)
      if (c >= u'a' && c <= u'z') c = static_cast<PVWChar>(c - 32);
    if (keyword == u"DOCTYPE") {
      inProlog_ = true;
      break;
    }
  }
  text_ = text;
  textLength_ = text ? length : 0;
  return Prepare(document, readTextEntry, path, sourceEntities, nullptr);
}

bool PVDocBuilder::ParseText(PVDocument* document, const PVWChar* text, PVInt32 length, const PVWChar* path) {
  return ParseTextFrom(document, text, length, nullptr, path);
}

PVDocument* PVDocBuilder::ParseSubDocument(PVEntityRefNode* node, PVDocument* document, const PVWChar* path) {
  if (!node || !document) return nullptr;
  PVEntityTable& entities = document->GetEntityTable();
  const PVUInt16 id = node->GetEntityId();
  if (!entities.IsValidId(id) || !(entities.IsInternalEntity(id) || entities.IsExternalTextKind1(id))) return nullptr;
  gDelims = DelimiterSet{};
  sgmlNoteDelimitersChanged();
  const std::u16string text = gDelims.ero + entities.NameOf(id) + gDelims.refc;
  auto sub = std::make_unique<PVDocument>(document->GetRules());
  if (!ParseTextFrom(sub.get(), text.c_str(), PVInt32(text.size()), &entities, path)) return nullptr;
  if (entities.IsExternalTextKind1(id)) CompleteExternalReference(*sub, entities, id);
  return sub.release();
}

// The reference node at the top of an external text entity's sub-document
// names the entity as the source document declares it, so that the new
// document writes and resolves it the same way.
void PVDocBuilder::CompleteExternalReference(PVDocument& sub, const PVEntityTable& source, PVUInt16 id) {
  PVNode* top = sub.GetRoot()->GetFirstChild();
  if (!top || top->GetKind() != kKindEntityRef) return;
  PVEntityTable& entities = sub.GetEntityTable();
  const std::u16string name(source.NameOf(id));
  PVUInt16 own = entities.Lookup(name.c_str());
  if (own == PVNameTable::kNoId || entities.IsDefaultEntity(own)) own = entities.AddEntity(name.c_str());
  if (own == PVNameTable::kNoId) return;
  if (entities.IsUndeclared(own))
    entities.DeclareExternalText(own, 1, source.GetComment(id), source.GetSystemId(id), source.GetPublicId(id));
  static_cast<PVEntityRefNode*>(top)->SetEntityId(own);
}

bool PVDocBuilder::Prepare(PVDocument* document, ReadFunction read, const PVWChar* path,
                           PVEntityTable* sourceEntities, PVRules** rulesOut) {
  documentUrl_ = path ? path : u"";
  dtdUrl_.clear();
  rulesPath_.clear();
  return Run(document, read, sourceEntities, path, rulesOut);
}

// ---- The run ----

void PVDocBuilder::InitParser() {
  sgmlSetParseOptions(false, true, true, false, false);
  if (!sgmlInitParser(initMode5_ ? 5 : 1)) pvThrowFailure(pvGetFailure());
  gParseOptions.fragment = true;
  gParseOptions.validating = false;
  // Pasted markup is taken as it comes; the builders of whole documents
  // switch the well-formedness checks back on.
  gParseOptions.wellFormed = false;
}

void PVDocBuilder::InstallCallbacks(ReadFunction read) { pvInstallBuilderCallbacks(read); }

bool PVDocBuilder::Run(PVDocument* document, ReadFunction read, PVEntityTable* sourceEntities,
                       const PVWChar* path, PVRules** rulesOut) {
  gCurrentBuilder = this;
  commentOpen_ = false;
  revisionMarks_ = std::make_unique<PVRevisionMarkCollector>();
  document_ = document;
  entities_ = &document->GetEntityTable();
  sourceEntities_ = sourceEntities;
  paramEntities_ = &document->GetParamEntityTable();
  lastLeaf_ = nullptr;
  textSharing_ = std::make_unique<PVTextSharing>();
  keepInternalSubset_ = false;
  treeFailed_ = false;
  treeComplete_ = false;
  ending_ = DocumentEnding{};
  transparentEntities_.clear();
  static PVUInt64 parsesBegun = 0;
  parseNumber_ = ++parsesBegun;
  std::unique_ptr<PVSpan> insertion(pvCheckAlloc(new (std::nothrow) PVSpan(document->GetRoot(), 0, 0)));
  insertionPoint_ = insertion.get();
  // The insertion point starts in the root, whose content is held when it
  // starts empty.
  PVDocRoot* root = document->GetRoot();
  depth_ = 0;
  firstUnplaced_ = 0;
  OpenNode(root, root->HasText() && root->GetLength() == 0);
  if (document->GetRules() && !rules_) {
    rules_ = document->GetRules();
    pvRulesRegistry().AddRef(rules_);
  }

  InitParser();
  // Text read for an element of a document already built (pasted markup, the
  // markup a deletion mark holds) is a fragment on every road, whatever the
  // road's parser reads whole documents as.
  if (contextElement_) {
    gParseOptions.fragment = true;
    gParseOptions.validating = false;
  }
  savedEntityManager_ = gParserCallbacks.entity;
  InstallCallbacks(read);
  if (!DocType() || DocType()->GetKind() == PVDocType::kCompiled) pvInstallCompiledElementManager();
  if (!inProlog_ && document->GetRules()) loadParserTables(*document->GetRules());
  if (read) read();
  document->ClearValidationErrors();

  StartFeed();
  bool ok = false;
  try {
    ok = sgmlParseDocument(path);
  } catch (...) {
    EndFeed();
    throw;
  }
  if (!EndFeed()) ok = false;
  if (!PlacePendingTextAfterParse()) ok = false;
  // A validating parse that ends only because the document has errors has
  // read it whole: the tree is the document's, its errors are its messages.
  treeComplete_ = ending_.seen && (ok || (gParseOptions.validating && gLastFatalCode == kDocumentHasErrors));
  insertionPoint_ = nullptr;
  insertion.reset();
  depth_ = 0;
  textSharing_.reset();
  if (treeComplete_) {
    document->SetPrologMode(ending_.lineEnds);
    document->SetXml(ending_.xml);
    // Markup read into an element of a built document has no prolog.
    if (!contextElement_) document->SetOwnSgmlDeclaration(std::move(ending_.ownSgmlDeclaration));
  } else if (rulesOut && !*rulesOut) {
    *rulesOut = rules_;
    rules_ = nullptr;
  }
  if (gParserActive) sgmlCleanupParser();
  stream_ = nullptr;
  if (rules_) {
    pvRulesRegistry().Release(rules_);
    rules_ = nullptr;
  }
  if (treeComplete_) ApplyRevisionDeletions();
  revisionMarks_.reset();
  return ok;
}

void PVDocBuilder::NoteDocumentEnd() {
  PlacePendingText();
  // Taken while the input is still open: a parse that ends in an error
  // closes it before the run goes on.
  const bool cr = crSeen(), lf = lfSeen();
  ending_.lineEnds = cr && lf ? PVDocument::kLineEndCRLF
                     : cr     ? PVDocument::kLineEndCR
                     : lf     ? PVDocument::kLineEndLF
                              : PVDocument::kLineEndCRLF;
  // The concrete syntax in force tells SGML (tag omission) from XML.
  ending_.xml = !sgmlDocument();
  ending_.ownSgmlDeclaration = sgmlOwnDeclarationText();
  ending_.seen = true;
}

// ---- Input ----

namespace {

// Counts one chunk of the stream, showing the progress each twentieth of
// them reaches.
void countChunk(PVParseProgress& progress) {
  if (progress.counter >= progress.threshold) {
    if (progress.nextPercent <= 100) {
      std::u16string status;
      std::u16string percent = pvFromUtf8(std::to_string(progress.nextPercent));
      pvUserInterface().ShowStatusText(pvFormatMessageString(status, kProgressMessage, percent.c_str()));
      if (progress.nextPercent == 100) progress.threshold = kNoMoreReports;
    }
    progress.nextPercent = std::min(progress.nextPercent + 5, 100);
    progress.counter = 0;
  }
  ++progress.counter;
}

}  // namespace

void PVDocBuilder::ReadStreamChunk() {
  PVParseProgress& progress = pvParseProgress();
  if (progressStep_ == -1) {
    progressStep_ = static_cast<PVInt32>(std::max<PVInt64>(streamRemaining_ / PVInt64(kChunkSize), 1));
    progress.threshold = static_cast<PVInt32>(PVInt64(progressStep_) * 5 / 100);
    progress.counter = progress.threshold;
    progress.nextPercent = progress.threshold == 0 ? 100 : 5;
  }
  // The status is shown while the tree may still be behind the parse: showing it looks at no document.
  for (; chunksInReading_ > 0; --chunksInReading_) countChunk(progress);
  if (!stream_ || (streamRemaining_ <= 0 && carry_.empty())) return;
  const std::size_t take =
      static_cast<std::size_t>(std::min<PVInt64>(streamRemaining_, PVInt64(kChunkSize * kChunksPerRead)));
  // The bytes are read into the block the parser's input then owns.
  const std::size_t had = carry_.size();
  std::unique_ptr<PVUInt8, void (*)(void*)> block(static_cast<PVUInt8*>(sgmlAlloc(had + take, "document input")),
                                                  sgmlFree);
  std::memcpy(block.get(), carry_.data(), had);
  carry_.clear();
  const char* const chars = reinterpret_cast<const char*>(block.get());
  if (take) {
    stream_->ReadArray(block.get() + had, take);
    streamRemaining_ -= static_cast<PVInt64>(take);
    if (had == 0 && streamRemaining_ + PVInt64(take) == streamLength_ && sixteenBit_ == kEightBit)
      sixteenBit_ = sixteenBitForm(std::string_view(chars, take));
  }
  std::size_t count = had + take;
  if (streamRemaining_ > 0) {
    const std::size_t tail = incompleteTail(std::string_view(chars, count), sixteenBit_);
    count -= tail;
    carry_.assign(chars + count, tail);
  }
  if (count) pushInput(kInputDocument, block.release(), count, true, defaultEncoding(), false);
  if (streamLength_ - streamRemaining_ - readAtForecast_ >= kForecastStretch) ForecastTree();
  // Every 512 bytes taken count as a chunk, as does a call that hands the
  // parser only the tail carried over.
  chunksInReading_ = std::max<std::size_t>((take + kChunkSize - 1) / kChunkSize, 1);
}

// The node storage hears how much more the rest of the stream will likely
// add to the tree, at the rate of the stretch read since the last forecast,
// so that it can have the memory faulted in ahead of the build. The rate of
// the whole tree so far would overshoot towards the end: the first of equal
// texts costs a block, the later ones share it.
void PVDocBuilder::ForecastTree() {
  const PVInt64 read = streamLength_ - streamRemaining_;
  const PVInt64 stretch = read - readAtForecast_;
  readAtForecast_ = read;
  // The node storage is the building thread's while the tree is fed.
  if (feed_)
    FeedForecast(stretch, streamRemaining_);
  else
    ForecastNodes(stretch, streamRemaining_);
}

void PVDocBuilder::ForecastNodes(PVInt64 stretch, PVInt64 remaining) {
  const std::size_t carved = pvNodeBytesCarved();
  if (remaining > 0) {
    const double treePerByte = double(carved - carvedAtForecast_) / double(stretch);
    pvExpectNodeBytes(static_cast<std::size_t>(treePerByte * double(remaining)));
  }
  carvedAtForecast_ = carved;
}

void PVDocBuilder::ReadTextWindow() {
  if (!text_) return;
  auto hand = [](const PVWChar* text, PVInt32 count) {
    if (count <= 0) return;
    auto* copy = static_cast<PVWChar*>(sgmlAlloc(static_cast<std::size_t>(count) * 2, "document input"));
    std::memcpy(copy, text, static_cast<std::size_t>(count) * 2);
    pushInput(kInputDocument, copy, static_cast<std::size_t>(count) * 2, true, kEncodingUtf16LE, true);
  };
  if (!windowed_) {
    hand(text_, textLength_);
    text_ = nullptr;
    textLength_ = 0;
    return;
  }
  if (windowStart_ >= 0) {
    hand(text_, windowStart_);
    text_ += windowStart_;
    textLength_ -= windowStart_ + windowEnd_;
    windowStart_ = -1;
  } else if (windowEnd_ >= 1) {
    MarkStart();
    hand(text_, windowEnd_);
    text_ += windowEnd_;
    windowEnd_ = -1;
  } else {
    if (windowEnd_ == 0) MarkStart();
    MarkEnd();
    hand(text_, textLength_);
    text_ = nullptr;
  }
}

// ---- Document type at parse time ----

bool PVDocBuilder::IsCompiledRules(PVEntityDef* record) {
  if (!record) return false;
  if (document_->GetInternalSubset() && !document_->IsWellFormedMode()) return false;
  if (!document_->GetRules()) return false;
  return record->kind != kEntitySchema || (DocType() && DocType()->GetKind() == PVDocType::kSchema);
}

bool PVDocBuilder::HasDocumentType() { return document_->GetRules() != nullptr; }

void PVDocBuilder::DoctypeSeen(bool seen) {
  doctypeSeen_ = seen;
  document_->SetDoctypePresent(seen);
}

void PVDocBuilder::GetDefaultDocumentType(PVWChar* buffer, PVInt32 size) {
  // The base builder chooses nothing; the application's builder may ask the user.
  if (buffer && size > 0) buffer[0] = 0;
  document_->SetDoctypePresent(false);
}

bool PVDocBuilder::GetDocumentTypeOverride(PVWChar* buffer, PVInt32 size, bool* isSchema, bool* isRules) {
  if (!buffer || size <= 0) return false;
  buffer[0] = 0;
  PVRules* rules = document_->GetRules();
  if (!rules || !rules->GetRulesPath()) return false;
  std::u16string_view path = view(rules->GetRulesPath()).substr(0, static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, path.data(), path.size() * 2);
  buffer[path.size()] = 0;
  if (isSchema) *isSchema = DocType() && DocType()->GetKind() == PVDocType::kSchema;
  if (isRules) *isRules = true;
  return true;
}

void PVDocBuilder::AttachRules(PVRules* rules) {
  document_->SetRules(rules);
  if (rules_ != rules) {
    if (rules_) pvRulesRegistry().Release(rules_);
    rules_ = rules;
    pvRulesRegistry().AddRef(rules_);
  }
  inProlog_ = false;
  pvInstallBuilderDeclarations();
  if (DocType() && DocType()->GetKind() == PVDocType::kCompiled) pvInstallCompiledElementManager();
  if (DocType() && DocType()->GetKind() == PVDocType::kSchema) pvInstallSchemaInstance(static_cast<PVSchemaDocType&>(*DocType()));
}

void PVDocBuilder::ReadCompiledRules(PVEntityDef* record) {
  inProlog_ = false;
  if (!record) return;
  if (!document_->GetRules()) sgmlFatalError(kNoDocumentType, nullptr);
  AttachRules(document_->GetRules());
}

void PVDocBuilder::TakeDocTypeDecl(const PVEntityDef& record) {
  if (!record.name || document_->GetDocTypeName()) return;
  document_->SetDocTypeDecl(record.name, record.publicId, record.systemId);
  document_->SetExternalIdGiven(record.external != 0);
  document_->SetExternalIdSeparator(gDoctypeIdSeparator);
}

void PVDocBuilder::DtdComplete(PVEntityDef* record) {
  // The DTD has just been read into the parser's tables (the compiled rules
  // file comes with the rules registry): they become the document's type.
  inProlog_ = false;
  if (document_->GetRules()) return;
  if (record) TakeDocTypeDecl(*record);
  auto* rules = new (std::nothrow) PVRules(pvCompiledDocTypeFromParserTables());
  if (!rules) sgmlFatalError(kTreeFailure, nullptr);
  rules->SetKind(sgmlDocument() ? 0 : 1);
  rules->SetEntitySets(pvEntitySetsFromParserTables());
  // Rules made from this parse belong to this document alone (its internal
  // subset, its DTD as read now): a serial keeps another document with the
  // same path from being handed them.
  rules->GetId().AssignSerial();
  rules->SetPaths(documentUrl_.c_str(), nullptr);
  PVRules* registered = pvRulesRegistry().Register(rules, documentUrl_.c_str(), rules->GetKind(), false);
  AttachRules(registered);
}

void PVDocBuilder::BeginExternalDtd() {
  gParserCallbacks.entity.declareTextEntity = savedEntityManager_.declareTextEntity;
  gParserCallbacks.entity.declareInternalEntity = savedEntityManager_.declareInternalEntity;
  gParserCallbacks.entity.declareExternalEntity = savedEntityManager_.declareExternalEntity;
  inProlog_ = false;
}

PVWChar* PVDocBuilder::ResolveExternalEntity(PVEntityDef* record, bool* found) {
  if (found) *found = false;
  if (!record || !MayReadExternal(record)) return nullptr;
  if ((record->kind == kEntityDoctype || record->kind == kEntitySchema) && !rulesPath_.empty()) {
    sgmlFreeAndClear(record->fileName);
    record->fileName = sgmlStrDup(rulesPath_.c_str(), "DTD file name");
  }
  return savedEntityManager_.resolveExternalEntity(record, found);
}

// ---- Element manager of compiled document types ----

ElementId PVDocBuilder::FindElement(const PVWChar* namespaceName, const PVWChar* name, ElementId scope, bool refuse) {
  PVDocType* doctype = DocType();
  if (doctype) {
    // A compiled document type takes the name as the parser folded it.
    PVInt16 id = doctype->GetKind() == PVDocType::kCompiled && name
                     ? static_cast<PVCompiledDocType*>(doctype)->ElementIdByTagName(name)
                     : doctype->ElementIdByNamespaceAndName(namespaceName, name, scope);
    if (id >= 0) return id;
  } else {
    // Until the document type is attached the DTD being read answers.
    ElementId id = ruleFindElement(namespaceName, name, scope, false);
    if (id >= 0) return id;
  }
  ElementId id = UnknownElement(name);
  if (id >= 0) return id;
  return refuse ? kRefusedElement : kNoElement;
}

// ---- Entities ----

void PVDocBuilder::DeclareTextEntity(const PVWChar* name, bool parameter, const PVWChar* text,
                                     const PVWChar* comment) {
  if (parameter) {
    if (paramEntities_->Lookup(name) != PVNameTable::kNoId) return;
    PVUInt16 id = paramEntities_->AddEntity(name);
    if (id == PVNameTable::kNoId) return;
    paramEntities_->SetTextEntity(id, comment, text, PVMarkedSectionStatus::Parse(text));
    keepInternalSubset_ = true;
    savedEntityManager_.declareTextEntity(name, parameter, text, comment);
    return;
  }
  // The parser's own sets learn every declaration too: they expand the references.
  savedEntityManager_.declareTextEntity(name, parameter, text, comment);
  PVUInt16 id = entities_->Lookup(name);
  if (id != PVNameTable::kNoId && entities_->IsLocalEntity(id) && !entities_->IsUndeclared(id)) return;
  if (id == PVNameTable::kNoId) id = entities_->AddEntity(name);
  if (id == PVNameTable::kNoId) sgmlFatalError(kTreeFailure, nullptr);
  entities_->DeclareInternal(id, PVEntityTable::kInternalText, comment, text);
}

void PVDocBuilder::DeclareInternalEntity(const PVWChar* name, bool parameter, const PVWChar* text, PVInt32 kind,
                                         const PVWChar* comment) {
  if (parameter) {
    if (paramEntities_->Lookup(name) == PVNameTable::kNoId)
      savedEntityManager_.declareInternalEntity(name, parameter, text, kind, comment);
    keepInternalSubset_ = true;
    return;
  }
  savedEntityManager_.declareInternalEntity(name, parameter, text, kind, comment);
  PVUInt16 tableKind = (kind >= 1 && kind <= 14 && kind != 3) ? static_cast<PVUInt16>(kind) : 0;
  PVUInt16 id = entities_->Lookup(name);
  if (id != PVNameTable::kNoId && !entities_->IsUndeclared(id)) return;
  if (id == PVNameTable::kNoId) id = entities_->AddEntity(name);
  if (id == PVNameTable::kNoId) sgmlFatalError(kTreeFailure, nullptr);
  if (tableKind) entities_->DeclareInternal(id, tableKind, comment, text);
}

void PVDocBuilder::DeclareExternalEntity(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId,
                                         const PVWChar* comment, const PVWChar* notation, PVInt32 kind,
                                         bool parameter) {
  if (parameter) {
    if (paramEntities_->Lookup(name) == PVNameTable::kNoId)
      savedEntityManager_.declareExternalEntity(name, publicId, systemId, comment, notation, kind, parameter);
    keepInternalSubset_ = true;
    return;
  }
  savedEntityManager_.declareExternalEntity(name, publicId, systemId, comment, notation, kind, parameter);
  PVUInt16 id = entities_->Lookup(name);
  if (id != PVNameTable::kNoId && !entities_->IsUndeclared(id)) return;
  if (id == PVNameTable::kNoId) id = entities_->AddEntity(name);
  if (id == PVNameTable::kNoId) sgmlFatalError(kTreeFailure, nullptr);
  if (kind == 1 || kind == 2)
    entities_->DeclareExternalText(id, static_cast<PVUInt16>(kind), comment, systemId, publicId);
  else if (kind >= 4 && kind <= 6)
    entities_->DeclareExternalData(id, static_cast<PVUInt16>(kind), comment, systemId, publicId, notation);
}

PVEntityDef* PVDocBuilder::StaticEntityRecord(const PVWChar* name) {
  if (!staticRecord_) staticRecord_ = std::make_unique<PVEntityDef>();
  freeEntityDef(staticRecord_.get());
  initEntityDef(staticRecord_.get());
  sourceExternalName_.clear();
  staticRecord_->name = sgmlStrDup(name, "entity record");
  staticRecord_->kind = kEntityInternalText;
  return staticRecord_.get();
}

// An internal or external text entity of the document a text parse takes
// its entities from (a sub-document, pasted markup), or null.
PVEntityDef* PVDocBuilder::SourceEntityRecord(const PVWChar* name) {
  if (!sourceEntities_) return nullptr;
  const PVUInt16 id = sourceEntities_->Lookup(name);
  if (id == PVNameTable::kNoId || !sourceEntities_->IsValidId(id)) return nullptr;
  if (sourceEntities_->IsExternalTextKind1(id)) {
    // Found and read as the parser reads an external entity of its own DTD.
    PVEntityDef* record = StaticEntityRecord(name);
    record->kind = kEntityExternalText;
    record->external = 1;
    if (const PVWChar* systemId = sourceEntities_->GetSystemId(id)) record->systemId = sgmlStrDup(systemId, "entity record");
    if (const PVWChar* publicId = sourceEntities_->GetPublicId(id)) record->publicId = sgmlStrDup(publicId, "entity record");
    sourceExternalName_ = name;
    return record;
  }
  if (!sourceEntities_->IsInternalEntity(id)) return nullptr;
  PVEntityDef* record = StaticEntityRecord(name);
  record->kind = sourceEntities_->GetKind(id);
  const std::u16string_view text = view(sourceEntities_->GetText(id));
  record->text = sgmlStrDup(std::u16string(text).c_str(), "entity text");
  record->ownsText = true;
  record->length = static_cast<PVInt32>(text.size());
  return record;
}

PVEntityDef* PVDocBuilder::MapEntity(PVEntityDef* record, bool closed) {
  if (record && record == undeclaredRecord_) {
    if (UndeclaredEntityReference(record->name, closed)) return nullptr;
    // The reference stays in the tree as written; a validating open says
    // that nothing declares it, as the plain parser does.
    if (gParseOptions.validating) reportUndeclaredEntity(record->name);
  }
  return OnEntityReference(record);
}

PVEntityDef* PVDocBuilder::LookupEntity(const PVWChar* name, bool parameter) {
  if (parameter) {
    PVUInt16 id = paramEntities_->Lookup(name);
    if (id == PVNameTable::kNoId || !paramEntities_->HasText(id)) return savedEntityManager_.lookupEntity(name, true);
    PVEntityDef* record = StaticEntityRecord(name);
    record->parameter = 1;
    std::u16string_view text = view(paramEntities_->GetText(id));
    record->text = sgmlStrDup(std::u16string(text).c_str(), "entity text");
    record->ownsText = true;
    record->length = static_cast<PVInt32>(text.size());
    keepInternalSubset_ = true;
    return record;
  }
  undeclaredRecord_ = nullptr;
  PVEntityDef* record = SourceEntityRecord(name);
  if (record && !record->external) return record;
  // The parser's own sets know every declaration of this document's DTD and
  // the predefined entities; an entity declared nowhere expands to nothing,
  // unless XML's Entity Declared constraint makes the reference an error.
  if (!record) record = savedEntityManager_.lookupEntity(name, false);
  if (record && isDefaultEntityName(record->name) && !isDefaultEntityName(name)) record = nullptr;
  if (!record) {
    if (undeclaredEntityIsFatal()) return nullptr;
    undeclaredRecord_ = StaticEntityRecord(name);
    return undeclaredRecord_;
  }
  if (record->external && !record->text) {
    if (!record->base && !documentUrl_.empty()) record->base = sgmlStrDup(documentUrl_.c_str(), "entity base");
    // A data entity's file (a picture) is the business of what shows it: it
    // is neither read into memory nor asked for here.
    if (!entityKindIsExternalData(record->kind)) gParserCallbacks.entity.locateExternalEntity(record, false);
  }
  return record;
}

// Outside text names files only through the source document's own
// declarations: anything else it names stays unread (and nobody is asked
// for it), so a pasted DOCTYPE cannot bring a local file into the document.
bool PVDocBuilder::MayReadExternal(const PVEntityDef* record) const {
  if (!outsideText_) return true;
  return record && record == staticRecord_.get() && !record->parameter && record->kind == kEntityExternalText &&
         !sourceExternalName_.empty() && view(record->name) == sourceExternalName_;
}

void PVDocBuilder::LocateExternalEntity(PVEntityDef* record, bool mustExist) {
  if (!MayReadExternal(record)) return;
  savedEntityManager_.locateExternalEntity(record, mustExist);
}

// The notations the internal subset just declared, into the document's own
// table: the document type's are imported beside them with its rules.
void PVDocBuilder::KeepInternalSubsetNotations() {
  PVNotationTable& table = document_->GetNotationTable();
  for (std::size_t i = 0; i < gRuleTables.notations.size(); ++i) {
    const NotationRecord& notation = gRuleTables.notations[i];
    const auto index = static_cast<PVInt16>(i);
    if (notation.publicId == notation.systemId || !isNotationInternal(index)) continue;
    PVUInt16 id = table.Lookup(notationName(index));
    if (id == PVNameTable::kNoId) id = table.AddNotation(notationName(index));
    if (id == PVNameTable::kNoId) continue;
    table.SetInternalNotation(id, gRuleTables.notationIds.At(notation.systemId),
                              gRuleTables.notationIds.At(notation.publicId), 0);
  }
}

void PVDocBuilder::InternalSubset(PVWChar* text, PVInt32 elementCount, PVInt32 notationCount) {
  if (notationCount > 0) KeepInternalSubsetNotations();
  if (!text) return;
  if (elementCount > 0 || notationCount > 0 || keepInternalSubset_) {
    document_->SetInternalSubset(text);
    return;
  }
  pvFree(text);
}

void PVDocBuilder::SetDocumentEncoding(bool byteOrderMark, PVInt32 encoding) {
  document_->SetDocumentEncoding(byteOrderMark, encoding);
}

// ---- Messages ----

bool PVDocBuilder::KeepsMessage(PVInt32 severity) const { return document_->KeepsMessage(severity); }

bool PVDocBuilder::ReportMessage(PVInt32 code, PVInt32 severity, PVInt32 position, PVInt32 reserved,
                                 const PVWChar* message, const PVWChar* extra, const PVWChar* detail) {
  (void)position;
  (void)reserved;
  PlacePendingText();  // the message's location is the insertion point
  bool result = document_->ReportMessage(0, severity, code, message, insertionPoint_, message, extra, detail);
  if (stopOnErrors_ && (severity == kError || severity == kFatal)) {
    if (!quietErrors_) {
      std::u16string text(view(message));
      for (const PVWChar* part : {extra, detail})
        if (part && *part) text += u"\n" + std::u16string(part);
      pvErrorBox(text.c_str());
    }
    return false;
  }
  return result;
}
