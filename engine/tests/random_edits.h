// Random editing steps for the editor's tests: a selection anywhere in the
// tree, then an edit command with a value good or bad, a typed character
// (markup delimiters, a line separator, a character beyond the BMP
// included), an undo or a redo.
#pragma once

#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvophistory.h"
#include "model/document/pvdoccmdtarget.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnode.h"
#include "parser/builders/pvfragmentreader.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace edtest {

namespace random_edit_tables {

inline const char* const kElementNames[] = {"para", "emphasis", "section", "title", "listitem", "row",    "entry",
                                            "p",    "em",       "div",     "li",    "td",       "article"};

// Empty, white-space and astral-plane values among them: an instruction
// needs a target, and a character beyond the BMP takes two code units.
inline const char16_t* const kTexts[] = {u"plain", u"a & b", u"<x>", u"\"q\" 'a'", u"]]>", u"--", u"?>", u" ",
                                         u"\u2028", u"\U0001F600", u"<emphasis>in</emphasis>", u"\x01", u"-",
                                         u"", u"\t ", u"t \U0001F600", u"\U0001F600\U0001F600x\U0001F600"};

inline const PVWChar kTypedChars[] = {u'a', u' ', u'&', u'<', u'>', u'"', u'\'', u']', u'-', u'?', u'\n', 0x2028, 8};

// The edit commands of the editor's factory, with the kind of value each takes.
enum class Value { kNone, kName, kText, kCode };
struct Step {
  PVInt32 id;
  Value value;
};
inline const Step kSteps[] = {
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
inline const PVInt32 kCodes[] = {0, 9, 65, 0xD800, 0xFFFE, 0x2028, 0x1F600, 0x110000};

}  // namespace random_edit_tables

class RandomEdits {
public:
  // How undo and redo are run: on the history itself, or as the commands
  // the author gives (with the editor's hooks around them).
  enum HistorySteps { kHistoryDirect, kHistoryCommands };

  explicit RandomEdits(std::mt19937& random) : random_(random) {}

  template <class T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random_)];
  }
  PVUInt32 Below(PVUInt32 n) { return std::uniform_int_distribution<PVUInt32>(0, n)(random_); }

  // A text holder anywhere in the tree, and offsets in it; as often as not
  // one whose text holds a character beyond the BMP, when there is one, so
  // that every offset of such a text is asked for, those inside a
  // character too.
  void SelectSomewhere(PVDocEditor& editor, std::string& log) {
    std::vector<PVNode*> holders;
    std::vector<PVNode*> astral;
    PVNode* root = editor.GetDocument()->GetRoot();
    holders.push_back(root);
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
      if (!n->HasText()) continue;
      holders.push_back(n);
      if (HoldsSurrogates(n)) astral.push_back(n);
    }
    const std::vector<PVNode*>& from = !astral.empty() && Below(1) == 0 ? astral : holders;
    PVNode* node = from[Below(PVUInt32(from.size() - 1))];
    PVUInt32 start = Below(node->GetLength());
    PVUInt32 end = Below(3) == 0 ? Below(node->GetLength()) : start;
    if (end < start) std::swap(start, end);
    editor.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor, false));
    log += "select kind " + std::to_string(node->GetKind()) + " " + std::to_string(start) + "-" +
           std::to_string(end) + "; ";
  }

  void RunStep(PVDocEditor& editor, std::string& log, HistorySteps history) {
    using namespace random_edit_tables;
    const PVUInt32 roll = Below(9);
    if (roll <= 1) {
      const bool undo = roll == 0;
      log += undo ? "undo; " : "redo; ";
      if (history == kHistoryCommands) {
        PVCommand command(undo ? PVDocCmdTarget::kCmdUndo : PVDocCmdTarget::kCmdRedo, nullptr);
        pvDispatchCommand(editor, command);
      } else if (undo) {
        pvHistoryOf(editor).Undo(1);
      } else {
        pvHistoryOf(editor).Redo(1);
      }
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

private:
  static bool HoldsSurrogates(const PVNode* node) {
    const PVWChar* text = static_cast<const PVContentNode*>(node)->GetText();
    for (PVUInt32 k = 0; k < node->GetLength(); ++k)
      if (text[k] >= 0xD800 && text[k] <= 0xDFFF) return true;
    return false;
  }

  std::mt19937& random_;
};

// Random editing with what it needs: the validating parse, a headless
// interface that records its boxes, and the parser of pasted markup.
class RandomEditFixture : public testing::Test {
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

  PVHeadlessUserInterface ui{false};
  std::mt19937 random;
  RandomEdits edits{random};
};

// The seed and the length of a run of random scripts: QN_EDIT_ROAD_SEED
// (default the given one; 0 picks a new one) seeds the generator and is
// printed, so that a failing run is replayed; the run lasts as many seconds
// as the named variable says.
class RoadRun {
public:
  RoadRun(std::mt19937& random, unsigned long seed, const char* secondsName, unsigned long seconds) {
    seed = Number("QN_EDIT_ROAD_SEED", seed);
    if (seed == 0) seed = std::random_device{}();
    std::cout << "QN_EDIT_ROAD_SEED=" << seed << "\n";
    random.seed(seed);
    until_ = std::chrono::steady_clock::now() + std::chrono::seconds(Number(secondsName, seconds));
  }
  bool GoesOn() const { return std::chrono::steady_clock::now() < until_; }

private:
  static unsigned long Number(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
  }
  std::chrono::steady_clock::time_point until_;
};

}  // namespace edtest
