#pragma once

#include "forms/framework/tests/larktestview.h"
#include "platform/script/tests/pvscripttestobjects.h"

#include <string>
#include <vector>

// A form's view whose script sees the object "Host" with Log(text), over
// the script library's language engines.
class LarkScriptTest : public PVScriptEngineTest {
protected:
  void SetUp() override {
    PVScriptEngineTest::SetUp();
    pvSetUserInterface(&ui_);
    pvAddLogMember(host_, log_);
    view_.AddHostObject(u"Host", &host_);
  }
  void TearDown() override {
    view_.StopScript();
    pvSetUserInterface(nullptr);
    PVScriptEngineTest::TearDown();
  }

  PVHeadlessUserInterface ui_{false};
  PVFakeDispatch host_;
  std::vector<std::string> log_;
  LarkTestView view_;
};
