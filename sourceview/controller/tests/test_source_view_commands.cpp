// Commands in the plain-text view: a find with an argument list searches the
// text there, not the tree; the list commands put the document type's list
// and item around the selection; an attribute is set on the start tag
// around the caret as attribute text; an image goes in as the document
// type's image tag; a re-format that changes nothing is no step.
#include "base/commands/pvcommand.h"
#include "base/streams/pvbytestream.h"
#include "engine/host/pvenginebase.h"
#include "model/customization/pvselector.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "parser/builders/pvdocbuilder.h"
#include "platform/text/pvutf.h"
#include "sourceview/controller/tests/source_view_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SourceViewCommands : public SourceViewTest {
protected:
  void SetUp() override {
    SourceViewTest::SetUp();
    auto* document = new PVDocument;
    editor_.SetDocument(document);
    const std::string markup =
        "<!DOCTYPE d [<!ELEMENT d (p|ul|img)*><!ELEMENT p (#PCDATA)><!ATTLIST p title CDATA #IMPLIED>"
        "<!ELEMENT ul (li)*><!ELEMENT li (#PCDATA)>"
        "<!ELEMENT img EMPTY><!ATTLIST img src CDATA #IMPLIED alt CDATA #IMPLIED>]>"
        "<d><p>one</p><p>two</p></d>";
    PVByteStream stream;
    stream.WriteArray(markup.data(), markup.size());
    PVDocBuilder builder;
    ASSERT_TRUE(builder.ParseStream(document, stream, u"source-view-commands.xml"));
    ASSERT_TRUE(pvEnterSourceMode(editor_));
  }
};

TEST_F(SourceViewCommands, AFindWithArgumentsSelectsTheMatchInTheText) {
  Core().SetSelection({1, 0, 1, 0});
  PVCommand find(20103, nullptr);
  find.AddStringArg(u"</p>");
  find.AddStringArg(u"");
  find.AddBoolArg(true);   // forward
  find.AddBoolArg(false);  // wrap
  find.AddBoolArg(false);  // case
  find.AddBoolArg(false);  // whole words
  find.AddBoolArg(false);  // patterns
  ASSERT_TRUE(pvDispatchCommand(editor_, find));
  const SrcEditRange selected = Core().GetSelection();
  EXPECT_EQ(selected.endOffset - selected.startOffset, 4);
  EXPECT_EQ(selected.startLine, Buffer().GetLineCount());
  EXPECT_TRUE(editor_.IsSourceMode());
}

TEST_F(SourceViewCommands, AListCommandPutsTheListAndItemAroundTheSelection) {
  const std::u16string before = Buffer().WholeText();
  // Without list elements of its kind nothing is inserted.
  EXPECT_TRUE(Send(20404));
  EXPECT_EQ(Buffer().WholeText(), before);
  editor_.GetDocType()->AddListElement(0, PVSelector(PVQName(u"*", u"ul")), PVQName(), PVQName(u"*", u"li"));
  const PVInt32 last = Buffer().GetLineCount();
  Core().SetSelection({last, 0, last, 0});
  ASSERT_TRUE(Send(20404));
  EXPECT_NE(Buffer().WholeText().find(u"<ul><li></li></ul>"), std::u16string::npos);
  ASSERT_TRUE(Send(57643));
  EXPECT_EQ(Buffer().WholeText(), before);
}

TEST_F(SourceViewCommands, AnAttributeValueIsWrittenAsAttributeTextAndCanBeChangedAndRemoved) {
  const std::u16string before = Buffer().WholeText();
  const PVInt32 last = Buffer().GetLineCount();
  // The caret just before the first paragraph's end tag.
  auto setAttribute = [&](const PVWChar* value) {
    const std::u16string_view line = Buffer().LineAt(last)->text.View();
    const PVInt32 inside = PVInt32(line.find(u"</p>"));
    Core().SetSelection({last, inside, last, inside});
    PVCommand command(20201, nullptr);
    command.AddStringArg(u"title");
    command.AddStringArg(u"p");
    command.AddStringArg(value);
    return pvDispatchCommand(editor_, command);
  };
  // Typed text, as in the styled views: a lone "&" and "<" become
  // references (and ">", which ends a tag for the view), a typed reference
  // stays, the quote it holds is not the delimiter.
  ASSERT_TRUE(setAttribute(u"say \"a\" & <b> &amp;"));
  EXPECT_NE(Buffer().WholeText().find(u"<p title='say \"a\" &amp; &lt;b&gt; &amp;'>"), std::u16string::npos)
      << pvToUtf8(Buffer().WholeText());
  ASSERT_TRUE(setAttribute(u"\"it's\""));
  EXPECT_NE(Buffer().WholeText().find(u"<p title=\"&quot;it's&quot;\">"), std::u16string::npos);
  ASSERT_TRUE(setAttribute(u"x"));
  EXPECT_NE(Buffer().WholeText().find(u"<p title=\"x\">"), std::u16string::npos);
  EXPECT_FALSE(setAttribute(u"x"));  // already so
  ASSERT_TRUE(setAttribute(u""));
  EXPECT_EQ(Buffer().WholeText(), before);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Send(57643));
  EXPECT_EQ(Buffer().WholeText(), before);
}

TEST_F(SourceViewCommands, AnImageGoesInAsTheDocumentTypesImageTagAndNothingChosenIsNothing) {
  const std::u16string before = Buffer().WholeText();
  const PVInt32 last = Buffer().GetLineCount();
  Core().SetSelection({last, 3, last, 3});
  // No picture named and none chosen: nothing goes in.
  EXPECT_FALSE(Send(20306));
  EXPECT_EQ(Buffer().WholeText(), before);
  PVCommand image(20306, nullptr);
  for (const PVWChar* value : {u"a&b.png", u"", u"left", u"", u"", u"0"}) image.AddStringArg(value);
  // The document type names no image element: nothing either.
  EXPECT_FALSE(pvDispatchCommand(editor_, image));
  editor_.GetDocType()->AddImage(PVSelector(PVQName(u"*", u"img")), u"src", nullptr, nullptr, nullptr, u"alt", false);
  image.ClearValue();
  for (const PVWChar* value : {u"a&b.png", u"", u"left", u"", u"", u"0"}) image.AddStringArg(value);
  ASSERT_TRUE(pvDispatchCommand(editor_, image));
  EXPECT_NE(Buffer().WholeText().find(u"<img src=\"a&amp;b.png\"/>"), std::u16string::npos);
  ASSERT_TRUE(Send(57643));
  EXPECT_EQ(Buffer().WholeText(), before);
}

TEST_F(SourceViewCommands, ReformattingThatChangesNothingIsNoStep) {
  const std::u16string before = Buffer().WholeText();
  // Without a selection and without its flag 440 does nothing; the type
  // asks for no layout, so the whole text stays as it is, and no step is
  // kept for it.
  EXPECT_FALSE(Send(440));
  EXPECT_FALSE(Send(444));
  EXPECT_EQ(Buffer().WholeText(), before);
  EXPECT_FALSE(Send(57643)) << "nothing to undo";
}

TEST_F(SourceViewCommands, ALinkTakesItsFrameTargetFromTheCommandsArguments) {
  const std::u16string before = Buffer().WholeText();
  const PVInt32 last = Buffer().GetLineCount();
  Core().SetSelection({last, 6, last, 9});  // "one"
  PVCommand link(20308, nullptr);
  link.AddStringArg(u"next.html");
  link.AddStringArg(u"a\"b");
  ASSERT_TRUE(pvDispatchCommand(editor_, link));
  const std::u16string text = Buffer().WholeText();
  EXPECT_NE(text.find(u"HREF=\"next.html\""), std::u16string::npos) << pvToUtf8(text);
  EXPECT_NE(text.find(u"TARGET=\"a&quot;b\""), std::u16string::npos) << pvToUtf8(text);
  ASSERT_TRUE(Send(57643));
  EXPECT_EQ(Buffer().WholeText(), before);
}

TEST_F(SourceViewCommands, TheViewSwitchFlipsAndThePositionPaneCountsFromOne) {
  PVSourceController& controller = *views_.ControllerOf(editor_);
  const bool first = controller.Settings().viewSwitch;
  EXPECT_TRUE(Send(20205));
  EXPECT_NE(controller.Settings().viewSwitch, first);
  EXPECT_TRUE(Send(20205));
  EXPECT_EQ(controller.Settings().viewSwitch, first);

  Core().SetSelection({1, 0, 1, 0});
  EXPECT_EQ(controller.LineColumnText(), u"Line: 1, Col: 1");
  const PVInt32 last = Buffer().GetLineCount();
  Core().SetSelection({last, 3, last, 3});
  EXPECT_EQ(controller.LineColumnText(), u"Line: " + pvFromUtf8(std::to_string(last)) + u", Col: 4");
}

TEST_F(SourceViewCommands, DroppedFilesGoInAsEscapedReferencesInDropOrderAsOneStep) {
  PVSourceController& controller = *views_.ControllerOf(editor_);
  const std::u16string before = Buffer().WholeText();
  const PVInt32 last = Buffer().GetLineCount();
  Core().SetSelection({last, 0, last, 0});
  const std::u16string longName = u"/tmp/" + std::u16string(300, u'n') + u"/page&1.html";
  ASSERT_TRUE(controller.InsertDroppedFiles({u"/tmp/pictures/a.png", longName}));
  const std::u16string text = Buffer().WholeText();
  const std::size_t image = text.find(u"<IMG SRC=\"");
  const std::size_t link = text.find(u"<A");
  ASSERT_NE(image, std::u16string::npos) << pvToUtf8(text);
  ASSERT_NE(link, std::u16string::npos) << pvToUtf8(text);
  EXPECT_LT(image, link) << "in drop order";
  EXPECT_NE(text.find(std::u16string(300, u'n') + u"/page&amp;1.html\">"), std::u16string::npos)
      << "the whole path, escaped";
  EXPECT_EQ(text.find(u"page&1"), std::u16string::npos);
  ASSERT_TRUE(Send(57643));
  EXPECT_EQ(Buffer().WholeText(), before) << "one step";
}

TEST_F(SourceViewCommands, TheElementAtTheCaretAndItsAttributeComeFromTheMarkupAroundIt) {
  PVSourceController& controller = *views_.ControllerOf(editor_);
  EXPECT_EQ(controller.TagContextRules(), editor_.GetRules()) << "attaching gave the tag context the rules";
  PVDocEditor* active = gActiveEditor;
  gActiveEditor = &editor_;
  const PVInt32 last = Buffer().GetLineCount();
  const std::u16string_view line = Buffer().LineAt(last)->text.View();
  const PVInt32 inside = PVInt32(line.find(u"</p>"));
  Core().SetSelection({last, inside, last, inside});
  ASSERT_NE(views_.GetCurrentElementName(), nullptr);
  EXPECT_EQ(std::u16string(views_.GetCurrentElementName()), u"p");
  PVCommand command(20201, nullptr);
  command.AddStringArg(u"title");
  command.AddStringArg(u"p");
  command.AddStringArg(u"first");
  ASSERT_TRUE(pvDispatchCommand(editor_, command));
  const PVInt16 element = editor_.GetDocType()->ElementIdByName(u"p");
  EXPECT_EQ(controller.EnclosingAttribute(editor_.GetDocType()->AttributeIdByName(u"title", element, false)), u"first");
  // Outside every element nothing is named.
  Core().SetSelection({1, 0, 1, 0});
  EXPECT_EQ(views_.GetCurrentElementName(), nullptr);
  gActiveEditor = active;
}

}  // namespace
