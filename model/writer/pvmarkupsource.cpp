/*
 * Produces a document's markup in pieces, one for each call of Step. Step builds an encoder and an
 * output as locals, lends them to the walker callbacks through output_ and stream_, and starts a
 * walk from the span's position. The callback that writes a piece also moves the span past it, so
 * the next step resumes there. Callbacks use output_ without a test, so they may run only inside
 * Step. Step itself does not look at done_; the caller has to ask IsDone between steps.
 */
#include "model/writer/pvmarkupsource.h"

#include "base/streams/pvmemstream.h"
#include "base/encoding/pvtextencoder.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvdocwriter.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/nodes/pvnode.h"

namespace {

bool HasStartMarkup(PVInt32 kind) {
  switch (kind) {
    case kKindComment:
    case kKindElement:
    case kKindAttrElement:
    case kKindMarkedSection:
    case kKindTableInfoElement:
    case kKindTableElement:
      return true;
    default:
      return false;
  }
}

}  // namespace

PVMarkupSource::PVMarkupSource(PVDocument& document)
    : PVDocWalker(document.GetRoot(), 0, document.GetRoot()->GetLength()), document_(document),
      wholeDocument_(true) {
  InitOptions();
}

PVMarkupSource::PVMarkupSource(PVDocument& document, const PVSpan& range)
    : PVDocWalker(range.GetContainer(), range.GetStart(), range.GetEnd()), document_(document),
      wholeDocument_(false) {
  InitOptions();
}

PVMarkupSource::~PVMarkupSource() = default;

// The prolog bit is cleared because here it records progress: if it stayed set from the writer's
// options, WalkBegin would skip the prolog.
void PVMarkupSource::InitOptions() {
  // The writer's export settings decide the DOCTYPE and SGML declaration.
  options_ = PVDocWriter(document_).GetOptions() & PVUInt16(~kPrologDone);
  currentNode_ = GetContainer();
}

void PVMarkupSource::RefreshText() {
  text_ = stream_ ? stream_->GetText() : nullptr;
  length_ = stream_ ? stream_->GetLength() : 0;
}

void PVMarkupSource::Step(PVMemStream& stream, bool rawChars) {
  const PVInt32 code = document_.GetOutputEncoding();
  const bool unicode = code == PVTextEncoder::kUtf8 || code == PVTextEncoder::kUtf16LE ||
                       code == PVTextEncoder::kUtf16BE;
  // A wide stream takes the characters as they are.
  PVTextEncoder encoder(PVTextEncoder::kUsAscii, stream);
  PVMarkupOutput output(GetContainer(), true);
  output.SetEncoder(&encoder, rawChars && unicode);
  stream_ = &stream;
  output_ = &output;
  // The stop is taken once, before Set collapses the span to its start; from then on GetEnd is
  // only the walk's position. It is the first child at or after the end offset, or the container
  // itself when there is none.
  if (!wholeDocument_ && !stopKnown_) {
    stopKnown_ = true;
    stopContainer_ = GetContainer();
    stopOffset_ = GetEnd();
    PVNode* next = stopContainer_->FirstChildAtOrAfter(stopOffset_);
    stopNode_ = next ? next : stopContainer_;
  }
  Set(GetStart(), GetStart());
  // Declared after the encoder and the output, so it is destroyed before them: the members never
  // outlive the locals they point to, even when the walk throws.
  struct Forget {
    PVMarkupSource& source;
    ~Forget() {
      source.RefreshText();
      source.output_ = nullptr;
      source.stream_ = nullptr;
    }
  } forget{*this};
  Walk(false, false, true, true);
  RefreshText();
}

// Without rules the done bit stays clear, and the test is simply made again at the next step.
PVInt32 PVMarkupSource::WalkBegin() {
  if ((options_ & kPrologDone) || !document_.GetRules()) return 1;
  output_->WriteProlog(options_);
  options_ |= kPrologDone;
  RefreshText();
  return 0;
}

PVInt32 PVMarkupSource::VisitText(const PVWChar* text, PVUInt32 length) {
  currentNode_ = GetContainer();
  PVUInt32 start = GetStart(), end = GetEnd();
  // The run that reaches the stop is cut there. A run from 10 to 30 with the stop at 18 gives 8
  // characters; one that starts at 18 or later gives none.
  if (!wholeDocument_ && currentNode_ == stopContainer_ && end >= stopOffset_) {
    done_ = true;
    end = start < stopOffset_ ? stopOffset_ : start;
    length = end - start;
  }
  output_->WriteCharData(currentNode_, text, length);
  StepWithin(end, end);  // the next step goes on after the run
  RefreshText();
  return 0;
}

PVInt32 PVMarkupSource::EnterNode(PVNode* node) {
  if (IsStopNode(node)) {
    done_ = true;
    return 0;
  }
  const PVInt32 kind = node->GetKind();
  PVNode* parent = node->GetParent();
  // A node takes one place in its parent, so the place after it is its anchor plus one.
  auto stepPast = [&] { StepWithin(node->GetAnchor() + 1, node->GetAnchor() + 1, parent); };
  if (kind == kKindEntityRef) {
    output_->WriteReference(node);
    stepPast();
  } else if (kind == kKindCharRef) {
    output_->WriteCharRef(node);
    stepPast();
  } else if (kind == kKindPI) {
    output_->WritePI(node);
    stepPast();
  } else if (HasStartMarkup(kind)) {
    output_->WriteStartTag(node, false);
    // Going on at offset 0 inside the node makes its content the next piece; its end markup comes
    // from LeaveContainer.
    StepWithin(0, 0, node);
    currentNode_ = node;
  } else {
    return kEnterNode;
  }
  RefreshText();
  return 0;
}

PVInt32 PVMarkupSource::LeaveContainer(PVNode* container) {
  if (IsStopNode(container)) {
    done_ = true;
    return 0;
  }
  output_->WriteEndTag(container);
  currentNode_ = container;
  if (PVNode* parent = container->GetParent()) {
    StepWithin(container->GetAnchor() + 1, container->GetAnchor() + 1, parent);
    // Needed when the stop is the container itself, as no later child would end the source: with
    // the stop at 6, leaving a child at anchor 5 finishes it.
    if (!wholeDocument_ && parent == stopNode_ && container->GetAnchor() + 1 >= stopOffset_) done_ = true;
  }
  RefreshText();
  return 0;
}

PVInt32 PVMarkupSource::WalkEnd(PVInt32 result) {
  if ((result & 0xFF) == 1) done_ = true;
  return result;
}
