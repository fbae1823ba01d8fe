// The HTML tools' dialogs without their windows: the image dialog's values
// and checks, the image-map link's checks and the description dialog.
#include <gtest/gtest.h>

#include "../../engine/tests/editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "panes/html/pvdescriptiondialog.h"
#include "panes/html/pvimagedialog.h"
#include "panes/html/pvimagemaplink.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "base/core/pvmessages.h"

#include <filesystem>
#include <fstream>

namespace {

// Answers every product-text query with an empty string, so an engine can be built here without
// real product resources.
struct QuietHost : PVEngineHost {
  std::u16string GetProductText(int) const override { return u""; }
};

// Tests reach the three IMG elements by position. The first has ALT and WIDTH but no BORDER, the
// second sits in a link and carries ISMAP, and the third names Map1. WIDTH and HEIGHT are NMTOKEN,
// so a value with a space in it breaks the document type. Map2 belongs to no image, which makes it
// the taken name in the link tests. Reordering the elements changes what Find returns.
constexpr char kImagePage[] = R"(<!DOCTYPE HTML [
<!ELEMENT HTML (BODY)>
<!ELEMENT BODY (P | MAP)*>
<!ELEMENT P (#PCDATA | IMG | A)*>
<!ELEMENT A (#PCDATA | IMG)*>
<!ATTLIST A HREF CDATA #IMPLIED>
<!ELEMENT IMG EMPTY>
<!ATTLIST IMG SRC CDATA #IMPLIED ALT CDATA #IMPLIED ALIGN CDATA #IMPLIED WIDTH NMTOKEN #IMPLIED
              HEIGHT NMTOKEN #IMPLIED BORDER CDATA #IMPLIED USEMAP CDATA #IMPLIED ISMAP CDATA #IMPLIED>
<!ELEMENT MAP EMPTY>
<!ATTLIST MAP NAME CDATA #IMPLIED>
]>
<HTML><BODY><P>a<IMG SRC="one.gif" ALT="One" WIDTH="10"/><A HREF="maps/one.map"><IMG SRC="two.gif" ISMAP="ISMAP"/></A><IMG SRC="three.gif" USEMAP="#Map1"/></P><MAP NAME="Map1"/><MAP NAME="Map2"/></BODY></HTML>)";

// Gives each test a freshly loaded page and installs the headless interface in a global slot. A
// test that installs its own interface has to put `ui` back before its local object goes out of
// scope, since the slot holds a plain pointer.
class HtmlDialogs : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::load(editor, kImagePage);
  }
  void TearDown() override { pvSetUserInterface(nullptr); }
  // `skip` passes over that many earlier matches in the document: Find(u"IMG", 2) is the third
  // image.
  PVNode* Find(const char16_t* name, int skip = 0) { return edtest::find(*editor.GetDocument(), name, skip); }
  // Selects exactly one child: the span lies in the parent and runs from the node's anchor to one
  // past it.
  void SelectNode(PVNode* node) {
    editor.SetSelection(PVCaretPos(PVSpan(node->GetParent(), node->GetAnchor(), node->GetAnchor() + 1), &editor, false));
  }

  PVHeadlessUserInterface ui{false};
  // The order of these members matters: the engine takes the host's address, so the host is
  // declared first and destroyed after it.
  QuietHost host;
  PVEngineBase engine{&host};
  PVDocEditor editor;
};

TEST_F(HtmlDialogs, TheImageDialogShowsTheSelectedImageOrStartValues) {
  PVImageDialog dialog(false, false);
  SelectNode(Find(u"IMG"));
  dialog.Fill(&editor);
  EXPECT_EQ(dialog.Values().source, u"one.gif");
  EXPECT_EQ(dialog.Values().alternative, u"One");
  EXPECT_EQ(dialog.Values().width, u"10");
  // The image has no BORDER, and the dialog shows that as empty instead of offering the start
  // value "0".
  EXPECT_EQ(dialog.Values().border, u"");
  EXPECT_EQ(dialog.NodeAfterImage(), Find(u"A"));
  // An empty span at the start of P selects no image. The second Fill therefore has to drop the
  // values of "one.gif" and bring the start values.
  editor.SetSelection(PVCaretPos(PVSpan(Find(u"P"), 0, 0), &editor, false));
  dialog.Fill(&editor);
  EXPECT_EQ(dialog.Values().source, u"");
  EXPECT_EQ(dialog.Values().border, u"0");
  EXPECT_EQ(dialog.TemplateName(), nullptr);  // no accessibility items
}

TEST_F(HtmlDialogs, TheValidatingVariantWantsAnAlternativeText) {
  // The two constructor flags work together: (true, false) does not validate and (true, true)
  // does, while (false, true) has a template of its own without the check. With the second flag
  // false there is no template name at all.
  PVImageDialog plain(true, false);  // without accessibility prompting nothing validates
  EXPECT_FALSE(plain.IsValidating());
  EXPECT_TRUE(plain.CanAccept());
  PVImageDialog validating(true, true);
  EXPECT_EQ(std::u16string(validating.TemplateName()), u"ValidateImageDlog");
  EXPECT_EQ(std::u16string(PVImageDialog(false, true).TemplateName()), u"ImageDlog");
  validating.Fill(&editor);
  EXPECT_FALSE(validating.CanAccept());
  // The alternative text is the one thing missing after Fill; setting it alone turns CanAccept
  // around.
  validating.Values().alternative = u"A logo";
  EXPECT_TRUE(validating.CanAccept());
}

TEST_F(HtmlDialogs, SizesTheDocumentTypeRefusesKeepTheDialogOpen) {
  PVImageDialog dialog(false, false);
  dialog.Fill(&editor);
  // "12 34" contains a space, so it is no NMTOKEN, the type the page declares for WIDTH.
  dialog.Values().width = u"12 34";
  // Accept returns the problem that keeps the dialog open, or an empty optional on success.
  // EXPECT_FALSE on its result further down thus means the values were taken.
  const std::optional<PVImageDialog::Problem> problem = dialog.Accept(&editor);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->field, PVImageDialog::kWidth);
  EXPECT_FALSE(problem->message.empty());
  EXPECT_FALSE(dialog.IsAccepted());
  dialog.Values().width = u"12";
  // The width is valid by now, so the check gets as far as the height.
  dialog.Values().height = u"a b";
  ASSERT_TRUE(dialog.Accept(&editor));
  // A refused Accept may be repeated: it reports the same field again and leaves the dialog open.
  EXPECT_EQ(dialog.Accept(&editor)->field, PVImageDialog::kHeight);
  dialog.Values().height = u"7";
  EXPECT_FALSE(dialog.Accept(&editor));
  EXPECT_TRUE(dialog.IsAccepted());
  EXPECT_FALSE(PVImageDialog(false, false).Accept(nullptr));  // without a document every value passes
}

TEST_F(HtmlDialogs, AChosenPictureBringsItsSize) {
  PVImageDialog dialog(false, false);
  dialog.Fill(&editor);
  dialog.TakeChosenPicture(&editor, pvFromUtf8(edtest::testData("objects/picture.png")));
  EXPECT_EQ(dialog.Values().width, u"64");
  EXPECT_EQ(dialog.Values().height, u"40");
  // A path that cannot be read still becomes the source, but the 64 by 40 of the previous picture
  // must go, or the new source would carry a foreign size.
  dialog.TakeChosenPicture(&editor, u"/nowhere/missing.png");
  EXPECT_EQ(dialog.Values().source, u"/nowhere/missing.png");
  EXPECT_EQ(dialog.Values().width, u"");
  EXPECT_EQ(dialog.Values().height, u"");
}

TEST(HangingIndentTest, LongMessagesAreReflowedWithTheirFollowingLinesIndented) {
  const std::u16string text = pvReflowWithHangingIndent(
      u"The value of the attribute is not a valid name token and cannot stand here as it is written", 50, 3);
  std::size_t start = 0;
  int lines = 0;
  // The second half of the condition lets the last line through, which has no line feed after it.
  // Once that line is handled, start is size + 1, so both halves fail and the loop ends.
  for (std::size_t end; (end = text.find(u'\n', start)) != std::u16string::npos || start < text.size(); ++lines) {
    if (end == std::u16string::npos) end = text.size();
    const std::u16string line = text.substr(start, end - start);
    // 53 is the width of 50 plus the indent of 3.
    EXPECT_LE(line.size(), 53u);
    // rfind with position 0 can match at index 0 alone, so this is a prefix test.
    if (lines > 0) { EXPECT_EQ(line.rfind(u"   ", 0), 0u) << pvToUtf8(line); }
    start = end + 1;
  }
  // The message has 91 characters, more than the 53 a line may hold, so it must break at least
  // once.
  EXPECT_GE(lines, 2);
}

TEST_F(HtmlDialogs, TheImageMapLinkStartsFromTheImagesMap) {
  PVImageMapLink link;
  // The map file comes from the HREF of the A around the image, not from the image itself.
  link.Fill(&editor, Find(u"IMG", 1));  // ISMAP inside a link
  EXPECT_TRUE(link.serverSide);
  EXPECT_EQ(link.mapFile, u"maps/one.map");
  link.Fill(&editor, Find(u"IMG", 2));
  EXPECT_TRUE(link.clientSide);
  // USEMAP is "#Map1"; the leading # is not part of the map's name.
  EXPECT_EQ(link.mapName, u"Map1");
  link.Fill(&editor, Find(u"IMG"));
  // The same object is filled again, so both flags set by the earlier images have to be cleared.
  EXPECT_FALSE(link.serverSide || link.clientSide);
  // The proposed name takes the smallest free number (texts are not loaded here).
  EXPECT_EQ(link.mapName, PVImageMapLink::ProposedName(&editor));
  link.Fill(nullptr, nullptr);
  EXPECT_FALSE(link.IsEnabled());
}

TEST_F(HtmlDialogs, TheImageMapLinksOkChecksInOrder) {
  using C = PVImageMapLink::Check;
  PVImageMapLink link;
  link.Fill(&editor, Find(u"IMG", 2));  // uses Map1
  struct Case {
    bool server;
    std::u16string file;
    bool client;
    std::u16string name;
    C check;
    PVUInt16 message;
  } cases[] = {
      {true, u"", true, u"", C::kError, PVImageMapLink::kFileEmpty},
      {false, u"", true, u"", C::kError, PVImageMapLink::kNameEmpty},
      {false, u"", true, u"map2", C::kAskNameTaken, PVImageMapLink::kNameTaken},
      {false, u"", true, u"Map1", C::kAccept, 0},  // its own map
      {false, u"", false, u"", C::kError, PVImageMapLink::kNoneChosen},
      {true, u"x.map", false, u"", C::kAccept, 0},
  };
  // Every round sets all four fields, so no case depends on the one before it.
  for (const Case& c : cases) {
    link.serverSide = c.server;
    link.mapFile = c.file;
    link.clientSide = c.client;
    link.mapName = c.name;
    const PVImageMapLink::Verdict verdict = link.CheckOk(&editor);
    EXPECT_EQ(verdict.check, c.check) << pvToUtf8(c.name);
    EXPECT_EQ(verdict.message, c.message) << pvToUtf8(c.name);
  }
}

// The author's answers: the file a chooser picks and the button a notice takes.
class AnsweringUi : public PVHeadlessUserInterface {
public:
  AnsweringUi() : PVHeadlessUserInterface(false) {}
  std::optional<std::u16string> ChooseFile(std::u16string_view title, std::u16string_view filter) override {
    // The base class still sees the request; its result is dropped in favour of the prepared
    // answer.
    PVHeadlessUserInterface::ChooseFile(title, filter);
    return chosen;
  }
  int ShowNotice(std::u16string_view caption, std::u16string_view text,
                 const std::vector<std::u16string>& buttons) override {
    // The base call records the notice, and the tests count notices through shown(). `labels`
    // keeps just the buttons of the latest one.
    PVHeadlessUserInterface::ShowNotice(caption, text, buttons);
    labels = buttons;
    return button;
  }
  // Left empty, this plays a chooser that was cancelled.
  std::optional<std::u16string> chosen;
  int button = 0;
  std::vector<std::u16string> labels;
};

TEST_F(HtmlDialogs, TheImageMapLinksOkShowsTheRefusalOrAsksAboutATakenName) {
  AnsweringUi answers;
  pvSetUserInterface(&answers);
  PVImageMapLink link;
  link.Fill(&editor, Find(u"IMG"));
  link.clientSide = link.serverSide = false;
  EXPECT_FALSE(link.ConfirmOk(&editor));
  ASSERT_EQ(answers.shown().size(), 1u);
  EXPECT_EQ(answers.shown()[0].text, pvLoadMessage(PVImageMapLink::kNoneChosen));

  // A name another MAP has: the first button takes it, the other keeps the dialog.
  link.clientSide = true;
  // The server side is still off, so no map file is asked for. The first image uses no map, which
  // makes Map2 somebody else's.
  link.mapName = u"Map2";
  EXPECT_TRUE(link.ConfirmOk(&editor));
  ASSERT_EQ(answers.labels.size(), 2u);
  EXPECT_EQ(answers.labels[1], pvLoadMessage(PVImageMapLink::kUseOtherName));
  answers.button = 1;
  EXPECT_FALSE(link.ConfirmOk(&editor));
  // One refusal and two questions about the taken name.
  EXPECT_EQ(answers.shown().size(), 3u);

  // Both maps at once go into the record; an empty edit gives nothing.
  link.serverSide = true;
  link.mapFile = u"a.map";
  PVImageMapRecord record;
  record.name = u"old";
  link.ApplyTo(record);
  EXPECT_EQ(record.name, std::optional<std::u16string>(u"Map2"));
  EXPECT_EQ(record.file, std::optional<std::u16string>(u"a.map"));
  // mapName still holds "Map2", yet the record's name is emptied: the flag decides, not the text
  // left in the edit.
  link.clientSide = false;
  link.ApplyTo(record);
  EXPECT_FALSE(record.name.has_value());
  // `answers` dies at the end of this test, so the global pointer must leave it first.
  pvSetUserInterface(&ui);
}

TEST_F(HtmlDialogs, TheBrowsedMapFileIsAnAddressAgainstThePage) {
  AnsweringUi answers;
  pvSetUserInterface(&answers);
  editor.SetFileName(u"/work/site/pages/index.htm");
  PVImageMapLink link;
  link.Fill(&editor, Find(u"IMG"));
  EXPECT_FALSE(link.ChooseMapFile(&editor));  // cancelled: the edit keeps its text
  EXPECT_EQ(link.mapFile, u"");
  answers.chosen = u"/work/site/maps/nav.map";
  ASSERT_TRUE(link.ChooseMapFile(&editor));
  // From /work/site/pages one step up leads to /work/site, and from there to maps/nav.map.
  EXPECT_EQ(link.mapFile, u"../maps/nav.map");
  pvSetUserInterface(&ui);
}

TEST(DescriptionDialogTest, ThePageIsProposedBesideTheFileAndWrittenOnOk) {
  PVHeadlessUserInterface ui{false};
  pvSetUserInterface(&ui);
  // The process id keeps test runs that share the temporary folder apart.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("qn-descdlg-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::u16string logo = pvFromUtf8((folder / "logo.gif").string());
  PVDescriptionDialog dialog(logo, PVDescribedKind::kImage, u"");
  // "logo.gif" loses its extension and gains "-desc.htm" in the same folder. The picture itself is
  // never created, so the proposal needs just its path.
  EXPECT_EQ(dialog.pagePath, pvFromUtf8((folder / "logo-desc.htm").string()));
  dialog.Open();
  EXPECT_FALSE(dialog.CanAccept());
  dialog.description = u"Our logo";
  ASSERT_TRUE(dialog.Accept());
  EXPECT_FALSE(dialog.IsCancelled());
  EXPECT_TRUE(std::filesystem::exists(folder / "logo-desc.htm"));

  // Another path that is no descriptions page: nothing to write there.
  std::ofstream(folder / "other.htm") << "<html></html>";
  PVDescriptionDialog other(logo, PVDescribedKind::kImage, u"");
  other.Open();
  other.pagePath = pvFromUtf8((folder / "other.htm").string());
  other.BeforeCommand();
  other.description = u"text";
  EXPECT_FALSE(other.Accept());
  // A refused page does not leave the dialog waiting for another try: it ends as cancelled, after
  // one notice.
  EXPECT_TRUE(other.IsCancelled());
  EXPECT_EQ(ui.shown().size(), 1u);  // 4654 with 4652
  std::filesystem::remove_all(folder);
  pvSetUserInterface(nullptr);
}

}  // namespace
