#pragma once

#include "platform/ui/pvuserinterface.h"

#include <functional>

class wxWindow;

// The owner of the program's dialogs: the main window, when there is one.
// A start-up splash still showing closes first, so that the dialog is seen.
wxWindow* pvDialogOwner();

// The user interface with windows: boxes, notices and choosers of the
// toolkit, owned by the main window when there is one.
class PVWxUserInterface : public PVUserInterface {
public:
  // Where status texts go (the main frame's status bar).
  std::function<void(std::u16string_view)> showStatus;

  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override;
  int ShowNotice(std::u16string_view caption, std::u16string_view text,
                 const std::vector<std::u16string>& buttons) override;
  bool Confirm(std::u16string_view question, std::u16string_view caption, std::u16string_view detail) override;
  std::optional<std::u16string> ChooseFile(std::u16string_view title, std::u16string_view filter) override;
  // The input dialog of the least form (PVWxPromptDialog) with its default sizes.
  std::optional<std::u16string> AskText(std::u16string_view prompt, std::u16string_view title,
                                        std::u16string_view initial) override;
  std::optional<std::u16string> AskPassword(std::u16string_view prompt, std::u16string_view title) override;
  std::optional<std::u16string> AskSizedText(std::u16string_view prompt, std::u16string_view title,
                                             std::u16string_view initial, int width, int maxLength) override;
  void Beep() override;
  void ShowStatusText(std::u16string_view text) override;
};
