#include "platform/script/pvscripttimebudget.h"

#include "base/core/pvformat.h"
#include "base/pvrc/pvinigetters.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"

namespace {

constexpr PVUInt16 kMsgTimeLimitQuestion = 63947;
constexpr PVUInt16 kMsgStopButton = 63948;
constexpr PVUInt16 kMsgContinueButton = 63949;
constexpr PVUInt16 kMsgStoppedByTimeLimit = 63950;
constexpr PVUInt16 kMsgScriptCaption = 63951;
constexpr char16_t kTimeLimitVariable[] = u"script_time_limit";
constexpr int kDefaultTimeLimitSeconds = 10;

}  // namespace

void PVScriptTimeBudget::Start() {
  seconds_ = pvGetIniInt(kTimeLimitVariable, kDefaultTimeLimitSeconds, 0, 24 * 60 * 60);
  start_ = std::chrono::steady_clock::now();
}

bool PVScriptTimeBudget::SpentAndStop() {
  if (seconds_ <= 0 || asking_) return false;
  if (std::chrono::steady_clock::now() - start_ < std::chrono::seconds(seconds_)) return false;
  const PVMessageBoxMode& mode = pvMessageBoxMode();
  bool stop = true;
  if (mode.interfaceOn && !mode.quiet) {
    std::u16string question;
    pvFormatMessageString(question, kMsgTimeLimitQuestion, seconds_);
    // The first button stops: so does the headless interface, which answers it.
    asking_ = true;
    stop = pvShowNotice(pvLoadMessage(kMsgScriptCaption), question.c_str(), pvLoadMessage(kMsgStopButton),
                        pvLoadMessage(kMsgContinueButton)) == 0;
    asking_ = false;
  }
  if (!stop) start_ = std::chrono::steady_clock::now();
  return stop;
}

std::u16string PVScriptTimeBudget::StoppedDescription() const {
  std::u16string description;
  pvFormatMessageString(description, kMsgStoppedByTimeLimit, seconds_);
  return description;
}

std::u16string PVScriptTimeBudget::ScriptCaption() { return std::u16string(pvU16View(pvLoadMessage(kMsgScriptCaption))); }
