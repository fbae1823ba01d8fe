#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What code outside the user-interface folders asks of the user interface:
// message boxes, notices, confirmations, choosers, the beep and the status
// line. The program installs its windowed implementation at start-up; until
// then, and in tests and command-line tools, the headless one answers.
class PVUserInterface {
public:
  virtual ~PVUserInterface() = default;

  // Shows a message box (styles and answers in pvmsgbox.h); the button pressed.
  virtual int ShowMessageBox(std::u16string_view text, std::u16string_view caption,
                             unsigned style) = 0;
  // A notice with up to three custom buttons; the index of the button pressed (0-based).
  virtual int ShowNotice(std::u16string_view caption, std::u16string_view text,
                         const std::vector<std::u16string>& buttons) = 0;
  // True when the user accepts the question.
  virtual bool Confirm(std::u16string_view question, std::u16string_view caption,
                       std::u16string_view detail) = 0;
  // A file chosen by the user; none when cancelled.
  virtual std::optional<std::u16string> ChooseFile(std::u16string_view title,
                                                   std::u16string_view filter) = 0;
  // The line of text the user types at the prompt, starting as the initial
  // text; none when cancelled. An interface without a prompt answers none.
  virtual std::optional<std::u16string> AskText(std::u16string_view prompt, std::u16string_view title,
                                                std::u16string_view initial) {
    (void)prompt, (void)title, (void)initial;
    return std::nullopt;
  }
  // The same with the edit field's width and limit in characters (negative:
  // the defaults); an interface without sized fields asks as AskText does.
  virtual std::optional<std::u16string> AskSizedText(std::u16string_view prompt, std::u16string_view title,
                                                     std::u16string_view initial, int width, int maxLength) {
    (void)width, (void)maxLength;
    return AskText(prompt, title, initial);
  }
  // A password typed at a prompt that shows no characters; none when
  // cancelled. An interface without a prompt answers none.
  virtual std::optional<std::u16string> AskPassword(std::u16string_view prompt, std::u16string_view title) {
    (void)prompt, (void)title;
    return std::nullopt;
  }
  virtual void Beep() = 0;
  // Shows the text at once, running no event loop and looking at no
  // document: a parse shows its progress while the tree of the document it
  // opens is still being built on another thread.
  virtual void ShowStatusText(std::u16string_view text) = 0;
};

// The registered listeners: the program registers its windowed interface at
// start-up and removes it at exit. Every request goes to each listener in
// registration order and the last one's answer counts; with no listener the
// headless interface answers.

// The user interface in force; never null.
PVUserInterface& pvUserInterface();
// Makes the implementation (not owned) the only listener; null removes every listener.
void pvSetUserInterface(PVUserInterface* ui);
// Appends a listener (not owned).
void pvAddUIListener(PVUserInterface* listener);
// Removes every entry of the listener.
void pvRemoveUIListener(PVUserInterface* listener);
