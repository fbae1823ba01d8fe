/*
 * Keeps the process's list of listeners and picks what answers a request: the headless interface
 * for an empty list, the listener itself for a single entry, a fan-out object for several. The
 * choice is made at each call of pvUserInterface, so a reference should not be kept across a
 * change of the list. The list holds plain pointers and deletes nothing: a listener has to live
 * until it is removed.
 */
#include "platform/ui/pvuserinterface.h"

#include "platform/ui/pvheadlessui.h"

#include <algorithm>
#include <vector>

namespace {

// A function-local static exists from its first use, so a listener can be added even while other
// files' statics are still being initialised.
std::vector<PVUserInterface*>& listeners() {
  static std::vector<PVUserInterface*> list;
  return list;
}

PVUserInterface& headless() {
  static PVHeadlessUserInterface ui;
  return ui;
}

// Hands every request to each listener in registration order; the answer is
// the last listener's.
class PVListenerFanOut : public PVUserInterface {
public:
  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override {
    int answer = 1;
    // The loop runs over a copy, so an erase from the list during a call cannot invalidate its
    // iterator. A listener that another one removes meanwhile is still called in this round.
    for (PVUserInterface* ui : snapshot()) answer = ui->ShowMessageBox(text, caption, style);
    return answer;
  }
  int ShowNotice(std::u16string_view caption, std::u16string_view text,
                 const std::vector<std::u16string>& buttons) override {
    int answer = 0;
    for (PVUserInterface* ui : snapshot()) answer = ui->ShowNotice(caption, text, buttons);
    return answer;
  }
  bool Confirm(std::u16string_view question, std::u16string_view caption,
               std::u16string_view detail) override {
    bool answer = true;
    for (PVUserInterface* ui : snapshot()) answer = ui->Confirm(question, caption, detail);
    return answer;
  }
  std::optional<std::u16string> ChooseFile(std::u16string_view title, std::u16string_view filter) override {
    std::optional<std::u16string> answer;
    // Later answers overwrite earlier ones: a file from the first listener and none from the
    // second gives none.
    for (PVUserInterface* ui : snapshot()) answer = ui->ChooseFile(title, filter);
    return answer;
  }
  void Beep() override {
    for (PVUserInterface* ui : snapshot()) ui->Beep();
  }
  std::optional<std::u16string> AskText(std::u16string_view prompt, std::u16string_view title,
                                        std::u16string_view initial) override {
    std::optional<std::u16string> answer;
    for (PVUserInterface* ui : snapshot()) answer = ui->AskText(prompt, title, initial);
    return answer;
  }
  std::optional<std::u16string> AskSizedText(std::u16string_view prompt, std::u16string_view title,
                                             std::u16string_view initial, int width, int maxLength) override {
    std::optional<std::u16string> answer;
    // Without this override the base class would go through AskText, and the listeners would lose
    // width and maxLength.
    for (PVUserInterface* ui : snapshot()) answer = ui->AskSizedText(prompt, title, initial, width, maxLength);
    return answer;
  }
  std::optional<std::u16string> AskPassword(std::u16string_view prompt, std::u16string_view title) override {
    std::optional<std::u16string> answer;
    for (PVUserInterface* ui : snapshot()) answer = ui->AskPassword(prompt, title);
    return answer;
  }
  void ShowStatusText(std::u16string_view text) override {
    for (PVUserInterface* ui : snapshot()) ui->ShowStatusText(text);
  }

private:
  // A listener may remove itself while it is called.
  static std::vector<PVUserInterface*> snapshot() { return listeners(); }
};

}  // namespace

PVUserInterface& pvUserInterface() {
  const std::vector<PVUserInterface*>& list = listeners();
  if (list.empty()) return headless();
  if (list.size() == 1) return *list.front();
  static PVListenerFanOut fanOut;
  return fanOut;
}

void pvSetUserInterface(PVUserInterface* ui) {
  listeners().clear();
  if (ui) listeners().push_back(ui);
}

void pvAddUIListener(PVUserInterface* listener) {
  // Duplicates are kept: a listener added twice is called twice for each request, until one
  // removal takes out both entries.
  if (listener) listeners().push_back(listener);
}

void pvRemoveUIListener(PVUserInterface* listener) { std::erase(listeners(), listener); }
