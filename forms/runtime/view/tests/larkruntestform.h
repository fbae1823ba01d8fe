#pragma once

#include "forms/framework/larkbinding.h"
#include "forms/framework/testkinds/larkmemorywindows.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/util/larknotsupported.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"
#include "script/engine/slengine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Scripts that run nothing: each binding run is counted by its code text;
// a binding whose code is "stop" asks the form to stop as a failing handler does.
class LarkCountingScripts : public ILarkRunViewScripts {
public:
  CSLEngine* GetEngine() override { return engine.get(); }
  int RunBinding(CLarkBinding& binding, SLEventArgs* args) override {
    ran.push_back(binding.m_strText);
    if (onRun) onRun(binding.m_strText, args);
    if (binding.m_strText == "stop") LarkThrowNotSupported();
    return 1;
  }
  bool Compile(bool create) override { return compiles || !create; }
  bool Connect() override { return ++connects, true; }

  std::unique_ptr<CSLEngine> engine = std::make_unique<CSLEngine>();
  std::vector<std::string> ran;
  // What a handler does with its arguments, as a script would.
  std::function<void(const std::string& code, SLEventArgs* args)> onRun;
  bool compiles = true;
  int connects = 0;
};

// The window of the test's form: posted calls wait for the test, and the focus is the test's to set.
class LarkTestRunWindow : public ILarkRunWindow {
public:
  void Post(std::function<void()> call) override { posted.push_back(std::move(call)); }
  void Invalidate() override { ++invalidations; }
  void Enable(bool enable) override { enabled = enable; }
  LarkSize GetClientSize() const override { return client; }
  PVInt32 GetFocusId() const override { return focusId; }
  std::string GetFocusClass() const override { return focusClass; }
  void ShowCursor(PVInt32 id) override { cursor = id; }
  void ShowTooltip(const std::string& text) override { tooltips.push_back(text); }
  std::size_t RunPosted() {
    std::size_t count = 0;
    while (!posted.empty()) {
      auto call = std::move(posted.front());
      posted.erase(posted.begin());
      call();
      ++count;
    }
    return count;
  }

  std::vector<std::function<void()>> posted;
  int invalidations = 0;
  bool enabled = false;
  LarkSize client{400, 300};
  PVInt32 focusId = 0;
  std::string focusClass;
  PVInt32 cursor = 0;
  std::vector<std::string> tooltips;
};

// A control kind of the tests: a child window of the kind it is told,
// its exchange answers and the notifications it is sent recorded.
class LarkRunTestControl : public CLarkCtrl {
public:
  static CLarkVBPSOb* CreateObject() { return new LarkRunTestControl; }
  bool CreateChildWindow(PVUInt32 style, PVUInt32) override {
    return MakeChildWindow(kind, style | (wantsReturn ? kLarkEsMultiline : 0), m_strName);
  }
  // As the control kinds do, every registration makes the window afresh with a new id.
  void ReleaseBindings(bool release) override {
    if (!release && m_pView) {
      if (GetChildWindow()) DestroyControlWindow();
      m_nId = m_pView->AllocControlId(*this);
      CreateControlWindow();
    }
    CLarkCtrl::ReleaseBindings(release);
  }
  PVInt32 GetControlID() const override { return m_nId; }
  PVInt32 GetAccelerator() const override { return mnemonic; }
  bool WantsReturnKey() const override { return wantsReturn; }
  bool IsDefaultButton() const override { return defaultButton; }
  bool ValidateBoundValue(int* save) override {
    if (log) log->push_back("exchange " + m_strName);
    if (stopOnExchange) LarkThrowNotSupported();
    return save && exchanges;
  }
  int ResolveIfUnset(int* save) override {
    if (log) log->push_back("notify " + m_strName);
    return save ? groups : 0;
  }
  void OnChildNotify(PVUInt32 id, PVUInt32 code) override {
    notified.push_back({id, code});
    if (stopOnNotify) LarkThrowNotSupported();
  }
  bool OnMenuCommand(PVUInt32 id, PVUInt32) override {
    menuCommands.push_back(id);
    return true;
  }
  LarkMemoryChildWindow* Window() const { return static_cast<LarkMemoryChildWindow*>(GetChildWindow()); }

  LarkChildKind kind = LarkChildKind::Edit;
  PVInt32 m_nId = 0;
  PVInt32 mnemonic = 0;
  bool wantsReturn = false;
  bool defaultButton = false;
  bool exchanges = true;
  bool stopOnExchange = false;
  bool stopOnNotify = false;
  int groups = 0;
  std::vector<std::string>* log = nullptr;
  std::vector<std::pair<PVUInt32, PVUInt32>> notified;
  std::vector<PVUInt32> menuCommands;
};

// A run view that records what it posts to its host and the forms it opens or reads.
class LarkRecordingRunView : public CLarkRunView {
public:
  void PostFormMessage(const LarkFormMessage& message) override {
    toHost.push_back(message);
    CLarkRunView::PostFormMessage(message);
  }
  bool OpenFormDocument(const std::string& path) override {
    opened.push_back(path);
    return opens;
  }
  bool LoadFormDocument(const std::string& path) override {
    loaded.push_back(path);
    return loads;
  }
  bool HasFormDocument() const override { return hasDocument; }
  std::vector<LarkFormMessage> toHost;
  std::vector<std::string> opened;
  std::vector<std::string> loaded;
  bool opens = true;
  bool loads = true;
  bool hasDocument = false;
};

// A form of the tests: a view with its view object, frame object, counting
// scripts and window, in-memory child windows and test kinds.
class LarkRunFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterTestKinds();
    view_.CreateViewOb();
    view_.SetFrameOb(static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject()));
    view_.SetModalHost(true);
    auto scripts = std::make_unique<LarkCountingScripts>();
    scripts_ = scripts.get();
    view_.SetScripts(std::move(scripts));
    view_.SetRunWindow(&window_);
  }
  void TearDown() override { view_.Shutdown(); }

  template <class Kind = LarkTestBox>
  Kind* Add(const char* name, LarkRect rect = {0, 0, 50, 20}) {
    auto* object = static_cast<Kind*>(Kind::CreateObject());
    object->m_strName = name;
    view_.AddObject(object);
    object->SetRect(rect);
    return object;
  }
  LarkRunTestControl* AddControl(const char* name, LarkRect rect = {0, 0, 50, 20}) {
    LarkRunTestControl* control = Add<LarkRunTestControl>(name, rect);
    control->log = &log_;
    return control;
  }
  CLarkViewOb& Form() { return *view_.GetViewObject(); }

  LarkMemoryWindowFactory windows_;
  LarkTestRunWindow window_;
  LarkRecordingRunView view_;
  LarkCountingScripts* scripts_ = nullptr;
  std::vector<std::string> log_;
};
