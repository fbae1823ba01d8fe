// The processing instructions that carry revision marks in written markup.
#include "model/writer/pvmarkupoutput.h"

#include "base/memory/pvheap.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/revisions/pvtimestamp.h"
#include "platform/text/pvprintf.h"

namespace {

constexpr const PVWChar* kInsertionStart = u"qn-insertion_mark_start";
constexpr const PVWChar* kInsertionEnd = u"qn-insertion_mark_end";
constexpr const PVWChar* kDeletion = u"qn-deletion_mark";
constexpr const PVWChar* kInsertionInCData = u"qn-insertion_mark_CDATA";
constexpr const PVWChar* kDeletionInCData = u"qn-deletion_mark_CDATA";

}  // namespace

// The position -1 means that no range attributes are written.
void PVMarkupOutput::WriteInsertionStart(PVRevisionMark* mark) { WriteChangeMark(kInsertionStart, -1, true, mark, nullptr); }
// Leaves out author and time, which the start instruction of the pair already carries.
void PVMarkupOutput::WriteInsertionEnd(PVRevisionMark* mark) { WriteChangeMark(kInsertionEnd, -1, false, mark, nullptr); }

// The extra text goes into the instruction exactly as given, so the caller has to escape it
// beforehand.
void PVMarkupOutput::WriteDeletion(PVRevisionMark* mark, const PVWChar* extra) {
  WriteChangeMark(kDeletion, -1, true, mark, extra);
}

void PVMarkupOutput::WriteInsertionInCData(PVRevisionMark* mark, PVInt32 position) {
  WriteChangeMark(kInsertionInCData, position, true, mark, nullptr);
}

void PVMarkupOutput::WriteDeletionInCData(PVRevisionMark* mark, PVInt32 position, const PVWChar* extra) {
  WriteChangeMark(kDeletionInCData, position, true, mark, extra);
}

void PVMarkupOutput::WriteRangeAttributes(PVRevisionMark* mark, PVInt32 position) {
  Write(u" ");
  const std::u16string at = pvSprintf(u"%d", position);
  // An empty mark has a single point, written as "at". Otherwise the end is exclusive: position 5
  // and length 3 give start 5 and end 8.
  if (mark->GetLength() == 0) {
    WriteAttribute(u"at", at.c_str());
    return;
  }
  WriteAttribute(u"start", at.c_str());
  Write(u" ");
  const std::u16string end = pvSprintf(u"%d", position + PVInt32(mark->GetLength()));
  WriteAttribute(u"end", end.c_str());
}

// The author is escaped like the deleted content, so that a quotation mark
// or "?>" in a name cannot end the attribute or the instruction.
void PVMarkupOutput::WriteChangeMark(const PVWChar* target, PVInt32 position, bool withAuthor, PVRevisionMark* mark,
                                     const PVWChar* extra) {
  OpenPI();
  Write(target);
  // Without a mark the instruction consists of its target and the extra text alone.
  if (withAuthor && mark) {
    Write(u" ");
    WriteAttribute(u"author", pvEscapeXmlText(mark->GetAuthor()).c_str());
    PVTimeStamp stamp;
    stamp.SetFromTime(mark->GetTime());
    Write(u" ");
    WriteAttribute(u"time", stamp.Format().c_str());
  }
  // The test is against -1 and not 0, because 0 is a valid position: the first character of the
  // section.
  if (position != -1 && mark) WriteRangeAttributes(mark, position);
  // A null or empty text is skipped together with its blank, so the instruction does not end in a
  // stray space.
  if (extra && *extra) {
    Write(u" ");
    Write(extra);
  }
  ClosePI();
}
