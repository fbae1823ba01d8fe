// The general entities a DocBook DTD declares in its outside entity sets
// reach every document of that type: the first, compiled from the DTD; one
// opened beside it, which shares its rules; and one opened later, which
// reads the compiled rules from the user cache.
#include "base/commands/pvcommand.h"
#include "base/streams/pvmemstream.h"
#include "base/commands/pvoperation.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/caret/pvcaretpos.h"
#include "model/writer/pvdocwriter.h"
#include "model/document/pventitytable.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/rules/pvrulesfileio.h"
#include "parser/input/pvprocessstart.h"
#include "shell/tests/doc_road_fakes.h"

namespace docroad {
namespace {

constexpr const char* kDocBookExample = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";
constexpr PVInt32 kInsertEntity = 20314;

std::string writtenWhole(PVDocument& document) {
  PVDocWriter writer(document);
  PVMemStream out;
  writer.WriteDocument(out, false, true);
  return pvToUtf8(out.GetText());
}

class EntitySetsOpen : public DocRoadTest {
protected:
  void SetUp() override {
    DocRoadTest::SetUp();
    if (!std::filesystem::exists(kDocBookExample) || !std::filesystem::exists("/etc/xml/catalog"))
      GTEST_SKIP() << "no DocBook example";
    pvStartProcess();
    ASSERT_NE(pvRulesFileIO().readTables, nullptr);
    for (const char* name : {"first.xml", "beside.xml", "later.xml"})
      std::filesystem::copy_file(kDocBookExample, Path(name));
  }

  bool Send(PVDocEditor& editor, PVInt32 id, const PVWChar* value = nullptr) {
    PVCommand command(id, nullptr);
    if (value) command.SetString(value);
    return pvDispatchCommand(editor, command);
  }

  // Inserts &eacute; into the paragraph "foo"; after, undone, redone and
  // undone again the document reads as it should byte for byte, and no
  // declaration is written into its subset.
  void InsertsEacute(PVDoc& doc) {
    PVDocEditor& editor = *doc.GetEditor();
    PVDocument& document = *editor.GetDocument();
    const std::string before = writtenWhole(document);
    PVNode* para = findText(document.GetRoot(), u"\nfoo");
    ASSERT_NE(para, nullptr);
    editor.SetSelection(PVCaretPos(PVSpan(para, 4, 4), &editor, false));
    ASSERT_TRUE(Send(editor, kInsertEntity, u"eacute"));
    const std::string after = writtenWhole(document);
    EXPECT_NE(after.find("<para>\nfoo&eacute;\n</para>"), std::string::npos) << after;
    EXPECT_EQ(after.find("<!ENTITY"), std::string::npos) << after;
    const PVEntityTable& entities = document.GetEntityTable();
    const PVUInt16 id = entities.Lookup(u"eacute");
    ASSERT_NE(id, PVEntityTable::kNoId);
    EXPECT_TRUE(entities.IsFromLinkedSet(id));
    EXPECT_TRUE(entities.IsInternalEntity(id));

    ASSERT_TRUE(Send(editor, PVOperation::kUndoCommand));
    EXPECT_EQ(writtenWhole(document), before);
    EXPECT_EQ(entities.Lookup(u"eacute"), PVEntityTable::kNoId);  // hidden while undone
    ASSERT_TRUE(Send(editor, PVOperation::kRedoCommand));
    EXPECT_EQ(writtenWhole(document), after);
    ASSERT_TRUE(Send(editor, PVOperation::kUndoCommand));
    EXPECT_EQ(writtenWhole(document), before);
  }
};

TEST_F(EntitySetsOpen, EveryDocumentOfTheTypeInsertsAnEntityOfTheOutsideSets) {
  PVDoc* first = Open("first.xml");
  ASSERT_NE(first, nullptr);
  InsertsEacute(*first);
  PVDoc* beside = Open("beside.xml");
  ASSERT_NE(beside, nullptr);
  ASSERT_EQ(beside->GetEditor()->GetDocument()->GetRules(), first->GetEditor()->GetDocument()->GetRules());
  InsertsEacute(*beside);

  // With both closed the rules go; the next document reads them compiled.
  Manager().Close(0);
  Manager().Close(0);
  PVDoc* later = Open("later.xml");
  ASSERT_NE(later, nullptr);
  InsertsEacute(*later);
}

TEST_F(EntitySetsOpen, AnEntityNoSetDeclaresIsRefusedAndLeavesNoName) {
  PVDoc* doc = Open("first.xml");
  ASSERT_NE(doc, nullptr);
  PVDocEditor& editor = *doc->GetEditor();
  PVDocument& document = *editor.GetDocument();
  const std::string before = writtenWhole(document);
  PVNode* para = findText(document.GetRoot(), u"\nfoo");
  ASSERT_NE(para, nullptr);
  editor.SetSelection(PVCaretPos(PVSpan(para, 4, 4), &editor, false));
  EXPECT_FALSE(Send(editor, kInsertEntity, u"nosuchentity"));
  EXPECT_EQ(document.GetEntityTable().Lookup(u"nosuchentity"), PVEntityTable::kNoId);
  EXPECT_EQ(writtenWhole(document), before);
}

}  // namespace
}  // namespace docroad
