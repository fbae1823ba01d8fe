#pragma once

#include "forms/runtime/view/larkrunview.h"

#include <functional>

// The run view of a form the control starts: a modal host's view (it
// deletes its frame object), whose posted messages go to the form's window.
// It goes when its form has ended and the last automation reference to it
// is released, whichever comes last.
class CQftRunView final : public CLarkRunView {
public:
  using MessageSink = std::function<void(const LarkFormMessage&)>;
  CQftRunView() { SetModalHost(true); }

  // Where the view's posted messages go; none: they are dropped.
  void SetMessageSink(MessageSink sink) { m_sink = std::move(sink); }
  // A form to open is the view's own message; the others go to the form's window.
  void PostFormMessage(const LarkFormMessage& message) override {
    if (message.message == kLarkMsgOpenDocument) return CLarkRunView::PostFormMessage(message);
    if (m_sink) m_sink(message);
  }

  // The direction the form's Tab handling leaves for the control's next
  // activation, one for the process: Shift+Tab out of the form's first
  // tab stop is backwards, Tab out of its last forwards.
  enum PendingTab { kTabNone = 0, kTabBackward = 1, kTabForward = 2 };
  static void SetPendingTab(PendingTab direction) { gPendingTab = direction; }
  static PendingTab GetPendingTab() { return gPendingTab; }

  // Tab stops: the windows of the first and the last enabled, visible
  // window controls in list order (0: none), as last computed (at every
  // start, and by the Tab handling).
  void ComputeTabStops();
  void OnRunStart() override { ComputeTabStops(); }
  PVInt32 GetFirstTabStop() const { return m_nFirstTabStop; }
  PVInt32 GetLastTabStop() const { return m_nLastTabStop; }

  // The form starts on its last tab stop: the view remembers it as its
  // focus, and an edit's text is selected (qftrunviewfocus.cpp).
  void OnInitialUpdate() override;
  // The control is activated by its container: a pending tab direction
  // (taken and cleared) puts the focus on the first tab stop (backwards)
  // or the last (forwards); a focus outside the form goes back to the
  // control the view remembered; a focused edit of the form has its text selected.
  void Activate();
  // The control is deactivated: the view remembers its focused control.
  void Deactivate() { SaveFocus(); }

  // A form another form opens replaces this one in the same window: the run
  // stops, the objects go, the file's form is read and runs (qftrunviewforms.cpp).
  bool OpenFormDocument(const std::string& path) override;
  // The objects go and the file's form is read in their place.
  bool LoadFormDocument(const std::string& path) override;
  bool HasFormDocument() const override { return true; }

  // The form has ended: the view goes now, or with its last reference.
  void FormEnded() {
    m_sink = nullptr;
    m_bEnded = true;
    AddRef();
    Release();
  }

protected:
  void OnFinalRelease() override {
    if (m_bEnded) delete this;
  }

private:
  inline static PendingTab gPendingTab = kTabNone;
  MessageSink m_sink;
  bool m_bEnded = false;
  PVInt32 m_nFirstTabStop = 0;
  PVInt32 m_nLastTabStop = 0;
};
