// The fixture of the tests of commands in the plain-text view: the program's
// source view installed, an editor and a headless user interface.
#pragma once

#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/controller/pvsourcecontroller.h"
#include "sourceview/controller/pvsourceviews.h"

#include <gtest/gtest.h>

class SourceViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui_);
    pvSetSourceViewService(&views_);
  }
  void TearDown() override {
    pvSetSourceViewService(nullptr);
    pvSetUserInterface(nullptr);
  }
  SrcEditCore& Core() { return views_.ControllerOf(editor_)->Core(); }
  SrcEditBuffer& Buffer() { return views_.ControllerOf(editor_)->Buffer(); }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor_, command);
  }

  PVHeadlessUserInterface ui_{false};
  PVSourceViews views_;
  PVDocEditor editor_;
};
