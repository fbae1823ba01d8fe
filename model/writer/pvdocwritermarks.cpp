// The writer's side of revision marks: insertions are bracketed by change-mark
// instructions, deletions become one instruction holding the deleted markup.
#include "model/writer/pvdocwriter.h"

#include "base/streams/pvmemstream.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/nodes/pvnode.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvrevisionmarks.h"

#include <algorithm>

namespace {

// Marks inside CDATA sections cannot be written where they are: an
// instruction there would become part of the section's text.
bool insideCData(const PVRevisionMark* mark) {
  const PVNode* container = mark->GetContainer();
  return container && container->IsCDataSection();
}

// The characters of the section written before the offset: children's
// placeholders (0) and characters of code 1 are not written as text.
PVInt32 cdataPosition(const PVRevisionMark* mark) {
  const auto* section = static_cast<const PVContentNode*>(mark->GetContainer());
  const PVWChar* text = section->GetText();
  const PVUInt32 end = std::min(mark->GetStart(), section->GetLength());
  PVInt32 count = 0;
  for (PVUInt32 i = 0; text && i < end; ++i)
    if (text[i] != 0 && text[i] != 1) ++count;
  return count;
}

class DeferredMarkWriter : public PVRevisionMarkVisitor {
public:
  DeferredMarkWriter(PVDocWriter& writer, PVMarkupOutput& output, PVInt32 position)
      : writer_(writer), output_(output), position_(position) {}
  void VisitInsertion(PVInsertionMark& mark) override { output_.WriteInsertionInCData(&mark, position_); }
  void VisitDeletion(PVDeletionMark& mark) override { writer_.WriteDeletionMark(&mark, position_); }

private:
  PVDocWriter& writer_;
  PVMarkupOutput& output_;
  PVInt32 position_;
};

}  // namespace

void PVDocWriter::VisitMarkedSection(PVNode* node) {
  if (AtCheckedDocumentLevel(node->GetParent())) documentLevel_.Other();
  if (!withMarks_ || !node->IsCDataSection()) {
    WriteNode(node);
    return;
  }
  deferred_.clear();
  WriteNode(node);
  Queue([this] { FlushDeferredMarks(); });
}

void PVDocWriter::FlushDeferredMarks() {
  std::vector<std::pair<PVRevisionMark*, PVInt32>> marks;
  marks.swap(deferred_);
  for (const auto& [mark, position] : marks) {
    DeferredMarkWriter visitor(*this, *output_, position);
    mark->Accept(visitor);
  }
}

// The marks of a place are handed over one after another before anything of
// the first is written: each queues all it writes, so that they come out in
// their order.
void PVDocWriter::VisitInsertion(PVRevisionMark* mark, PVUInt32) {
  if (insideCData(mark)) {
    deferred_.emplace_back(mark, cdataPosition(mark));
    QueueWalk(mark->GetContainer(), mark->GetStart(), mark->GetEnd(), false);
    return;
  }
  Queue([this, mark] { output_->WriteInsertionStart(mark); });
  WriteInsertedRange(mark);
  Queue([this, mark] { output_->WriteInsertionEnd(mark); });
}

// The inserted content with the deletions made in it since, each where it
// was made: the walk of the run the insertion stands in steps over them.
void PVDocWriter::WriteInsertedRange(PVRevisionMark* insertion) {
  PVNode* container = insertion->GetContainer();
  PVUInt32 pos = insertion->GetStart();
  for (PVRevisionMark* mark = PVRevisionMarks::Next(insertion); mark && mark->GetStart() < insertion->GetEnd();
       mark = PVRevisionMarks::Next(mark)) {
    if (!pvIsDeletionMark(mark)) continue;
    QueueWalk(container, pos, mark->GetStart(), false);
    pos = mark->GetStart();
    Queue([this, mark] { WriteDeletionMark(mark, -1); });
  }
  QueueWalk(container, pos, insertion->GetEnd(), false);
}

void PVDocWriter::VisitDeletion(PVRevisionMark* mark) {
  if (insideCData(mark)) deferred_.emplace_back(mark, cdataPosition(mark));
  else Queue([this, mark] { WriteDeletionMark(mark, -1); });
}

void PVDocWriter::WriteDeletionMark(PVRevisionMark* mark, PVInt32 position) {
  PVDocument* held = static_cast<PVDeletionMark*>(mark)->GetHeld();
  if (!held) return;
  held->SetOutputEncoding(doc_.GetOutputEncoding());
  // A writer of its own: this writer's output stays untouched whatever
  // happens in the nested write.
  PVMemStream text;
  PVDocWriter nested(*held);
  nested.SetOptions(PVMarkupOutput::kNoProlog);
  nested.WriteDocument(text, raw_, false);
  const std::u16string extra = u"data=\"" + pvEscapeXmlText(text.GetText()) + u"\"";
  if (position >= 0) output_->WriteDeletionInCData(mark, position, extra.c_str());
  else output_->WriteDeletion(mark, extra.c_str());
}
