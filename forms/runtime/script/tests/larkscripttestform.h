/*
 * Gives the script tests a complete small form whose dialogs, errors and files can be inspected.
 * SetUp makes a fresh home folder and points the XDG variables at it, installs the recording user
 * interface, then builds the view, its frame object and recording scripts for VBScript. A test
 * fills the form through Add and WriteDeclarations and works on scripts_, which the view owns;
 * TearDown undoes the steps, starting with the view.
 */
#pragma once

#include "forms/framework/larktext.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/script/larkformscripts.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The scripts of a test form, which keep the run-time errors they are told to show.
class LarkRecordingScripts : public CLarkFormScripts {
public:
  using CLarkFormScripts::CLarkFormScripts;
  // Storing the report in place of a dialog lets a test count the errors and read their object,
  // event and line.
  void ShowRunTimeError(const LarkRunTimeErrorReport& report) override { errors.push_back(report); }
  // Appends to the caller's table and leaves the entries already in it alone.
  bool CollectExternalObjects(std::vector<LarkExternalObject>& table) override {
    table.insert(table.end(), externals.begin(), externals.end());
    return true;
  }
  std::vector<LarkRunTimeErrorReport> errors;
  std::vector<LarkExternalObject> externals;  // what the form's host offers its scripts
};

// A small form with its view, view object and frame object, its own user
// folders (so DECLARE.BAS and the compile copies are the test's own) and a
// recording user interface.
class LarkScriptFormTest : public PVScriptEngineTest {
protected:
  void SetUp() override {
    PVScriptEngineTest::SetUp();
    LarkRegisterTestKinds();
    // The pattern is a writable array because mkdtemp puts the unique name in place of the X's.
    char pattern[] = "/tmp/lark-scripts-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    home_ = pattern;
    ::setenv("XDG_CONFIG_HOME", (home_ + "/config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (home_ + "/state").c_str(), 1);
    pvSetUserInterface(&ui_);
    view_ = std::make_unique<CLarkRunView>();
    view_->CreateViewOb();
    frame_ = static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject());
    view_->SetFrameOb(frame_);
    view_->SetModalHost(true);
    UseScripts(LarkCreateVBScriptEngine);
  }
  void TearDown() override {
    // The view goes first, while the user interface and the folders are still in place. It takes
    // its scripts with it, so scripts_ must not be used after this.
    view_.reset();
    pvSetUserInterface(nullptr);
    std::filesystem::remove_all(home_);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_STATE_HOME");
    PVScriptEngineTest::TearDown();
  }

  void UseScripts(LarkEngineClass engineClass) {
    auto scripts = std::make_unique<LarkRecordingScripts>(*view_, std::move(engineClass));
    // The address is taken before the move gives the scripts to the view. A pointer kept from
    // before a second UseScripts call is no longer that of the view's scripts.
    scripts_ = scripts.get();
    view_->SetScripts(std::move(scripts));
  }
  void WriteDeclarations(const std::string& text) {
    // The folder is made only here, so a test that never calls this has no shared declarations.
    std::filesystem::create_directories(home_ + "/config/quenta/forms");
    std::FILE* file = std::fopen((home_ + "/config/quenta/forms/DECLARE.BAS").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
  template <class Kind = LarkTestBox>
  Kind* Add(const char* name) {
    auto* object = static_cast<Kind*>(Kind::CreateObject());
    object->m_strName = name;
    view_->AddObject(object);
    return object;
  }
  std::string CompiledText() const { return LarkFromUtf16(scripts_->CompiledText()); }

  std::string home_;
  PVHeadlessUserInterface ui_{false};
  std::unique_ptr<CLarkRunView> view_;
  CLarkFrameOb* frame_ = nullptr;
  LarkRecordingScripts* scripts_ = nullptr;
};
