/*
 * Puts the questions of an open to the author through dialogs and turns the outcome into the
 * answer codes of PVOpenQuestions. The two pure virtual questions are answered by a subclass
 * private to this file, while browsing and the plain-text prompt have working defaults in the base
 * class, so another implementation must supply just those two. The shared instance keeps no state
 * between calls.
 */
#include "shell/docroad/pvopenquestions.h"

#include "base/core/pvmessages.h"
#include "platform/ui/pvuserinterface.h"
#include "shell/docroad/pvruleschoice.h"
#include "shell/docroad/pvrulesfiledlg.h"

#include <string>

namespace {

constexpr PVUInt16 kMsgNoticeCaption = 3008;
constexpr PVUInt16 kMsgNoticeTail[] = {3032, 3033, 3034};

class PVUserOpenQuestions : public PVOpenQuestions {
public:
  int AskRules(int flags, std::u16string_view documentName) override {
    return pvAskForDocType(flags, documentName, u"");
  }
  int GenerationNotice(std::u16string_view text) override {
    std::u16string full(text);
    for (PVUInt16 number : kMsgNoticeTail) full += std::u16string(u"\n") + pvLoadMessage(number);
    // Buttons in order: go on (answer 1), edit as well-formed (2), cancel (0).
    static constexpr int kAnswers[] = {1, 2, 0};
    const int index = pvUserInterface().ShowNotice(pvLoadMessage(kMsgNoticeCaption), full,
                                                   {pvLoadMessage(3009), pvLoadMessage(3010), pvLoadMessage(3011)});
    // An index outside the table counts as cancel: index 1 gives answer 2, index -1 gives 0.
    return index >= 0 && index < 3 ? kAnswers[index] : 0;
  }
};

}  // namespace

std::optional<std::u16string> PVOpenQuestions::BrowseForAnswer(std::u16string_view documentName,
                                                               const PVDocTypeDecl& decl, int answer, int flags) {
  return pvBrowseForAnswer(documentName, decl, answer, flags);
}

int PVOpenQuestions::AskTextOpenRules(int flags, std::u16string_view documentName) {
  return pvRunTextOpenDocTypePrompt(flags, documentName, u"");
}

std::optional<std::u16string> PVOpenQuestions::BrowseForTextOpen(int flags, std::u16string_view documentName,
                                                                 const PVDocTypeDecl& decl) {
  // The declaration is of use only when the flags call it known; without that bit the dialog goes
  // by the document's name alone, and kDtd is not tested.
  if (!(flags & pvrules::kDeclKnown)) return pvBrowseDocTypeFileNamed(documentName, flags);
  if (flags & pvrules::kDtd) return pvBrowseDtdFile(documentName, decl, flags);
  return pvBrowseSchemaFile(documentName, decl.publicId, decl.systemId, flags);
}

PVOpenQuestions& pvDefaultOpenQuestions() {
  static PVUserOpenQuestions questions;
  return questions;
}
