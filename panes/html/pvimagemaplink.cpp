/*
 * Reads how an image is linked to a map, checks the author's choice and stores it in a map record.
 * Fill sets the public fields from the page, CheckOk judges them without any display, ConfirmOk
 * shows its verdict, and ApplyTo copies the choice. currentUsemap_ links Fill to CheckOk, so Fill
 * has to run first for the image's own map to be recognised.
 */
#include "panes/html/pvimagemaplink.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "engine/clipboard/pvdropmarkup.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/html/pvhtmlqueries.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvcase.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvuserinterface.h"

#include <string>

namespace {

// The HREF of the A element around the image, empty when none.
std::u16string enclosingLinkTarget(const PVDocument& document, const PVNode* image) {
  // The search starts at the parent and ends at the nearest A, even one without HREF, which gives
  // an empty target.
  for (const PVNode* node = image ? image->GetParent() : nullptr; node; node = node->GetParent())
    if (pvIsHtmlElementNamed(document, node, u"A")) return pvHtmlAttribute(document, node, u"HREF").value_or(u"");
  return {};
}

}  // namespace

void PVImageMapLink::Fill(PVDocEditor* editor, const PVNode* image) {
  const PVDocument* document = editor ? editor->GetDocument() : nullptr;
  hasPage_ = document != nullptr;
  serverSide = clientSide = false;
  mapFile.clear();
  mapName.clear();
  currentUsemap_.reset();
  if (!document) return;
  if (image && pvHasIsmap(*document, image)) {
    serverSide = true;
    mapFile = enclosingLinkTarget(*document, image);
  }
  if (image) currentUsemap_ = pvUsemapOf(*document, image);
  if (currentUsemap_ && !currentUsemap_->empty()) {
    clientSide = true;
    mapName = *currentUsemap_;
  } else if (!serverSide) {
    // Only a proposal: clientSide stays false, so the name takes effect once the author chooses
    // that side.
    mapName = ProposedName(editor);
  }
}

PVImageMapLink::Verdict PVImageMapLink::CheckOk(PVDocEditor* editor) const {
  if (serverSide && mapFile.empty()) return {Check::kError, kFileEmpty};
  if (clientSide) {
    if (mapName.empty()) return {Check::kError, kNameEmpty};
    const PVDocument* document = editor ? editor->GetDocument() : nullptr;
    // The image's own map may keep its name. If the image uses "Map1", typing "map1" is no clash,
    // as case is ignored.
    const bool current = currentUsemap_ && pvEqualNoCase(*currentUsemap_, mapName);
    if (document && !current && pvFindMapByName(*document, mapName)) return {Check::kAskNameTaken, kNameTaken};
  }
  if (!serverSide && !clientSide) return {Check::kError, kNoneChosen};
  return {};
}

bool PVImageMapLink::ConfirmOk(PVDocEditor* editor) const {
  constexpr PVUInt16 kYes = 3713;
  const Verdict verdict = CheckOk(editor);
  switch (verdict.check) {
    case Check::kAccept: return true;
    case Check::kError: pvErrorBox(pvLoadMessage(verdict.message)); return false;
    case Check::kAskNameTaken: {
      std::u16string question;
      pvFormatMessageString(question, verdict.message, mapName.c_str());
      // Only the answer 0 lets the dialog close; any other result keeps it open.
      return pvShowNotice(pvLoadMessage(kTitle), question.c_str(), pvLoadMessage(kYes), pvLoadMessage(kUseOtherName)) == 0;
    }
  }
  return false;
}

bool PVImageMapLink::ChooseMapFile(PVDocEditor* editor) {
  const std::optional<std::u16string> chosen = pvUserInterface().ChooseFile(pvLoadMessage(kTitle), u"*.map");
  if (!chosen || chosen->empty()) return false;
  mapFile = pvFileAddressFor(editor, *chosen);
  return true;
}

void PVImageMapLink::ApplyTo(PVImageMapRecord& record) const {
  // Both are reset first, so a side that has been switched off leaves no earlier value in the
  // record.
  record.name.reset();
  record.file.reset();
  if (clientSide && !mapName.empty()) record.name = mapName;
  if (serverSide && !mapFile.empty()) record.file = mapFile;
}

std::u16string PVImageMapLink::ProposedName(PVDocEditor* editor) {
  const std::u16string prefix = pvLoadMessage(kProposedPrefix);
  const PVDocument* document = editor ? editor->GetDocument() : nullptr;
  // With the prefix "Map" and Map1 and Map2 taken, the result is Map3. The last number tried is
  // 4095; if that is taken too, the bare prefix is returned unchecked.
  for (int n = 1; n < kHighestProposed; ++n) {
    const std::string digits = std::to_string(n);
    const std::u16string name = prefix + std::u16string(digits.begin(), digits.end());
    if (!document || !pvFindMapByName(*document, name)) return name;
  }
  return prefix;
}
