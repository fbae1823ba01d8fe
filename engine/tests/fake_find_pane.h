// A find and replace pane as the find and replace commands see it: texts
// and options set by the test, every report logged.
#pragma once

#include "commands/find/pvfindpaneaccess.h"
#include "engine/tests/idle_doc_commands.h"

#include <string>
#include <vector>

// Answers come from public fields that a test sets directly, and the reports append one short line
// each to log, so a test can compare both their kind and their order. The error reports leave out
// the text and number they are given.
class FakeFindPane : public PVFindPaneAccess {
public:
  bool IsShown() const override { return shown; }
  std::u16string GetFindText() override { return findText; }
  std::u16string GetReplaceText() override { return replaceText; }
  std::u16string GetConstraintText() const override { return constraint; }
  int GetFindCommand() const override { return findCommand; }
  // Fixed, unlike the other options: a test that needs case sensitivity has to override this.
  bool IsCaseSensitiveChecked() const override { return false; }
  bool IsWholeWordsChecked() const override { return wholeWords; }
  bool IsPatternsChecked() const override { return patterns; }
  bool IsWrapChecked() const override { return wrap; }
  bool IsBackwardChecked() const override { return backward; }
  bool IsSkipReadOnlyChecked() const override { return skipReadOnly; }
  bool GetReportNotFound() const override { return report; }
  void ShowNotFound() override { log.push_back("not found"); }
  void ShowCount(PVInt32 found, PVInt32 replaced) override {
    // With 3 found and 2 replaced the line is "count 3 2".
    log.push_back("count " + std::to_string(found) + " " + std::to_string(replaced));
  }
  void ShowFindError(const PVWChar*, PVInt32) override { log.push_back("find error"); }
  void ShowConstraintError(const PVWChar*, PVInt32) override { log.push_back("constraint error"); }
  void ShowReplaceError(const PVWChar*, PVInt32) override { log.push_back("replace error"); }
  void ShowCannotReplace() override { log.push_back("cannot replace"); }
  void ShowMessage(PVUInt16 message) override { log.push_back("message " + std::to_string(message)); }
  // Writes the field that GetReportNotFound reads, so a test sees a command switch the reports off
  // and whether it puts them back.
  void SetReportFailure(bool on) override { report = on; }
  bool AskContinue(PVUInt16 message) override {
    log.push_back("ask " + std::to_string(message));
    // The question is logged and then declined; a test of the path after a yes must override this.
    return false;
  }

  bool shown = true, wholeWords = false, patterns = false, wrap = false, backward = false, report = true;
  bool skipReadOnly = true;
  std::u16string findText, replaceText, constraint;
  int findCommand = 475;
  std::vector<std::string> log;
};

// Lends out its own pane, so the pointer from GetFindPane is good only while the provider lives.
// ShowFindPane records a copy of the text and leaves the pane's fields, shown and findText among
// them, as they were.
class PaneProvider : public IdleDocCommands {
public:
  PVFindPaneAccess* GetFindPane() override { return &pane; }
  void ShowFindPane(std::u16string_view text) override { opened.emplace_back(text); }
  FakeFindPane pane;
  std::vector<std::u16string> opened;
};

