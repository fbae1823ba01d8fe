#include "shell/pvopenquestions.h"

#include "base/pvformat.h"
#include "base/pvmessages.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <string>

namespace {

constexpr PVUInt16 kMsgNoDtdQuestion = 3006;
constexpr PVUInt16 kMsgNoticeCaption = 3008;
constexpr PVUInt16 kMsgNoticeTail[] = {3032, 3033, 3034};

class PVUserOpenQuestions : public PVOpenQuestions {
public:
  int AskRules(int, std::u16string_view documentName) override {
    std::u16string text;
    pvFormatMessageString(text, kMsgNoDtdQuestion, std::u16string(documentName).c_str());
    const int answer = pvUserInterface().ShowMessageBox(text, pvLoadMessage(kMsgNoticeCaption),
                                                        pvmb::kYesNo | pvmb::kIconQuestion);
    return answer == pvid::kYes ? kWellFormed : kCancel;
  }
  int GenerationNotice(std::u16string_view text) override {
    std::u16string full(text);
    for (PVUInt16 number : kMsgNoticeTail) full += std::u16string(u"\n") + pvLoadMessage(number);
    // Buttons in order: go on (answer 1), edit as well-formed (2), cancel (0).
    static constexpr int kAnswers[] = {1, 2, 0};
    const int index = pvUserInterface().ShowNotice(pvLoadMessage(kMsgNoticeCaption), full,
                                                   {pvLoadMessage(3009), pvLoadMessage(3010), pvLoadMessage(3011)});
    return index >= 0 && index < 3 ? kAnswers[index] : 0;
  }
};

}  // namespace

PVOpenQuestions& pvDefaultOpenQuestions() {
  static PVUserOpenQuestions questions;
  return questions;
}
