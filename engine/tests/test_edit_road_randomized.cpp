// Random scripts of editing steps over real documents: selections anywhere,
// the editor's edit commands with values good and bad, typed characters
// (markup delimiters, a line separator, a character beyond the BMP
// included), undo and redo. After every script the document written out
// parses as well-formed XML, and undoing every step gives the unedited
// markup back byte for byte.
//
// A run lasts QN_EDIT_ROAD_SECONDS (default 40) from the seed
// QN_EDIT_ROAD_SEED (default a fixed one, so that every run of the suite
// walks the same scripts; 0 picks a new one). The seed is printed: a failing
// one is replayed with both set.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvcontentnode.h"
#include "parser/builders/pvfragmentreader.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

const char* const kDocuments[] = {
    "/usr/share/doc/docbook-xml/examples/test-4.5.xml",
    "/usr/share/doc/docbook-xml/examples/test-4.1.2.xml",
    "editing/ops.xml",
    "editing/table.xml",
    "valid/xhtml.xml",
};

const char* const kElementNames[] = {"para",  "emphasis", "section", "title", "listitem", "row", "entry",
                                     "p",     "em",       "div",     "li",    "td",       "article"};

const char16_t* const kTexts[] = {u"plain", u"a & b", u"<x>", u"\"q\" 'a'", u"]]>", u"--", u"?>", u" ",
                                  u"\u2028", u"\U0001F600", u"<emphasis>in</emphasis>", u"\x01", u"-"};

const PVWChar kTypedChars[] = {u'a', u' ', u'&', u'<', u'>', u'"', u'\'', u']', u'-', u'?', u'\n', 0x2028, 8};

// The edit commands of the editor's factory, with the kind of value each takes.
enum class Value { kNone, kName, kText, kCode };
struct Step {
  PVInt32 id;
  Value value;
};
const Step kSteps[] = {
    {pvcmd::kInsertElement, Value::kName}, {pvcmd::kInsertWithRequired, Value::kName},
    {pvcmd::kSurround, Value::kName},      {pvcmd::kToggleInline, Value::kName},
    {pvcmd::kSplitContainer, Value::kNone}, {pvcmd::kJoinToPreceding, Value::kNone},
    {pvcmd::kRemoveContainerTags, Value::kNone}, {pvcmd::kDelete, Value::kNone},
    {pvcmd::kInsertComment, Value::kText}, {pvcmd::kInsertComment, Value::kNone},
    {pvcmd::kInsertPI, Value::kText},      {pvcmd::kInsertCData, Value::kText},
    {pvcmd::kInsertCData, Value::kNone},   {pvcmd::kInsertCharRef, Value::kCode},
    {pvcmd::kInsertNbsp, Value::kNone},    {pvcmd::kTypeText, Value::kText},
    {pvcmd::kPasteString, Value::kText},   {pvcmd::kContainerName, Value::kName},
    {pvcmd::kTypingSplit, Value::kNone},   {pvcmd::kSplitThroughBlock, Value::kNone},
    {pvcmd::kSplitUpToBlock, Value::kNone}, {pvcmd::kPreformattedSplit, Value::kNone},
    {57632, Value::kNone},                 {136, Value::kNone},
    {137, Value::kNone},
};
const PVInt32 kCodes[] = {0, 9, 65, 0xD800, 0xFFFE, 0x2028, 0x1F600, 0x110000};

unsigned long environmentNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// The first of libxml2's fatal errors, which are its well-formedness errors.
void keepFirstFatal(void* why, xmlErrorPtr error) {
  auto& text = *static_cast<std::string*>(why);
  if (error && error->level == XML_ERR_FATAL && text.empty()) text = error->message ? error->message : "fatal error";
}

bool parsesWellFormed(const std::string& text, std::string& why) {
  why.clear();
  xmlSetStructuredErrorFunc(&why, keepFirstFatal);
  xmlDocPtr parsed = xmlReadMemory(text.data(), int(text.size()), "edited.xml", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_DTDLOAD | XML_PARSE_NOWARNING | XML_PARSE_NOERROR);
  xmlFreeDoc(parsed);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  return parsed && why.empty();
}

// The document as a file holds it, prolog and all; empty when the writer refuses it.
std::string writtenWhole(PVDocument& document) {
  try {
    PVDocWriter writer(document);
    PVMemStream out;
    writer.WriteDocument(out, false, true);
    return pvToUtf8(out.GetText());
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return {};
  }
}

class EditRoadRandomized : public testing::Test {
protected:
  void SetUp() override {
    pvInstallValidationRun();
    pvSetUserInterface(&ui);
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
  }
  void TearDown() override {
    PVDocEditor::SetFragmentParser(nullptr);
    pvSetUserInterface(nullptr);
  }

  template <class T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
  }
  PVUInt32 Below(PVUInt32 n) { return std::uniform_int_distribution<PVUInt32>(0, n)(random); }

  // A text holder anywhere in the tree, and offsets in it.
  void SelectSomewhere(PVDocEditor& editor, std::string& log) {
    std::vector<PVNode*> holders;
    PVNode* root = editor.GetDocument()->GetRoot();
    holders.push_back(root);
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root))
      if (n->HasText()) holders.push_back(n);
    PVNode* node = holders[Below(PVUInt32(holders.size() - 1))];
    PVUInt32 start = Below(node->GetLength());
    PVUInt32 end = Below(3) == 0 ? Below(node->GetLength()) : start;
    if (end < start) std::swap(start, end);
    editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor, false));
    log += "select kind " + std::to_string(node->GetKind()) + " " + std::to_string(start) + "-" +
           std::to_string(end) + "; ";
  }

  void RunStep(PVDocEditor& editor, std::string& log) {
    const PVUInt32 roll = Below(9);
    if (roll == 0) {
      log += "undo; ";
      pvHistoryOf(editor).Undo(1);
      return;
    }
    if (roll == 1) {
      log += "redo; ";
      pvHistoryOf(editor).Redo(1);
      return;
    }
    if (roll <= 3) {
      const PVWChar c = Pick(kTypedChars);
      log += "type " + std::to_string(c) + "; ";
      PVCommand typed(PVCommand::kTypedCharacter, nullptr);
      typed.SetChar(c);
      pvDispatchCommand(editor, typed);
      return;
    }
    const Step& step = Pick(kSteps);
    PVCommand command(step.id, nullptr);
    std::u16string text;
    switch (step.value) {
      case Value::kName:
        text = pvFromUtf8(Pick(kElementNames));
        command.SetQNameFromText(text.c_str());
        break;
      case Value::kText:
        text = Pick(kTexts);
        command.SetString(text.c_str());
        break;
      case Value::kCode:
        command.SetInt(Pick(kCodes));
        break;
      case Value::kNone:
        break;
    }
    log += std::to_string(step.id) + " " + pvToUtf8(text) + "; ";
    pvDispatchCommand(editor, command);
  }

  PVHeadlessUserInterface ui{false};
  std::mt19937 random;
};

TEST_F(EditRoadRandomized, EveryScriptLeavesAWellFormedDocumentAndUndoesToTheOriginal) {
  unsigned long seed = environmentNumber("QN_EDIT_ROAD_SEED", 20261227);
  if (seed == 0) seed = std::random_device{}();
  const auto seconds = std::chrono::seconds(environmentNumber("QN_EDIT_ROAD_SECONDS", 40));
  std::cout << "QN_EDIT_ROAD_SEED=" << seed << "\n";
  random.seed(seed);
  const auto until = std::chrono::steady_clock::now() + seconds;
  int scripts = 0;
  while (std::chrono::steady_clock::now() < until && !HasFailure()) {
    const std::string path = Pick(kDocuments);
    PVDocEditor editor;
    edtest::open(editor, path[0] == '/' ? path : edtest::testData(path));
    const std::string original = writtenWhole(*editor.GetDocument());
    std::string log = path + ": ";
    const PVUInt32 steps = 1 + Below(11);
    for (PVUInt32 k = 0; k < steps; ++k) {
      ui.clear();
      SelectSomewhere(editor, log);
      RunStep(editor, log);
    }
    const std::string edited = writtenWhole(*editor.GetDocument());
    std::string why;
    if (!edited.empty()) {
      EXPECT_TRUE(parsesWellFormed(edited, why)) << why << "\n" << log << "\n" << edited;
    }
    PVOpHistory& history = pvHistoryOf(editor);
    while (history.DoneCount() > 0) history.Undo(1);
    EXPECT_EQ(writtenWhole(*editor.GetDocument()), original) << log;
    ++scripts;
  }
  std::cout << scripts << " scripts\n";
}

}  // namespace
