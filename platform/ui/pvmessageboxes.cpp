/*
 * Shows boxes, questions and notices through the user interface in force, after checking the
 * shared mode that can suppress them. The mode is read afresh on each call, so a change takes
 * effect from the next box. Null texts and captions are turned into empty views before they reach
 * the interface.
 */
#include "platform/ui/pvmessageboxes.h"

#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <optional>
#include <vector>

namespace {

constexpr std::uint16_t kNoTextMessage = 3708;

// No value means that the box is to be shown. A switched-off interface takes precedence over quiet
// mode: with both set the answer is 0, not quietAnswer.
std::optional<int> answerWithoutShowing() {
  const PVMessageBoxMode& mode = pvMessageBoxMode();
  if (!mode.interfaceOn) return 0;
  if (mode.quiet) return mode.quietAnswer;
  return std::nullopt;
}

int showBox(const PVWChar* text, unsigned style) {
  // The condition tests whether there is an answer, not its value, so an answer of 0 also returns
  // here.
  if (auto answer = answerWithoutShowing()) return *answer;
  // Only null gets the substitute message, and it replaces the caller's style too; an empty string
  // is shown as an empty box.
  if (!text) {
    return pvUserInterface().ShowMessageBox(pvMessageText(kNoTextMessage).value_or(u""), u"",
                                            pvmb::kSystemModal | pvmb::kIconStop);
  }
  return pvUserInterface().ShowMessageBox(pvU16View(text), u"", style);
}

}  // namespace

PVMessageBoxMode& pvMessageBoxMode() {
  static PVMessageBoxMode mode;
  return mode;
}

int pvErrorBox(const PVWChar* text) { return showBox(text, pvmb::kTaskModal | pvmb::kIconStop); }

int pvInfoBox(const PVWChar* text) {
  return showBox(text, pvmb::kTaskModal | pvmb::kIconInformation);
}

int pvMessageBox(const PVWChar* text, unsigned style, const PVWChar* caption) {
  if (auto answer = answerWithoutShowing()) return *answer;
  return pvUserInterface().ShowMessageBox(pvU16View(text), pvU16View(caption), style);
}

bool pvConfirmRefused(const PVWChar* question, const PVWChar* caption, const PVWChar* detail) {
  const PVMessageBoxMode& mode = pvMessageBoxMode();
  // quietAnswer plays no part here: a question that is not shown counts as not refused.
  if (!mode.interfaceOn || mode.quiet) return false;
  return !pvUserInterface().Confirm(pvU16View(question), pvU16View(caption), pvU16View(detail));
}

int pvShowNoticeEx(const PVWChar* caption, const PVWChar* text, const PVWChar* first,
                   const PVWChar* middle, const PVWChar* last) {
  if (auto answer = answerWithoutShowing()) return *answer;
  std::vector<std::u16string> buttons;
  for (const PVWChar* label : {first, middle, last})
    if (label && *label) buttons.emplace_back(pvU16View(label));
  return pvUserInterface().ShowNotice(pvU16View(caption), pvU16View(text), buttons);
}

int pvShowNotice(const PVWChar* caption, const PVWChar* text, const PVWChar* first,
                 const PVWChar* last) {
  return pvShowNoticeEx(caption, text, first, nullptr, last);
}
