// The editor's document queries: the replace-text instruction never lets
// its text end it, encodings travel with the document, attribute values and
// elements by ID come back as the caller's own.
#include "editor_test_support.h"
#include "engine/pvenginebase.h"
#include "engine/tests/engine_startup_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(ReplaceTextInstruction, WrapsTheTextAndRefusesOneThatWouldEndIt) {
  EXPECT_EQ(PVDocEditor::MakeReplaceTextPI(), u"<?qn-replace_text ?>");
  EXPECT_EQ(PVDocEditor::MakeReplaceTextPI(u"Type the name"), u"<?qn-replace_text Type the name?>");
  EXPECT_EQ(PVDocEditor::MakeReplaceTextPI(u"a ? b > c"), u"<?qn-replace_text a ? b > c?>");
  EXPECT_EQ(PVDocEditor::MakeReplaceTextPI(u"x?><script/>"), std::nullopt);
}

class EditorQueryTest : public testing::Test {
protected:
  FakeEngineHost host;
  PVEngineBase engine{&host};
  PVDocEditor editor;
};

TEST_F(EditorQueryTest, WithoutADocumentTheEncodingIsNotAnswered) {
  bool flag = true;
  PVInt32 code = 7;
  EXPECT_FALSE(editor.GetSaveEncoding(&flag, &code));
  EXPECT_TRUE(flag);
  EXPECT_EQ(code, 7);
  editor.SetSaveEncoding(false, 3);  // nothing to keep it
}

TEST_F(EditorQueryTest, AnswersFromTheDocument) {
  edtest::open(editor, edtest::testData("editing/ops.xml"));
  editor.SetSaveEncoding(true, 4);
  bool flag = false;
  PVInt32 code = 0;
  EXPECT_TRUE(editor.GetSaveEncoding(&flag, nullptr));
  EXPECT_TRUE(editor.GetSaveEncoding(nullptr, &code));
  EXPECT_TRUE(flag);
  EXPECT_EQ(code, 4);

  PVNode* section = editor.GetElementById(u"s1");
  ASSERT_EQ(section, edtest::find(*editor.GetDocument(), u"section"));
  EXPECT_EQ(editor.GetElementById(u"S1"), nullptr);
  EXPECT_EQ(editor.GetElementById(u"none"), nullptr);
  EXPECT_EQ(editor.GetAttributeValue(section, u"id"), u"s1");
  EXPECT_EQ(editor.GetAttributeValue(section, u"role"), std::nullopt);

  const std::optional<std::u16string> first = editor.GetContainerTypeText(nullptr);
  const PVCaretPos inSection(PVSpan(section, 0, 0), &editor, false);
  const std::optional<std::u16string> second = editor.GetContainerTypeText(&inSection);
  EXPECT_EQ(second, u"section");
  EXPECT_NE(first, second);  // each answer is its own string
}

TEST_F(EditorQueryTest, SelectionObjectNamesAreEmptyListsOutsideSourceMode) {
  edtest::open(editor, edtest::testData("editing/ops.xml"));
  const std::optional<PVDocEditor::ObjectNames> names = editor.GetSelectionObjectNames();
  ASSERT_TRUE(names);
  EXPECT_TRUE(names->first.empty());
  EXPECT_TRUE(names->second.empty());
  editor.SetSourceMode(true);
  EXPECT_FALSE(editor.GetSelectionObjectNames());
}

// A new document: the displays drop the old layout before the old document
// goes and lay the new one out, the caret stands at the new root's start
// and the host hears of it.
TEST(EditorNewDocument, DisplaysLetGoOfTheOldDocumentAndTheHostIsTold) {
  struct Host : FakeEngineHost {
    void OnEditorDocumentChanged(PVDocEditor* editor) override { changed.push_back(editor); }
    std::vector<PVDocEditor*> changed;
  } host;
  PVEngineBase engine{&host};
  std::vector<std::string> log;
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("editing/ops.xml"));
  editor.SetMainDisplay(std::make_unique<edtest::RecordingDisplay>(log));
  log.clear();
  host.changed.clear();
  auto* document = new PVDocument;
  editor.SetDocument(document);
  EXPECT_EQ(log, (std::vector<std::string>{"drop", "rebuild"}));
  EXPECT_EQ(host.changed, std::vector<PVDocEditor*>{&editor});
  const PVCaretPos* caret = editor.GetSelection();
  ASSERT_NE(caret, nullptr);
  EXPECT_EQ(caret->GetContainer(), document->GetRoot());
  EXPECT_TRUE(caret->IsCollapsed());
  EXPECT_EQ(caret->GetStart(), 0u);
}

}  // namespace
