/*
 * Walks a span of the document tree and passes what it meets to a markup output, which produces
 * the text through an encoder. The public write calls end in Write(), which sets up output,
 * encoder and checks for that one call and then starts the walk; the walk calls back the Visit
 * methods. These first run the checks for content that markup cannot carry, then write. Elements
 * and comments go through WriteNode(), which queues their content and end tag instead of
 * recursing. The visitors rely on the output set by Write(), so they work only during a walk.
 */
#include "model/writer/pvdocwriter.h"

#include "base/streams/pvstream.h"
#include "base/encoding/pvtextencoder.h"
#include "base/memory/pvheap.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvcommentnode.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/nodes/pvpinode.h"
#include "model/document/pvspan.h"

namespace {

struct ExportSettings {
  bool docTypeDecl = true;
  bool sgmlDecl = false;
};

// A local static is constructed on first use, so the settings are ready even for a caller that
// runs during static initialization.
ExportSettings& exportSettings() {
  static ExportSettings settings;
  return settings;
}

}  // namespace

PVDocWriter::PVDocWriter(PVDocument& document)
    : PVNodeVisitor(nullptr, kWriterWalkMode), doc_(document) {
  // The settings are read once, here; a later SetExportSettings() does not change a writer that
  // already exists.
  const ExportSettings& settings = exportSettings();
  if (settings.docTypeDecl && document.IsDoctypePresent()) options_ = PVMarkupOutput::kGeneralDocType;
  if (settings.sgmlDecl) options_ |= PVMarkupOutput::kSgmlDecl;
}

PVDocWriter::~PVDocWriter() = default;

void PVDocWriter::SetExportSettings(bool docTypeDecl, bool sgmlDecl) {
  exportSettings() = {docTypeDecl, sgmlDecl};
}

void PVDocWriter::WriteDocument(PVStream& stream, bool raw, bool withMarks) {
  PVDocRoot* root = doc_.GetRoot();
  const PVSpan whole(root, 0, root->GetLength());
  Write(stream, whole, raw, withMarks);
}

void PVDocWriter::WriteSpan(PVStream& stream, const PVSpan& span, bool raw, bool withMarks) {
  const PVNode* container = span.GetContainer();
  if (container && container->GetKind() != kKindDocRoot) fragment_ = true;
  Write(stream, span, raw, withMarks);
}

std::unique_ptr<PVMarkupOutput> PVDocWriter::CreateOutput(PVNode* container) {
  return std::make_unique<PVMarkupOutput>(container, false);
}

void PVDocWriter::Write(PVStream& stream, const PVSpan& span, bool raw, bool withMarks) {
  const PVInt32 code = doc_.GetOutputEncoding();
  const bool unicode = code == PVTextEncoder::kUtf8 || code == PVTextEncoder::kUtf16LE ||
                       code == PVTextEncoder::kUtf16BE;
  // Raw characters are honoured only for the Unicode encodings, since another encoding may have no
  // code for a character.
  raw_ = raw && unicode;
  withMarks_ = withMarks;
  std::unique_ptr<PVMarkupOutput> output = CreateOutput(span.GetContainer());
  // A wide stream takes the characters as they are; a byte stream gets them
  // in the document's encoding.
  PVTextEncoder encoder(stream.IsWideText() ? PVTextEncoder::kUsAscii : code, stream);
  output->SetEncoder(&encoder, raw_);
  output_ = output.get();
  encoder_ = &encoder;
  // Output and encoder are locals of this call. The guard is declared after them, so it runs
  // before they are destroyed, also when a check throws, and leaves no dangling pointers in the
  // writer.
  struct Detach {
    PVDocWriter* writer;
    ~Detach() {
      writer->output_ = nullptr;
      writer->encoder_ = nullptr;
    }
  } detach{this};
  const PVNode* container = span.GetContainer();
  // Only a whole XML document with its prolog is checked at the top level; a span inside an
  // element may well hold text or several elements.
  checksDocumentLevel_ = refusesIllFormed_ && doc_.IsXml() && !(options_ & PVMarkupOutput::kNoProlog) &&
                         container && container->GetKind() == kKindDocRoot;
  // Starts afresh so that the root element of an earlier write is not counted in this one.
  documentLevel_ = PVDocumentLevelCheck();
  if (!(options_ & PVMarkupOutput::kNoProlog) && doc_.GetRules()) output->WriteProlog(options_);
  WalkSpan(span, withMarks_);
}

// The list ends at -1: with 12, 15, -1 the tags of types 12 and 15 are left out. Their content is
// still written, because WriteNode() queues it in either case.
bool PVDocWriter::PassesFilter(const PVNode* node) const {
  if (!filter_) return true;
  for (const PVInt16* id = filter_; *id != -1; ++id)
    if (*id == node->GetElementId()) return false;
  return true;
}

void PVDocWriter::WriteNode(PVNode* node) {
  const bool passes = PassesFilter(node);
  if (passes) output_->WriteStartTag(node, fragment_ && node == firstElement_);
  // Queued, not walked here: a tree of any depth is written without a call
  // frame a level.
  QueueWalkNode(node, withMarks_);
  // Queued after the content so that the end tag follows it. The filter result from above decides
  // both tags, which keeps them paired.
  if (passes) Queue([this, node] { output_->WriteEndTag(node); });
}

bool PVDocWriter::AtCheckedDocumentLevel(const PVNode* node) const {
  return checksDocumentLevel_ && node && node->GetKind() == kKindDocRoot;
}

void PVDocWriter::VisitElement(PVNode* node) {
  if (AtCheckedDocumentLevel(node->GetParent())) {
    std::unique_ptr<PVWChar, PVFreeDeleter> name(doc_.GetElementName(node));
    documentLevel_.Element(name.get());
  }
  // Runs before WriteNode(), so a refused element has not yet had its start tag written.
  if (refusesIllFormed_) pvCheckWritableAttrValues(*static_cast<const PVElement*>(node));
  // Must be set before WriteNode(), which compares the node with it to recognize the first element
  // of a fragment.
  if (!firstElement_) firstElement_ = node;
  WriteNode(node);
}

void PVDocWriter::VisitEntityRef(PVNode* node) {
  // Needs no test of refusesIllFormed_, because checksDocumentLevel_ is false whenever refusal is
  // off.
  if (AtCheckedDocumentLevel(node->GetParent())) documentLevel_.Other();
  output_->WriteReference(node);
}

void PVDocWriter::VisitCharRef(PVNode* node) {
  if (refusesIllFormed_) {
    if (AtCheckedDocumentLevel(node->GetParent())) documentLevel_.Other();
    pvCheckWritableCharRef(*static_cast<const PVCharRefNode*>(node), doc_.IsXml());
  }
  output_->WriteCharRef(node);
}

void PVDocWriter::VisitComment(PVNode* node) {
  if (refusesIllFormed_) pvCheckWritableComment(*static_cast<const PVCommentNode*>(node));
  WriteNode(node);
}

void PVDocWriter::VisitPI(PVNode* node) {
  if (refusesIllFormed_) pvCheckWritableInstruction(*static_cast<const PVPINode*>(node), doc_.IsXml());
  output_->WritePI(node);
}

void PVDocWriter::WriteRun(PVNode* node, PVUInt32 start, PVUInt32 count) {
  const PVWChar* text = static_cast<PVContentNode*>(node)->GetText();
  // Passes the node itself and not its parent, since here it is the container that holds the text
  // run.
  if (AtCheckedDocumentLevel(node)) documentLevel_.Text(text + start, count);
  if (refusesIllFormed_) pvCheckWritableText(std::u16string_view(text + start, count));
  output_->WriteCharData(node, text + start, count);
}

void PVDocWriter::VisitText(PVNode* node, PVUInt32 start, PVUInt32 count) {
  WriteRun(node, start, count);
}

void PVDocWriter::VisitChar(PVNode* node, PVUInt32 position) { WriteRun(node, position, 1); }

void PVDocWriter::VisitElementContentText(PVNode* node, PVUInt32 start, PVUInt32 count) {
  WriteRun(node, start, count);
}
