#pragma once

#include "forms/runtime/view/larkrunview.h"

#include <functional>
#include <string>
#include <string_view>

class CQFTForm;

// What the form control and its host need of the run view of a started
// form, whatever view the server was given to run forms in.
class IQftRunView {
public:
  using MessageSink = std::function<void(const LarkFormMessage&)>;

  // The direction the form's Tab handling leaves for the control's next
  // activation, one for the process: Shift+Tab out of the form's first
  // tab stop is backwards, Tab out of its last forwards.
  enum PendingTab { kTabNone = 0, kTabBackward = 1, kTabForward = 2 };
  static void SetPendingTab(PendingTab direction) { gPendingTab = direction; }
  static PendingTab GetPendingTab() { return gPendingTab; }
  static PendingTab TakePendingTab() {
    const PendingTab pending = gPendingTab;
    gPendingTab = kTabNone;
    return pending;
  }

  virtual CLarkRunView& RunView() = 0;
  // Where the view's posted messages go; none: they are dropped.
  virtual void SetMessageSink(MessageSink sink) = 0;
  // The control whose form the view runs, and its run mode; null once the control has gone.
  virtual void SetOwner(CQFTForm* owner, int runMode) = 0;
  // The control is activated by its container: a pending tab direction
  // (taken and cleared) puts the focus on the first tab stop (backwards)
  // or the last (forwards); a focus outside the form goes back to the
  // control the view remembered; a focused edit of the form has its text selected.
  virtual void Activate() = 0;
  // The control is deactivated: the view remembers its focused control.
  virtual void Deactivate() = 0;
  // The form has ended: the view goes now, or with its last reference.
  virtual void FormEnded() = 0;
  // Tab stops: the windows of the first and the last enabled, visible
  // window controls in list order (0: none), as last computed (at every
  // start, and by the Tab handling).
  virtual void ComputeTabStops() = 0;
  virtual PVInt32 GetFirstTabStop() const = 0;
  virtual PVInt32 GetLastTabStop() const = 0;

protected:
  ~IQftRunView() = default;

private:
  inline static PendingTab gPendingTab = kTabNone;
};

// The view the server runs its forms in: made by the factory the server's
// module installs; without one, a plain run view.
using QftRunViewFactory = IQftRunView* (*)();
void QftSetRunViewFactory(QftRunViewFactory factory);
IQftRunView* QftCreateRunView();

// What every view of a started form does, over the view class it runs in
// (qftrunviewfocus.cpp, qftrunviewforms.cpp).
struct QftTabStops {
  PVInt32 first = 0;
  PVInt32 last = 0;
};
QftTabStops QftComputeTabStops(const CLarkRunView& view);
void QftStartOnLastTabStop(CLarkRunView& view, const QftTabStops& stops);
void QftActivate(CLarkRunView& view, const QftTabStops& stops);
// SetFocusByXPath: the first object bound by exactly the path gets the
// focus, and an edit that then has it its whole text selected, scrolled to
// the caret; false when no object has the path.
bool QftFocusBoundObject(CLarkRunView& view, std::u16string_view path);
// A form another form opens replaces this one in the same window: the run
// stops, the objects go, the file's form is read and runs.
bool QftOpenFormDocument(CLarkRunView& view, const std::string& path);
// The objects go and the file's form is read in their place.
bool QftLoadFormDocument(CLarkRunView& view, const std::string& path);

// The run view of a form the control starts, over a view class: a modal
// host's view (it deletes its frame object), whose posted messages go to
// the form's window. It goes when its form has ended and the last
// automation reference to it is released, whichever comes last.
template <class ViewBase>
class CQftRunViewOf : public ViewBase, public IQftRunView {
public:
  CQftRunViewOf() { this->SetModalHost(true); }

  CLarkRunView& RunView() override { return *this; }
  void SetMessageSink(MessageSink sink) override { m_sink = std::move(sink); }
  void SetOwner(CQFTForm* owner, int runMode) override {
    m_pOwner = owner;
    m_nRunMode = runMode;
  }
  CQFTForm* GetOwner() const { return m_pOwner; }
  int GetRunMode() const { return m_nRunMode; }

  // A form to open is the view's own message; the others go to the form's window.
  void PostFormMessage(const LarkFormMessage& message) override {
    if (message.message == kLarkMsgOpenDocument) return ViewBase::PostFormMessage(message);
    if (m_sink) m_sink(message);
  }

  void ComputeTabStops() override { m_tabStops = QftComputeTabStops(*this); }
  void OnRunStart() override {
    ViewBase::OnRunStart();
    ComputeTabStops();
  }
  PVInt32 GetFirstTabStop() const override { return m_tabStops.first; }
  PVInt32 GetLastTabStop() const override { return m_tabStops.last; }

  // The form starts on its last tab stop: the view remembers it as its
  // focus, and an edit's text is selected.
  void OnInitialUpdate() override {
    ViewBase::OnInitialUpdate();
    if (!this->HasRunFailed()) QftStartOnLastTabStop(*this, m_tabStops);
  }
  void Activate() override { QftActivate(*this, m_tabStops); }
  void Deactivate() override { this->SaveFocus(); }

  bool OpenFormDocument(const std::string& path) override { return QftOpenFormDocument(*this, path); }
  bool LoadFormDocument(const std::string& path) override { return QftLoadFormDocument(*this, path); }
  bool HasFormDocument() const override { return true; }

  void FormEnded() override {
    m_sink = nullptr;
    m_pOwner = nullptr;
    m_bEnded = true;
    this->AddRef();
    this->Release();
  }

protected:
  void OnFinalRelease() override {
    if (m_bEnded) delete this;
  }

private:
  MessageSink m_sink;
  CQFTForm* m_pOwner = nullptr;
  int m_nRunMode = -1;
  bool m_bEnded = false;
  QftTabStops m_tabStops;
};

// The plain run view of a started form.
class CQftPlainRunView final : public CQftRunViewOf<CLarkRunView> {};
