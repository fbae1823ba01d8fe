// Entity references of an SGML document moved by the edits that carry
// content through scratch documents (a split, a join, a cut and its paste):
// each stays a reference to the DTD's own entity, with no content of its
// own, so that DocBook's SDATA "lt" and "gt" keep their labels as "eacute"
// does; undo gives the document back and redo the edit again.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "base/encoding/pvtextencoder.h"
#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pvclipboarddocument.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pveditcommands.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/operations/pvcopyoperation.h"
#include "engine/operations/pvophistory.h"
#include "model/document/pventitytable.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvnodekinds.h"
#include "parser/builders/pvfragmentreader.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr char kDocBook41[] = "/usr/share/sgml/docbook/dtd/4.1/docbook.dtd";

// A copy puts its markup on the clipboard in the program's own format.
struct MarkupClipboard : PVEditorClipboard {
  bool HasText() const override { return !text.empty(); }
  bool HasOwnFormat() const override { return true; }
  std::u16string GetUnicodeText() const override { return text; }
  bool Announce(const std::u16string& markup) override {
    text = markup;
    return true;
  }
  std::u16string text;
};

struct QuietHost : PVEngineHost {
  std::u16string GetProductText(int) const override { return u""; }
};

class SgmlEntityMoves : public testing::Test {
protected:
  void SetUp() override {
    if (!std::filesystem::exists(kDocBook41)) GTEST_SKIP() << "no DocBook V4.1 SGML DTD";
    pvSetUserInterface(&ui);
    // The program's own parsers: references an edit places are expanded,
    // clipboard markup is read again.
    PVDocEditor::SetEntityTextParser(pvReadEntityText);
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
    previousClipboard = pvSetEditorClipboard(&clipboard);
    edtest::open(*editor, edtest::testData("entities/sdata-references.sgml"));
    Doc().SetOutputEncoding(PVTextEncoder::kUtf8);
  }
  void TearDown() override {
    if (!editor->GetDocument()) return;
    pvClipboardDocument().Set(nullptr);
    editor.reset();
    pvSetEditorClipboard(previousClipboard);
    PVDocEditor::SetFragmentParser(nullptr);
    PVDocEditor::SetEntityTextParser(nullptr);
    pvSetUserInterface(nullptr);
  }

  PVDocument& Doc() { return *editor->GetDocument(); }
  std::string Written() { return edtest::written(Doc()); }
  PVNode* Para(int skip = 0) { return edtest::find(Doc(), u"PARA", skip); }
  void Select(PVNode* node, PVUInt32 start, PVUInt32 end) {
    editor->SetSelection(PVCaretPos(PVSpan(node, start, end), editor.get(), false));
  }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(*editor, command);
  }
  bool Key(PVWChar c) {
    PVCommand command(PVCommand::kTypedCharacter, nullptr);
    command.SetChar(c);
    return pvDispatchCommand(*editor, command);
  }

  // Every entity reference in document order: the entity's name, its kind
  // in the document's table, whether a linked set of the document type
  // declares it, and the length of the content the reference holds.
  std::vector<std::string> References() {
    std::vector<std::string> found;
    const PVEntityTable& entities = Doc().GetEntityTable();
    PVNode* root = Doc().GetRoot();
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
      if (n->GetKind() != kKindEntityRef) continue;
      const PVUInt16 id = static_cast<PVEntityRefNode*>(n)->GetEntityId();
      const PVWChar* name = entities.NameOf(id);
      found.push_back((name ? pvToUtf8(name) : "?") + " kind " + std::to_string(entities.GetKind(id)) +
                      (entities.IsFromLinkedSet(id) ? " set" : " own") + " content " +
                      std::to_string(n->GetLength()));
    }
    return found;
  }

  PVHeadlessUserInterface ui{false};
  QuietHost host;
  PVEngineBase engine{&host};
  MarkupClipboard clipboard;
  PVEditorClipboard* previousClipboard = nullptr;
  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
};

// The paragraph: "Before after\n  " (0-15), MARKUP (15), " and " (16-21),
// MARKUP (21), " end." (22-27).
TEST_F(SgmlEntityMoves, MovedReferencesStayTheDtdsEntitiesThroughTheEditItsUndoAndRedo) {
  const std::vector<std::string> original = {"lt kind 9 set content 0", "gt kind 9 set content 0",
                                             "eacute kind 9 set content 0"};
  ASSERT_EQ(References(), original);
  const std::string opened = Written();

  struct Case {
    const char* name;
    std::function<bool()> edit;
    const char* written;  // what the edited document holds
  };
  const Case cases[] = {
      {"Enter before the inline elements",
       [this] {
         Select(Para(), 3, 3);
         return Key(u'\r');
       },
       "<PARA>Bef</PARA><PARA>ore after\n  <MARKUP>&lt;x&gt;</MARKUP> and <MARKUP>&eacute;</MARKUP> end.</PARA>"},
      {"the halves joined again",
       [this] {
         Select(Para(), 3, 3);
         if (!Key(u'\r')) return false;
         Select(Para(1), 0, 0);
         return Send(pvcmd::kJoinToPreceding);
       },
       // Joined blocks get a space between their texts.
       "<PARA>Bef ore after\n  <MARKUP>&lt;x&gt;</MARKUP> and <MARKUP>&eacute;</MARKUP> end.</PARA>"},
      {"the inline elements cut and pasted at the paragraph's start",
       [this] {
         Select(Para(), 15, 22);
         if (!Send(PVCutOperation::kCommandId)) return false;
         Select(Para(), 0, 0);
         return Send(pvcmd::kPaste);
       },
       "<PARA><MARKUP>&lt;x&gt;</MARKUP> and <MARKUP>&eacute;</MARKUP>Before after\n   end.</PARA>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PVOpHistory& history = pvHistoryOf(*editor);
    const PVInt32 done = history.DoneCount();
    ASSERT_TRUE(c.edit());
    const std::string edited = Written();
    EXPECT_NE(edited.find(c.written), std::string::npos) << edited;
    EXPECT_EQ(References(), original);
    const PVInt32 steps = history.DoneCount() - done;
    ASSERT_GT(steps, 0);
    for (PVInt32 i = 0; i < steps; ++i) ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Written(), opened);
    EXPECT_EQ(References(), original);
    for (PVInt32 i = 0; i < steps; ++i) ASSERT_TRUE(Send(PVOperation::kRedoCommand));
    EXPECT_EQ(Written(), edited);
    EXPECT_EQ(References(), original);
    for (PVInt32 i = 0; i < steps; ++i) ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    ASSERT_EQ(Written(), opened);
  }
}

// A copy pasted elsewhere: the new references are references to the same
// entities as those copied.
TEST_F(SgmlEntityMoves, CopiedReferencesPasteAsReferencesToTheSameEntities) {
  const std::vector<std::string> original = References();
  Select(Para(), 15, 22);
  ASSERT_TRUE(Send(PVCopyOperation::kCommandId));
  Select(Para(), 0, 0);
  ASSERT_TRUE(Send(pvcmd::kPaste));
  std::vector<std::string> twice = original;
  twice.insert(twice.end(), original.begin(), original.end());
  EXPECT_EQ(References(), twice);
}

}  // namespace
