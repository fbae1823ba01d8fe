/*
 * Stands in for a user by answering at once. Message boxes, prompts, notices and confirmations
 * first pass through record, which stores them and may echo them, and then return an answer fixed
 * by the style or the arguments. The file chooser leaves no record, and status text is kept apart
 * from the recorded boxes.
 */
#include "platform/ui/pvheadlessui.h"

#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"

#include <cstdio>

namespace {

// The answer that lets the program go on, for each button set.
int goOnAnswer(unsigned style) {
  // The mask drops icon and modality bits: 0x34, a yes/no box with the warning icon, becomes 0x4
  // and answers kYes.
  switch (style & pvmb::kButtonMask) {
    case pvmb::kAbortRetryIgnore: return pvid::kIgnore;
    case pvmb::kYesNoCancel:
    case pvmb::kYesNo: return pvid::kYes;
    // Answering Retry could keep a caller repeating a failed step for ever, with nobody to stop
    // it.
    case pvmb::kRetryCancel: return pvid::kCancel;
    default: return pvid::kOk;
  }
}

}  // namespace

void PVHeadlessUserInterface::record(std::u16string_view caption, std::u16string_view text,
                                     unsigned style) {
  // The views are copied because their text need not outlive the call. The list grows until
  // clear() is called.
  shown_.push_back({std::u16string(caption), std::u16string(text), style});
  if (!echo_) return;
  const std::string line = caption.empty() ? pvToUtf8(text) : pvToUtf8(caption) + ": " + pvToUtf8(text);
  // The line is passed as an argument, so a percent sign in it is not taken for a conversion.
  std::fprintf(stderr, "%s\n", line.c_str());
}

int PVHeadlessUserInterface::ShowMessageBox(std::u16string_view text, std::u16string_view caption,
                                            unsigned style) {
  record(caption, text, style);
  return goOnAnswer(style);
}

std::optional<std::u16string> PVHeadlessUserInterface::AskText(std::u16string_view prompt, std::u16string_view title,
                                                              std::u16string_view initial) {
  record(title, prompt, pvmb::kOkCancel);
  return std::u16string(initial);
}

std::optional<std::u16string> PVHeadlessUserInterface::AskPassword(std::u16string_view prompt,
                                                                  std::u16string_view title) {
  record(title, prompt, pvmb::kOkCancel);
  return std::nullopt;
}

int PVHeadlessUserInterface::ShowNotice(std::u16string_view caption, std::u16string_view text,
                                        const std::vector<std::u16string>&) {
  record(caption, text, 0);
  // 0 is the index of the first button; the labels are not recorded.
  return 0;
}

bool PVHeadlessUserInterface::Confirm(std::u16string_view question, std::u16string_view caption,
                                      std::u16string_view) {
  record(caption, question, pvmb::kOkCancel | pvmb::kIconQuestion);
  return true;
}

std::optional<std::u16string> PVHeadlessUserInterface::ChooseFile(std::u16string_view,
                                                                  std::u16string_view) {
  return std::nullopt;
}

// Replaces the previous text, so statusText() gives the latest one only.
void PVHeadlessUserInterface::ShowStatusText(std::u16string_view text) { status_ = text; }
