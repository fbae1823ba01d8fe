// Saving re-formats the writer's markup through the document type's
// pretty-printing options when pretty printing is enabled, and writes it as
// it is otherwise; the document's block elements break before their tags.
#include <gtest/gtest.h>

#include "base/xml/pvxmldocument.h"
#include "editor_test_support.h"
#include "engine/editor/pveditorprettyprint.h"
#include "engine/editor/pveditorsave.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/customization/pvctmreader.h"
#include "model/document/pvdocumentfile.h"
#include "model/doctype/pvdoctype.h"
#include "model/rules/pvrules.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line breaks as they are on disk, so saved texts compare byte for byte. A file
// that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Elements named in blocks are laid out as blocks, the rest inline.
class BlockDisplay : public edtest::RecordingDisplay {
public:
  BlockDisplay(std::vector<std::string>& log, std::set<std::u16string> blocks)
      : RecordingDisplay(log), blocks_(std::move(blocks)) {}
  // Answers 0 for a block and 1 for inline. A null node, a node that is not an element, or a
  // display without an editor gets -1. An element whose type has no name counts as inline.
  PVInt32 GetDisplayValue(const PVNode* node) override {
    if (!node || !node->IsElement() || !editor_) return -1;
    const PVWChar* name = editor_->GetElementTypeName(node);
    return name && blocks_.count(name) ? 0 : 1;
  }

private:
  std::set<std::u16string> blocks_;
};

// Elements left out here, such as emphasis, get no options of their own. Article and section are
// the two that indent their content, in the order the options test expects them back.
constexpr const char16_t* kSectionsOnTheirOwnLines = uR"(<DTDExtensions><ElementPropertiesList>
  <GlobalPrettyPrintOptions><IndentAmount>3</IndentAmount><MaxLineLength>60</MaxLineLength></GlobalPrettyPrintOptions>
  <ElementProperties><Name>article</Name>
    <PrettyPrintOptions><IndentContent/><NewLineBeforeEndTag/></PrettyPrintOptions></ElementProperties>
  <ElementProperties><Name>section</Name>
    <PrettyPrintOptions><BlankLineBeforeStartTag/><IndentContent/><NewLineBeforeEndTag/></PrettyPrintOptions>
  </ElementProperties>
  <ElementProperties><Name>title</Name><PrettyPrintOptions><NewLineBeforeStartTag/></PrettyPrintOptions>
  </ElementProperties>
  <ElementProperties><Name>para</Name><PrettyPrintOptions><NewLineBeforeStartTag/></PrettyPrintOptions>
  </ElementProperties>
</ElementPropertiesList></DTDExtensions>)";

// Section still asks for indented content, so the global switch has to win over an element's own
// options.
constexpr const char16_t* kNoPrettyPrinting = uR"(<DTDExtensions><ElementPropertiesList>
  <GlobalPrettyPrintOptions><NoPrettyPrinting/></GlobalPrettyPrintOptions>
  <ElementProperties><Name>section</Name><PrettyPrintOptions><IndentContent/></PrettyPrintOptions></ElementProperties>
</ElementPropertiesList></DTDExtensions>)";

// Each test edits and saves its own copy of ops.xml, in a folder named after the process and the
// test, so tests running side by side do not share files.
class EditorPrettyPrint : public testing::Test {
protected:
  void SetUp() override {
    // The settings are shared by the whole process, so they start from the defaults here and go
    // back to them in TearDown.
    pvSettings() = PVStartupSettings();
    pvSettings().pretty_printing_enabled = true;
    // The expected texts are indented with spaces.
    pvSettings().source_view_use_tabs = false;
    folder = fs::temp_directory_path() / ("qn-pretty-" + std::to_string(getpid()) + "-" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    path = folder / "ops.xml";
    // Saved() writes over this file, so it has to be a copy and not the test data itself.
    fs::copy_file(edtest::testData("editing/ops.xml"), path, fs::copy_options::overwrite_existing);
    edtest::open(*editor, path.string());
  }
  void TearDown() override {
    // The rules are shared by every document of the type: back to no customization.
    if (PVDocType* docType = DocType()) {
      // This must come before editor.reset(): DocType() reaches the rules through the editor and
      // gives null once it is gone.
      docType->ResetCustomization();
      docType->ApplyDefaultPrettyPrint(true);
    }
    editor.reset();
    pvSettings() = PVStartupSettings();
    fs::remove_all(folder);
  }
  PVDocType* DocType() { return editor && editor->GetDocument() ? editor->GetDocument()->GetDocType() : nullptr; }
  // As when the rules are read with a customization file: its options only.
  void Customize(const char16_t* ctm) {
    // Clearing first keeps options of an earlier customization from mixing with the new ones.
    // ASSERT_TRUE works here because the function returns void; the helpers that return text use
    // EXPECT_TRUE.
    DocType()->ResetCustomization();
    PVXmlDocument tree;
    ASSERT_TRUE(tree.ParseText(ctm));
    PVCtmReader(*editor->GetDocument()->GetRules()).ReadDocument(tree);
  }
  // The file as saving wrote it, and as the writer alone writes it.
  std::string Saved() {
    int error = 0;
    EXPECT_TRUE(pvSaveEditorDocument(*editor, pvFromUtf8(path.string()), &error)) << error;
    return ReadFile(path);
  }
  std::string WriterOnly() {
    int error = 0;
    // A file of its own: the two calls in EXPECT_EQ(Saved(), WriterOnly()) may run in either
    // order, and neither overwrites the other's result.
    const fs::path plain = folder / "plain.xml";
    EXPECT_TRUE(pvWriteDocumentFile(*editor->GetDocument(), plain.string(), &error)) << error;
    return ReadFile(plain);
  }

  // Displays given to the editor are built on this log, so it is declared before the editor and
  // outlives it.
  std::vector<std::string> log;
  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
  fs::path folder;
  fs::path path;
};

TEST_F(EditorPrettyPrint, OptionsAreMadeOnFirstUseAndFollowTheDocumentType) {
  // No document is opened in this one, so its options are the built-in ones.
  PVDocEditor bare;
  const PVPrettyPrintSettings* defaults = bare.GetPrettyPrintOptions();
  ASSERT_NE(defaults, nullptr);
  EXPECT_EQ(defaults->indentAmount, 2);
  EXPECT_EQ(defaults->maxLineLength, 80);
  EXPECT_FALSE(defaults->noPrettyPrinting);
  EXPECT_TRUE(defaults->indentContent.empty());

  // Without a customization file the document type asks for none.
  EXPECT_TRUE(editor->GetPrettyPrintOptions()->noPrettyPrinting);
  // The options were already asked for above, so this also checks that a later customization is
  // picked up. They are fetched again afterwards, not read through the old pointer.
  Customize(kSectionsOnTheirOwnLines);
  const PVPrettyPrintSettings* options = editor->GetPrettyPrintOptions();
  EXPECT_FALSE(options->noPrettyPrinting);
  EXPECT_EQ(options->indentAmount, 3);
  EXPECT_EQ(options->indentContent, (std::vector<std::u16string>{u"article", u"section"}));
}

TEST_F(EditorPrettyPrint, SaveReformatsThroughTheDocumentTypesOptions) {
  // Title is not among the blocks; it gets its own line from NewLineBeforeStartTag alone.
  editor->SetMainDisplay(std::make_unique<BlockDisplay>(log, std::set<std::u16string>{u"section", u"para"}));
  Customize(kSectionsOnTheirOwnLines);
  const std::string saved = Saved();
  // Content indented by three a level, a blank line before the section, the
  // long paragraph broken before column 60 at its last space (emphasis is
  // inline), and the file's last line break kept.
  const std::string body = R"(<article id="ops">
   <title>Operations</title>
   <para>First <emphasis>stress</emphasis> and more.</para>
   <para>Second para</para>
   <para>By &product;, a -- b.</para>
   <para><!--<emphasis>kept</emphasis> note--></para>

   <section id="s1">
      <title>Part</title>
      <para>Text with <emphasis>one</emphasis>
      <emphasis>two</emphasis> end.</para>
   </section>
</article>
)";
  const std::size_t at = saved.find("<article");
  ASSERT_NE(at, std::string::npos) << saved;
  // The limit of 60 at work: the first para takes 3 + 56 = 59 columns and stays whole. In the
  // section, the text up to the first </emphasis> ends at column 46, and the second emphasis with
  // its space would reach 71, so the break falls between them.
  EXPECT_EQ(saved.substr(at), body);
  // The internal subset keeps its declarations, one a line.
  EXPECT_NE(saved.find("\n   <!ENTITY product \"Quenta\">\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\n]>\n<article"), std::string::npos) << saved;
}

TEST_F(EditorPrettyPrint, SaveWritesTheWritersTextWhenPrettyPrintingIsOff) {
  Customize(kSectionsOnTheirOwnLines);
  // The customization still asks for formatting, so the setting alone has to turn it off.
  pvSettings().pretty_printing_enabled = false;
  EXPECT_EQ(Saved(), WriterOnly());
}

TEST_F(EditorPrettyPrint, SaveWritesTheWritersTextUnderNoPrettyPrinting) {
  // The reverse case: the setting stays on from SetUp and the document type's own option stops the
  // formatting.
  Customize(kNoPrettyPrinting);
  EXPECT_EQ(Saved(), WriterOnly());
}

TEST_F(EditorPrettyPrint, ThePlainTextViewsTextIsFormattedWithTheSelectionMarked) {
  Customize(kSectionsOnTheirOwnLines);
  PVNode* para = edtest::find(*editor->GetDocument(), u"para", 1);  // "Second para"
  // Offsets 0 to 11 cover all of "Second para", so one marker is expected right after the start
  // tag and one right before the end tag.
  editor->SetSelection(PVCaretPos(PVSpan(para, 0, 11), editor.get(), false));
  const std::string text = pvToUtf8(pvSourceTextWithMarkers(*editor));
  // The \x01 escapes end where they should because "S" and "<" are not hexadecimal digits; a text
  // starting with a digit or a to f would be read into the escape.
  EXPECT_NE(text.find("\n   <para>\x01Second para\x01</para>\n   <para>By"), std::string::npos) << text;
  pvSettings().pretty_printing_enabled = false;
  // Unformatted, the paragraphs keep an indent of two spaces instead of the customization's three.
  EXPECT_NE(pvToUtf8(pvSourceTextWithMarkers(*editor)).find("\n  <para>\x01Second para\x01</para>\n  <para>By"),
            std::string::npos);
}

TEST_F(EditorPrettyPrint, ElementsAreInlineUnlessTheDisplayMakesThemBlocks) {
  const PVEditorElementInfo withoutDisplay(*editor);
  EXPECT_TRUE(withoutDisplay.IsInline(u"section"));
  editor->SetMainDisplay(std::make_unique<BlockDisplay>(log, std::set<std::u16string>{u"section"}));
  // A second object is made once the display is in place; the first one is asked only before that.
  const PVEditorElementInfo elements(*editor);
  EXPECT_FALSE(elements.IsInline(u"section"));
  EXPECT_TRUE(elements.IsInline(u"emphasis"));
  EXPECT_TRUE(elements.IsInline(u"undeclared"));
  EXPECT_TRUE(elements.IsInline(u"Section"));  // names compare exactly
}

}  // namespace
