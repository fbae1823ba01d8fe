#pragma once

#include "platform/script/pvactivescript.h"

#include <functional>
#include <string>
#include <vector>

// The logic of the engine error dialog: the run-time error dialog (template
// 28248: Continue, End, Debug) and the syntax error dialog (28249: End only),
// the message in the static control 28276. The window system's half runs it
// through the runner installed at start-up; without one (headless, and in
// tests) it cannot be shown and answers -1.
class CSLEngineErrorDlg {
public:
  static constexpr int kRunTimeTemplate = 28248;
  static constexpr int kSyntaxTemplate = 28249;
  static constexpr int kMessageControl = 28276;
  static constexpr int kContinue = 28278;
  static constexpr int kEnd = 28279;
  static constexpr int kDebug = 28280;
  static constexpr int kCannotShow = -1;

  CSLEngineErrorDlg(int templateId, HWND parent)
      : CSLEngineErrorDlg(templateId, templateId == kSyntaxTemplate, parent) {}
  virtual ~CSLEngineErrorDlg() = default;

  int GetTemplateId() const { return template_; }
  HWND GetParent() const { return parent_; }
  const char16_t* GetCaption() const;
  const std::u16string& GetMessage() const { return message_; }
  void SetMessage(std::u16string message) { message_ = std::move(message); }
  bool GetNoDebugger() const { return noDebugger_; }
  void SetNoDebugger(bool noDebugger) { noDebugger_ = noDebugger; }
  // The buttons of the template, in their order, and whether each is enabled
  // (Debug is not while there is no debugger).
  std::vector<int> GetButtons() const;
  bool IsButtonEnabled(int button) const { return button != kDebug || !noDebugger_; }

  // Runs the dialog modally: the button that ended it, the cancel answer, or -1.
  virtual int DoModal();

  using Runner = std::function<int(CSLEngineErrorDlg&)>;
  // The window system's dialog (an empty runner removes it).
  static void SetRunner(Runner runner);

protected:
  // Another template of the same layout: the syntax error dialog or the run-time one.
  CSLEngineErrorDlg(int templateId, bool syntax, HWND parent) : template_(templateId), syntax_(syntax), parent_(parent) {}

private:
  int template_;
  bool syntax_;
  HWND parent_;
  std::u16string message_;
  bool noDebugger_ = false;
};
