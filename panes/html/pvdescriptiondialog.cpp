/*
 * Edits a description kept in a page of its own. The constructor proposes a path, Open reads that
 * page, BeforeCommand reads again once pagePath has changed, and Accept writes description back.
 * pagePath and description are open to change between these calls, while remembered_ holds the
 * path last tried.
 */
#include "panes/html/pvdescriptiondialog.h"

#include "base/core/pvmessages.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/pvrc.h"
#include "platform/text/pvcase.h"
#include "platform/ui/pvmessageboxes.h"

#include <memory>

namespace {

constexpr char16_t kPageVariable[] = u"accessibility_description_file";

PVUInt16 labelOf(PVDescribedKind kind) {
  switch (kind) {
    case PVDescribedKind::kImage: return 4645;
    case PVDescribedKind::kApplet: return 4646;
    case PVDescribedKind::kObject: return 4647;
  }
  return 4648;
}

std::u16string configuredPage() {
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetIniString(kPageVariable, u""));
  return value ? std::u16string(value.get()) : std::u16string();
}

}  // namespace

void pvDescriptionErrorBox(PVUInt16 message) {
  const std::u16string text =
      std::u16string(pvLoadMessage(message)) + u"\n" + pvLoadMessage(kDescriptionProblemDetail);
  pvErrorBox(text.c_str());
}

// pagePath is declared before elementFile_, so the proposal is made from the parameter before it
// is moved from. Reordering the members would break this.
PVDescriptionDialog::PVDescriptionDialog(std::u16string elementFile, PVDescribedKind kind,
                                         const std::u16string& knownPage)
    : pagePath(pvProposedDescriptionPage(elementFile, knownPage, configuredPage())),
      elementFile_(std::move(elementFile)),
      kind_(kind) {}

PVUInt16 PVDescriptionDialog::TitleMessage() const {
  switch (kind_) {
    case PVDescribedKind::kApplet: return 4636;
    case PVDescribedKind::kObject: return 4637;
    case PVDescribedKind::kImage: break;
  }
  return 4635;
}

std::u16string PVDescriptionDialog::LabelText() const {
  return std::u16string(pvLoadMessage(labelOf(kind_))) + std::u16string(pvDescribedFileName(elementFile_)) + u":";
}

void PVDescriptionDialog::ReadPage() {
  const PVUInt16 problem = page_.Read(pagePath, elementFile_, kind_);
  // The description is replaced even when the read reports a problem, and before the error box
  // appears.
  description = page_.GetDescription();
  if (problem) pvDescriptionErrorBox(problem);
}

void PVDescriptionDialog::Open() {
  remembered_ = pagePath;
  ReadPage();
}

void PVDescriptionDialog::BeforeCommand() {
  if (pvEqualNoCase(pagePath, remembered_)) return;
  // Remembered before the read, so a path that fails is reported once and not again at each
  // command.
  remembered_ = pagePath;
  ReadPage();
  if (page_.HasPage() && rcIsInitialised()) setrc(kPageVariable, pagePath.c_str());
}

bool PVDescriptionDialog::Accept() {
  if (!page_.HasPage()) return false;
  if (const PVUInt16 problem = page_.Write(pagePath, description)) {
    pvDescriptionErrorBox(problem);
    return false;
  }
  // cancelled_ starts out true, so only a successful write marks the dialog as accepted.
  cancelled_ = false;
  return true;
}
