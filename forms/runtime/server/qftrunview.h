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

  // A form another form opens replaces this one in the same window: the run
  // stops, the objects go, the file's form is read and runs (qftrunviewforms.cpp).
  bool OpenFormDocument(const std::string& path) override;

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
  MessageSink m_sink;
  bool m_bEnded = false;
};
