// The editor's document queries: the replace-text instruction never lets
// its text end it, encodings travel with the document, attribute values and
// elements by ID come back as the caller's own.
#include "editor_test_support.h"
#include "engine/host/pvenginebase.h"
#include "engine/tests/engine_startup_fixture.h"
#include "model/rules/pvrules.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <filesystem>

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


// A document given to an editor gets the defaults of every customization
// file its record leaves unset; what was named before is kept.
TEST(EditorNewDocument, TheRecordGetsItsCustomizationDefaultsAndKeepsWhatWasNamed) {
  FakeEngineHost host;
  PVEngineBase engine{&host};
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("editing/ops.xml"));
  const std::u16string rules = editor.GetRules()->GetRulesPath();
  const std::filesystem::path rulesFile(pvToUtf8(rules));
  std::unique_ptr<PVDocument> copy = PVDocument::PVDocumentCopy(*editor.GetDocument());
  copy->GetCustomizationRecord().normalStyleSheet = u"mine.css";
  PVDocument* document = copy.release();
  editor.SetDocument(document);
  const PVDocCustomizationRecord& record = document->GetCustomizationRecord();
  EXPECT_EQ(record.normalStyleSheet, u"mine.css");
  const std::string stem = rulesFile.stem().string();
  ASSERT_TRUE(record.structureStyleSheet && record.tagsOnStyleSheet && record.defaultStyleSheet);
  EXPECT_EQ(std::filesystem::path(pvToUtf8(*record.structureStyleSheet)).filename(), stem + "_structure.css");
  EXPECT_EQ(std::filesystem::path(pvToUtf8(*record.tagsOnStyleSheet)).filename(), stem + "_tagson.css");
  EXPECT_EQ(std::filesystem::path(pvToUtf8(*record.defaultStyleSheet)).filename(), stem + ".css");
  ASSERT_TRUE(record.macroFile);
  EXPECT_EQ(std::filesystem::path(pvToUtf8(*record.macroFile)).filename(), stem + ".mcr");
  EXPECT_EQ(record.docTypeName, u"article");
  // The rules were read from the DTD or from their compiled file: that location is the rules path.
  const bool compiled = rulesFile.extension() != ".dtd";
  EXPECT_EQ(compiled ? record.rulesLocation : record.dtdLocation, rules);
  EXPECT_FALSE(record.schemaLocation);
  EXPECT_FALSE(compiled ? record.dtdLocation : record.rulesLocation);
  EXPECT_EQ(record.folder, pvFromUtf8(rulesFile.parent_path().string()));
}

}  // namespace
