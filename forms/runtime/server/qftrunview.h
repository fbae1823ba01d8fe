#pragma once

#include "forms/runtime/view/larkrunview.h"

#include <functional>

// The run view of a form the control starts: a modal host's view (it
// deletes its frame object), whose posted messages go to the form's window.
class CQftRunView final : public CLarkRunView {
public:
  using MessageSink = std::function<void(const LarkFormMessage&)>;
  CQftRunView() { SetModalHost(true); }

  // Where the view's posted messages go; none: they are dropped.
  void SetMessageSink(MessageSink sink) { m_sink = std::move(sink); }
  void PostFormMessage(const LarkFormMessage& message) override {
    if (m_sink) m_sink(message);
  }

private:
  MessageSink m_sink;
};
