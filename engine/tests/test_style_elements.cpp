// The style elements of the selection: what the walk offers, in which order,
// and where its clients send a chosen style, on DocBook and XHTML documents
// whose types carry change lists.
#include "base/commands/pvcommand.h"
#include "editor_test_support.h"
#include "engine/host/pvengine.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/operations/pvstyleoffers.h"
#include "engine/tests/engine_startup_fixture.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/doctype/pvdoctype.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Records the style commands; the others go to the editor's own factory.
class StyleEditor : public PVDocEditor {
public:
  PVOperation* CreateOperation(PVCommand& command) override {
    const PVInt32 id = command.GetCommandId();
    if (id != 12 && id != 472) return PVDocEditor::CreateOperation(command);
    const PVQName* name = command.GetQName();
    const PVWChar* text = id == 12 ? (name ? name->GetQualifiedName().c_str() : nullptr) : command.GetString();
    sent.push_back(std::to_string(id) + " " + pvToUtf8(text ? text : u""));
    return pvHandledOperation();
  }
  std::vector<std::string> sent;
};

class StyleEventHost : public FakeEngineHost {
public:
  bool StyleElement(std::u16string_view label, std::u16string_view qualified, std::u16string_view nameSpace,
                    std::u16string_view name) override {
    events.push_back(pvToUtf8(std::u16string(label)) + "|" + pvToUtf8(std::u16string(qualified)) + "|" +
                     pvToUtf8(std::u16string(nameSpace)) + "|" + pvToUtf8(std::u16string(name)));
    return true;
  }
  std::vector<std::string> events;
};

class StyleElementsTest : public EngineStartupTest {
protected:
  void SetUp() override {
    EngineStartupTest::SetUp();
    engine_ = std::make_unique<PVEngine>(&host_);
  }
  void TearDown() override {
    if (PVDocType* doctype = editor_.GetDocType()) doctype->ResetCustomization();
    gActiveEditor = nullptr;
    engine_.reset();
    EngineStartupTest::TearDown();
  }
  // A change list: the (element, parent) selectors and the types offered.
  void AddList(std::vector<std::pair<const char16_t*, const char16_t*>> selectors,
               std::vector<const char16_t*> types) {
    PVDocType& doctype = *editor_.GetDocType();
    PVChangeList* list = doctype.AddChangeList();
    auto id = [&](const char16_t* name) { return name ? doctype.ElementIdByName(name) : PVInt16(-1); };
    for (const auto& [element, parent] : selectors) list->AddPair(id(element), id(parent));
    for (const char16_t* type : types) list->AddElement(id(type));
  }
  void Select(const char16_t* element, int skip = 0) {
    PVNode* node = edtest::find(*editor_.GetDocument(), element, skip);
    ASSERT_NE(node, nullptr);
    editor_.SetSelection(PVCaretPos(PVSpan(node, 1, 1), &editor_, false));
  }
  std::vector<std::string> Names(std::string* current = nullptr) {
    std::u16string chosen;
    std::vector<std::string> names;
    for (const std::u16string& label : editor_.GetStyleElementNames(&chosen)) names.push_back(pvToUtf8(label));
    if (current) *current = pvToUtf8(chosen);
    return names;
  }
  void OpenDocBook() {
    edtest::open(editor_, edtest::testData("editing/lists.xml"));
    AddList({{u"para", nullptr}}, {u"para", u"simpara", u"note"});
    AddList({{u"itemizedlist", nullptr}, {u"orderedlist", nullptr}}, {u"itemizedlist", u"orderedlist"});
  }

  StyleEventHost host_;
  std::unique_ptr<PVEngine> engine_;
  StyleEditor editor_;
};

TEST_F(StyleElementsTest, TheWalkOffersEveryApplicableTypeFromTheSelectionUp) {
  OpenDocBook();
  struct Case {
    const char16_t* element;
    int skip;
    std::vector<std::string> names;
    std::string current;
  };
  const Case cases[] = {
      // The own type comes first once another type applies; a note cannot
      // hold the paragraph's text and is not offered.
      {u"para", 0, {"para", "simpara"}, "para"},
      // Inside a bulleted list the list may also become a numbered one.
      {u"para", 1, {"para", "simpara", "itemizedlist", "orderedlist"}, "para"},
      // A nested list offers the other type before its own, as its list gives them.
      {u"para", 3, {"para", "simpara", "itemizedlist", "orderedlist", "itemizedlist", "orderedlist"}, "para"},
      // No rule for a title: its own label alone, also as the current one.
      {u"title", 0, {"title"}, "title"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.element) + " " + std::to_string(c.skip));
    Select(c.element, c.skip);
    std::string current;
    EXPECT_EQ(Names(&current), c.names);
    EXPECT_EQ(current, c.current);
  }
  Select(u"para", 1);
  EXPECT_EQ(editor_.GetStyleElement(nullptr), edtest::find(*editor_.GetDocument(), u"para", 1));
  EXPECT_EQ(pvToUtf8(editor_.GetStyleElementLabel().value_or(u"-")), "para");
  EXPECT_FALSE(editor_.GetNodeElementLabel(nullptr));
}

TEST_F(StyleElementsTest, AnOwnTypeWithNothingElseToBecomeIsNotOffered) {
  edtest::open(editor_, edtest::testData("editing/lists.xml"));
  AddList({{u"title", nullptr}}, {u"title", u"note"});
  AddList({{u"para", nullptr}}, {u"simpara"});  // a list without the own type does not apply
  for (const char16_t* element : {u"title", u"para"}) {
    Select(element);
    std::string current;
    EXPECT_EQ(Names(&current), std::vector<std::string>{pvToUtf8(element)});
    EXPECT_EQ(editor_.GetStyleElement(nullptr), editor_.GetSelection()->GetContainer());
  }
}

TEST_F(StyleElementsTest, ApplyingAStyleChangesTheElementOrRunsTheMacroCommand) {
  OpenDocBook();
  Select(u"para", 1);
  EXPECT_TRUE(editor_.ApplyStyleElement(u"orderedlist"));
  EXPECT_FALSE(editor_.ApplyStyleElement(u"no such style"));
  EXPECT_EQ(editor_.sent, std::vector<std::string>{"12 orderedlist"});

  // A document whose macros take over styling: command 472, never 12.
  const std::string path = dir_ + "/app.mcr";
  std::ofstream(path) << "<Macros><Macro name=\"On_Style_Element\" lang=\"JScript\">true;</Macro></Macros>";
  engine_->GetMacros().LoadAppMacros({{pvFromUtf8(path)}});
  editor_.sent.clear();
  EXPECT_TRUE(editor_.ApplyStyleElement(u"simpara"));
  EXPECT_EQ(editor_.sent, std::vector<std::string>{"472 simpara"});
}

TEST_F(StyleElementsTest, TheStyleEventCarriesTheOfferOrTheLabelAlone) {
  OpenDocBook();
  Select(u"para", 1);
  EXPECT_TRUE(editor_.FireStyleElementEvent(u"orderedlist"));
  EXPECT_TRUE(editor_.FireStyleElementEvent(u"Heading 9"));
  EXPECT_EQ(host_.events, (std::vector<std::string>{"orderedlist|orderedlist||orderedlist", "Heading 9|||"}));
}

TEST_F(StyleElementsTest, XhtmlParagraphsBecomeHeadings) {
  edtest::open(editor_, edtest::testData("editing/lists.html"));
  AddList({{u"p", nullptr}, {u"h1", nullptr}}, {u"p", u"h1", u"h2", u"ul"});
  Select(u"p");
  std::string current;
  // A list cannot hold the paragraph's text.
  EXPECT_EQ(Names(&current), (std::vector<std::string>{"p", "h1", "h2"}));
  EXPECT_EQ(current, "p");
}

}  // namespace
