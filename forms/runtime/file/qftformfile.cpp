#include "forms/runtime/file/qftformfile.h"

#include "base/core/pviofailure.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/view/larkrunview.h"
#include "script/slarchive.h"

namespace {

constexpr const char* kFrameRecordOwner = "CLarkFrame";

// Whether the next four bytes are a section tag; nothing is taken.
bool tagFollows(CSLArchiveReader& archive) {
  CLarkSectionTag tag(archive, kFrameRecordOwner, kQftFrameTagVersion);
  if (!tag.ReadTag()) return false;
  tag.UnreadTag();
  return true;
}

// The tag between the frame object and the view record. A file that opens
// with a tag has it; in one that does not, a tag is taken only when a
// second one, the view record's own, follows it.
void skipFrameTagBeforeView(CSLArchiveReader& archive, bool leadingTag) {
  CLarkSectionTag tag(archive, kFrameRecordOwner, kQftFrameTagVersion);
  if (!tag.ReadTag()) return;
  if (!leadingTag && !tagFollows(archive)) tag.UnreadTag();
}

}  // namespace

CLarkFrameOb* QftReadForm(CSLArchiveReader& archive, CLarkRunView& view) {
  const bool leadingTag = CLarkSectionTag(archive, kFrameRecordOwner, kQftFrameTagVersion).ReadTag();
  archive.ReadString8();  // the title again: the frame object's record holds it
  auto* frame = static_cast<CLarkFrameOb*>(LarkCreateFromArchive(archive, CLarkFrameOb::kClass));
  if (!frame) archive.Throw(PVIOFailure::kDamagedData);
  try {
    frame->Serialize(archive);
    view.SetFrameOb(frame);
    skipFrameTagBeforeView(archive, leadingTag);
    view.Serialize(archive);
    CLarkSectionTag(archive, "CLarkRunView", CLarkRunView::kRecordVersion).ReadTag();
  } catch (...) {
    if (view.GetFrameObject() == frame) view.SetFrameOb(nullptr);
    frame->Discard();
    throw;
  }
  return frame;
}

bool QftWriteForm(CSLArchiveWriter& archive, CLarkRunView& view, CLarkFrameOb& frame) {
  if (view.Objects().GetCount() > CLarkRunView::kMaxRecordObjects) return false;
  CLarkSectionTag(archive, kFrameRecordOwner, kQftFrameTagVersion).WriteTag();
  archive.WriteString8(frame.m_strTitle);
  LarkWriteClassOf(archive, &frame);
  frame.Serialize(archive);
  CLarkSectionTag(archive, kFrameRecordOwner, kQftFrameTagVersion).WriteTag();
  return view.Serialize(archive);
}
