/*
 * Measures elapsed time since the outermost script entry and decides, when the limit is passed,
 * whether the script stops.
 */
#include "platform/script/pvscripttimebudget.h"

#include "platform/os/pvconfigvalues.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvmessageboxes.h"

namespace {

constexpr std::uint16_t kMsgTimeLimitQuestion = 63947;
constexpr std::uint16_t kMsgStopButton = 63948;
constexpr std::uint16_t kMsgContinueButton = 63949;
constexpr std::uint16_t kMsgStoppedByTimeLimit = 63950;
constexpr std::uint16_t kMsgScriptCaption = 63951;
constexpr char16_t kTimeLimitVariable[] = u"script_time_limit";
constexpr int kDefaultTimeLimitSeconds = 10;

}  // namespace

void PVScriptTimeBudget::Start() {
  // The limit is read anew at each start and held between 0 and 86400 seconds.
  seconds_ = pvConfigInt(kTimeLimitVariable, kDefaultTimeLimitSeconds, 0, 24 * 60 * 60);
  start_ = std::chrono::steady_clock::now();
}

bool PVScriptTimeBudget::SpentAndStop() {
  // While the question is open, a nested check answers no instead of opening a second box.
  if (seconds_ <= 0 || asking_) return false;
  if (std::chrono::steady_clock::now() - start_ < std::chrono::seconds(seconds_)) return false;
  const PVMessageBoxMode& mode = pvMessageBoxMode();
  bool stop = true;
  if (mode.interfaceOn && !mode.quiet) {
    const std::u16string question = pvMessageWith(kMsgTimeLimitQuestion, seconds_);
    const std::u16string caption = pvMessageString(kMsgScriptCaption);
    const std::u16string stopLabel = pvMessageString(kMsgStopButton);
    const std::u16string continueLabel = pvMessageString(kMsgContinueButton);
    // The first button stops: so does the headless interface, which answers it.
    asking_ = true;
    // Index 0 is the stop button.
    stop = pvShowNotice(caption.c_str(), question.c_str(), stopLabel.c_str(), continueLabel.c_str()) == 0;
    asking_ = false;
  }
  // The clock restarts after the answer, so thinking time is free: with a limit of 10, a box
  // opened at 10 and answered at 25 returns at 35 at the earliest.
  if (!stop) start_ = std::chrono::steady_clock::now();
  return stop;
}

std::u16string PVScriptTimeBudget::StoppedDescription() const {
  return pvMessageWith(kMsgStoppedByTimeLimit, seconds_);
}

std::u16string PVScriptTimeBudget::ScriptCaption() { return pvMessageString(kMsgScriptCaption); }
