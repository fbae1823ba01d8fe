#pragma once

#include "platform/ui/pvuserinterface.h"

#include <string>
#include <vector>

// The user interface without windows: every box and notice is recorded and,
// when echo is on, written to standard error; confirmations answer "go on",
// prompts their initial text, password prompts and choosers answer none, the
// beep does nothing.
class PVHeadlessUserInterface : public PVUserInterface {
public:
  struct Shown {
    std::u16string caption;
    std::u16string text;
    unsigned style = 0;
  };

  explicit PVHeadlessUserInterface(bool echo = true) : echo_(echo) {}

  int ShowMessageBox(std::u16string_view text, std::u16string_view caption,
                     unsigned style) override;
  int ShowNotice(std::u16string_view caption, std::u16string_view text,
                 const std::vector<std::u16string>& buttons) override;
  bool Confirm(std::u16string_view question, std::u16string_view caption,
               std::u16string_view detail) override;
  std::optional<std::u16string> ChooseFile(std::u16string_view title,
                                           std::u16string_view filter) override;
  std::optional<std::u16string> AskText(std::u16string_view prompt, std::u16string_view title,
                                        std::u16string_view initial) override;
  // Records the prompt and answers none: no password is typed without a user.
  std::optional<std::u16string> AskPassword(std::u16string_view prompt, std::u16string_view title) override;
  void Beep() override {}
  void ShowStatusText(std::u16string_view text) override;

  const std::vector<Shown>& shown() const { return shown_; }
  const std::u16string& statusText() const { return status_; }
  void clear() { shown_.clear(); }

private:
  void record(std::u16string_view caption, std::u16string_view text, unsigned style);

  bool echo_;
  std::vector<Shown> shown_;
  std::u16string status_;
};
