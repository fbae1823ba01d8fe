/*
 * Keeps the state of an import's progress and passes changes to virtual Show functions, which do
 * nothing in the base class and which a windowed dialog overrides. Cancel is a flag set while
 * waiting events run and taken by the next CancelPending.
 */
#include "wordimport/driver/pvimportprogress.h"

#include "wordimport/typelib/pvimportstrings.h"

namespace {

PVImportProgressMaker gMaker = nullptr;

}  // namespace

void PVImportProgress::SetRange(long lower, long upper) {
  lower_ = lower;
  upper_ = upper;
  ShowBar(lower_, upper_, position_);
}

void PVImportProgress::SetPosition(long position) {
  ProcessWaitingEvents();
  position_ = position;
  ShowBar(lower_, upper_, position_);
  // The text names the upper bound as well, so SetRange must come before the first SetPosition.
  SetStatic(kParagraphsStatic, pvImportParagraphsProcessed(position_, upper_));
}

void PVImportProgress::SetCaption(const std::u16string& caption) {
  caption_ = caption;
  ShowCaption(caption_);
}

void PVImportProgress::SetStatic(int id, const std::u16string& text) {
  std::u16string* shown = Static(id);
  // An unknown id is ignored.
  if (!shown || *shown == text) return;
  *shown = text;
  ShowStatic(id, text);
}

bool PVImportProgress::CancelPending() {
  ProcessWaitingEvents();
  const bool pending = cancelPending_;
  // Clearing the flag makes one click count once.
  cancelPending_ = false;
  return pending;
}

const std::u16string& PVImportProgress::StaticText(int id) const {
  static const std::u16string kNone;
  const std::u16string* text = const_cast<PVImportProgress*>(this)->Static(id);
  return text ? *text : kNone;
}

std::u16string* PVImportProgress::Static(int id) {
  switch (id) {
    case kParagraphsStatic: return &paragraphs_;
    case kDetailStatic: return &detail_;
    case kItemStatic: return &item_;
    default: return nullptr;
  }
}

void pvSetImportProgressMaker(PVImportProgressMaker maker) { gMaker = maker; }

std::unique_ptr<PVImportProgress> pvMakeImportProgress() {
  // A maker that returns null also leads to the windowless progress.
  if (gMaker)
    if (std::unique_ptr<PVImportProgress> made = gMaker()) return made;
  return std::make_unique<PVImportProgress>();
}
