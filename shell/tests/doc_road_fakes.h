/*
 * Lets tests open and edit documents through a real PVDocManager. DocRoadTest builds the manager
 * on first use over its services, windows and template list. Document commands come back through
 * FakeServices to an open target, which is given FakeQuestions for its prompts. A test sets
 * answers and callbacks before the call under test and reads the journal, counters and flags after
 * it.
 */
#pragma once

// A document site's surroundings without windows: services that journal the
// event macros they are asked to run, questions with preset answers, windows
// that only count, and a private folder for the files.

#include "base/pvrc/pvrc.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvhostrequests.h"
#include "model/nodes/pvcontentnode.h"
#include "model/storage/pvtextbuffer.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnodekinds.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvresources.h"
#include "shell/app/pvappdocservices.h"
#include "shell/docroad/pvdocmanager.h"
#include "shell/docroad/pvdocservices.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/docroad/pvdocwindow.h"
#include "shell/docroad/pvopenquestions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace docroad {

using Journal = std::vector<std::string>;

class FakeQuestions : public PVOpenQuestions {
public:
  // askedFlags is shared with AskTextOpenRules, so it holds the flags of the latest prompt of
  // either kind; the two counters tell which prompt was shown.
  int AskRules(int flags, std::u16string_view) override {
    ++rulesAsked;
    askedFlags = flags;
    return rulesAnswer;
  }
  // Shares its answer and counter with BrowseForTextOpen, so one browse of each kind leaves
  // browsed at 2. Only the other method sets browsedFlags.
  std::optional<std::u16string> BrowseForAnswer(std::u16string_view, const PVDocTypeDecl&, int,
                                                int) override {
    ++browsed;
    return browseAnswer;
  }
  int GenerationNotice(std::u16string_view) override {
    ++noticesShown;
    return noticeAnswer;
  }
  int AskTextOpenRules(int flags, std::u16string_view) override {
    ++textRulesAsked;
    askedFlags = flags;
    return textRulesAnswer;
  }
  std::optional<std::u16string> BrowseForTextOpen(int flags, std::u16string_view, const PVDocTypeDecl&) override {
    ++browsed;
    browsedFlags = flags;
    return browseAnswer;
  }
  // Without a preset this prompt is answered with kWellFormed, while the plain-text prompt is
  // cancelled.
  int rulesAnswer = kWellFormed;
  int textRulesAnswer = kCancel;  // the plain-text open's prompt
  int textRulesAsked = 0;
  int browsedFlags = 0;
  int noticeAnswer = 1;
  int askedFlags = 0;
  std::optional<std::u16string> browseAnswer;  // none: the browse was cancelled
  int browsed = 0;
  int rulesAsked = 0;
  int noticesShown = 0;
};

// Runs every macro it defines, and journals each asked run: "fire NAME" for
// the application's event macros, "run NAME" for named macros.
class FakeServices : public PVDocServices {
public:
  // The target receives this object during construction. It is the last member, so the journal,
  // the macros and the request already exist by then.
  explicit FakeServices(FakeQuestions& questions) : openTarget_(*this, questions) {}

  bool RunNamedMacro(std::u16string_view name) override {
    // Journaled before the lookup, so an undefined macro leaves its entry too. With macros holding
    // only u"Tidy", a run of u"Check" adds "run Check" and returns false.
    journal.push_back("run " + pvToUtf8(name));
    const bool defined = Defines(name);
    if (defined && onRun) onRun(name);
    return defined;
  }
  bool FireEventMacro(std::u16string_view name) override {
    journal.push_back("fire " + pvToUtf8(name));
    const bool defined = Defines(name);
    // Called before the method returns, so a test can play the macro's body while the caller is
    // still waiting for the answer.
    if (defined && onRun) onRun(name);
    return defined;
  }
  bool HasMacro(std::u16string_view name) override { return Defines(name); }
  // Hands out the same object on each call, so what onRun writes into it is there for whoever asks
  // again.
  PVOpenRequest* GetOpenRequest() override { return &request; }
  void AddToRecentFiles(std::u16string_view path) override { recent.emplace_back(path); }
  void SetSavePath(std::u16string_view folder) override { savePath = folder; }
  std::optional<std::u16string> PromptFileName(int, std::u16string_view) override { return promptAnswer; }
  std::optional<std::u16string> ChooseNewDocTemplate() override {
    journal.push_back("choose template");
    return templateAnswer;
  }
  // Goes through the real dispatcher, so the outcome depends on the answers preset in the
  // questions given to the constructor.
  bool DispatchDocumentCommand(PVCommand& command) override { return pvDispatchCommand(openTarget_, command); }
  void OnDtdOpened(PVDocument& document) override {
    // Counted before the callback, which therefore sees a number that includes the current call.
    ++dtdOpened;
    if (onDtdOpened) onDtdOpened(document);
  }

  bool Defines(std::u16string_view name) const {
    // The comparison is exact and letter case counts: u"file_open" does not match u"File_Open".
    return std::find(macros.begin(), macros.end(), name) != macros.end();
  }

  Journal journal;
  std::vector<std::u16string> macros;
  std::function<void(std::u16string_view)> onRun;
  int dtdOpened = 0;
  std::function<void(PVDocument&)> onDtdOpened;
  std::vector<std::u16string> recent;
  std::u16string savePath;
  std::optional<std::u16string> promptAnswer;
  std::optional<std::u16string> templateAnswer;  // none: the chooser was cancelled
  PVOpenRequest request;

private:
  PVDocOpenTarget openTarget_;
};

class FakeWindow : public PVDocWindow {
public:
  void Activate() override { ++activated; }
  void UpdateTitle() override { ++titles; }
  void ShowContent() override { ++shown; }
  void SetRedraw(bool) override {}
  int GetViewType() const override { return viewType; }
  int activated = 0, titles = 0, shown = 0;
  int viewType = 0;
};

class FakeWindows : public PVDocWindowFactory {
public:
  std::unique_ptr<PVDocWindow> CreateDocWindow(PVDoc&) override { return std::make_unique<FakeWindow>(); }
};

// A user interface that answers message boxes from a list (then Yes) and
// records the texts it was shown.
class AnsweringUI : public PVHeadlessUserInterface {
public:
  AnsweringUI() : PVHeadlessUserInterface(false) {}
  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override {
    // The base call is made for its record of the box; its return value is dropped in favour of
    // the list.
    PVHeadlessUserInterface::ShowMessageBox(text, caption, style);
    // With one entry in answers, the first box takes it and the second gets kYes.
    if (answers.empty()) return pvid::kYes;
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  std::vector<int> answers;
};

inline std::string readFile(const std::string& path) {
  // Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as an
  // empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::string& path, const std::string& text) {
  // The temporary stream is closed at the end of the statement, so the text has been handed over
  // before the function returns. Existing content is replaced.
  std::ofstream(path, std::ios::binary) << text;
}

// The first text holder below the node whose text starts with the prefix.
inline PVNode* findText(PVNode* node, std::u16string_view prefix) {
  // Searches depth first in document order and does not test the starting node itself, which must
  // not be null. An empty prefix matches the first text holder found.
  for (PVNode* child = node->GetFirstChild(); child; child = child->GetNext()) {
    const auto* holder = pvNodeCast<PVContentNode>(child);
    if (holder) {
      const PVTextBuffer& text = holder->GetTextBuffer();
      if (std::u16string_view(text.GetText(), text.GetLength()).starts_with(prefix)) return child;
    }
    // A text holder that does not match is searched below as well, before its next sibling is
    // tried.
    if (PVNode* found = findText(child, prefix)) return found;
  }
  return nullptr;
}

class DocRoadTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_docroad_XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir = templ;
    setenv("XDG_CACHE_HOME", (dir + "/cache").c_str(), 1);
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    // The interface is installed for the whole process as a pointer to a fixture member, so
    // TearDown must take it out.
    pvSetUserInterface(&ui);
  }
  void TearDown() override {
    // The manager and its documents go while the user interface and the folder are still in place.
    manager.reset();
    pvSetUserInterface(nullptr);
    unsetenv("XDG_CACHE_HOME");
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  std::string Path(const std::string& name) const { return dir + "/" + name; }
  std::u16string Path16(const std::string& name) const { return pvFromUtf8(Path(name)); }
  PVDocManager& Manager() {
    // Built on first use, which gives a test time to fill templates and preset the services.
    if (!manager) manager = std::make_unique<PVDocManager>(services, windows, templates);
    return *manager;
  }
  // Opens the file; the document, or null when it did not open.
  PVDoc* Open(const std::string& name) {
    // A negative index means that the open failed or was given up.
    const int index = Manager().Open(Path16(name));
    return index >= 0 ? Manager().GetDocument(index) : nullptr;
  }
  // Types a character at the start of the text that begins with the prefix,
  // counted as one change.

 public:
  static void TypeAt(PVDoc& doc, std::u16string_view prefix, char16_t c) {
    PVShellDocEditor& editor = *doc.GetEditor();
    PVNode* text = findText(editor.GetDocument()->GetRoot(), prefix);
    // A fatal assertion leaves only this function; the calling test goes on unless it checks for
    // the failure.
    ASSERT_NE(text, nullptr);
    editor.InsertChar(c, text, 0);
    editor.AddChanges(1);
  }

 protected:

  std::string dir;
  AnsweringUI ui;
  // Comes before services, which is constructed with it. The manager is declared last and so is
  // destroyed before the objects it was built from.
  FakeQuestions questions;
  FakeServices services{questions};
  FakeWindows windows;
  std::vector<std::u16string> templates;
  std::unique_ptr<PVDocManager> manager;
};

}  // namespace docroad
