/*
 * Follows asset prompts from their text, "%ASK:label%default", to the item written in the items
 * file. The first tests use the parser, the rows and the details dialog on their own; the later
 * ones insert through PVAssetItemsFile while TypingDialogs answers in place of an author. The
 * public fields of TypingDialogs both steer its answers and record what it was shown, so a test
 * sets them before an insert and reads them after it.
 */
#include "assets/pvassetdialogs.h"
#include "assets/pvassetitemsfile.h"
#include "assets/pvassetprompts.h"

#include "assets/tests/items_fixture.h"
#include "base/xml/pvxmldocument.h"
#include "base/xml/pvxmlelement.h"

namespace {

// The key is the text to be replaced later, so it keeps whatever stands before the prompt, as in
// "x=%ASK:Width%100"; only the CDATA wrapping is taken off. The default is what follows the
// label's closing "%", with %Filename% and %Text% filled in from the second and third arguments.
TEST(AssetPrompts, ThePromptSyntax) {
  struct Case {
    std::u16string_view text, key, label, value;
  } const cases[] = {
      {u"%ASK:Title%Untitled", u"%ASK:Title%Untitled", u"Title", u"Untitled"},
      {u"x=%ASK:Width%100", u"x=%ASK:Width%100", u"Width", u"100"},          // text before belongs to the key
      {u"%ASK:no percent here", u"%ASK:no percent here", u"", u"no percent here"},
      {u"%ASK:Name%%Filename%", u"%ASK:Name%%Filename%", u"Name", u"pic.gif"},  // the file name as default
      {u"%ASK:a%b%c", u"%ASK:a%b%c", u"a%b", u"c"},                           // the label runs to the last "%"
      {u"<![CDATA[%ASK:Say%%Text%]]>", u"%ASK:Say%%Text%", u"Say", u"hello"},
      {u"![CDATA[%ASK:Say%x]]", u"%ASK:Say%x", u"Say", u"x"},
  };
  for (const Case& c : cases) {
    const std::optional<PVAssetPrompt> prompt = pvParsePrompt(c.text, u"pic.gif", u"hello");
    ASSERT_TRUE(prompt) << pvToUtf8(c.text);
    EXPECT_EQ(prompt->key, c.key);
    EXPECT_EQ(prompt->label, c.label);
    EXPECT_EQ(prompt->value, c.value);
  }
  // A placeholder without "ASK:" is no prompt.
  EXPECT_FALSE(pvParsePrompt(u"%ID%", u"", u""));
}

// An element's attributes come before its content, and a comment node counts like text, which is
// how label 5 gets its row. The ninth prompt finds no free row and is dropped.
TEST(AssetPrompts, RowsFollowDocumentOrderUpToEight) {
  PVXmlDocument document;
  document.ParseText(
      u"<ITEM A='%ASK:1%' B='%ASK:2%'><X C='%ASK:3%'>%ASK:4%</X><!--%ASK:5%--><Y>%ASK:6%</Y>"
      u"<Z D='%ASK:7%' E='%ASK:8%'>%ASK:9%</Z></ITEM>");
  EXPECT_TRUE(pvHasPrompt(document.FirstChild()));
  PVAssetPromptRows rows;
  rows.Collect(document.FirstChild(), u"", u"");
  ASSERT_EQ(rows.Used(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(rows.Row(i).label, pvFromUtf8(std::to_string(i + 1)));
  // Indexes outside the rows, on either side, give an empty text.
  EXPECT_EQ(rows.GetKey(8), u"");
  EXPECT_EQ(rows.GetValue(-1), u"");

  PVXmlDocument none;
  none.ParseText(u"<ITEM A='%ID%'><B>%Filename%</B></ITEM>");
  EXPECT_FALSE(pvHasPrompt(none.FirstChild()));
}

TEST(AssetPrompts, TheDetailsDialogKeepsOneEmptyRowAndAtLeastThree) {
  // The height is the number of prompts plus one, held between 3 and 8: 1 prompt gives 3, 3 give
  // 4, 7 give 8, and 9 still give 8.
  struct Case {
    int prompts, rowsInHeight;
  } const cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 4}, {6, 7}, {7, 8}, {8, 8}, {9, 8}};
  for (const Case& c : cases) {
    std::u16string text = u"<ITEM>";
    for (int i = 0; i < c.prompts; ++i) text += u"<P>%ASK:p%</P>";
    PVXmlDocument document;
    document.ParseText((text + u"</ITEM>").c_str());
    PVAssetDetailsDlg dialog;
    // The dialog only points into the document, which is declared first and so outlives it. The
    // cast holds because the first child is the ITEM element.
    dialog.newItem = static_cast<PVXmlElement*>(document.FirstChild());
    dialog.fileName = u"pic.gif";
    dialog.Open();
    EXPECT_EQ(dialog.RowsInHeight(), c.rowsInHeight) << c.prompts;
    EXPECT_EQ(dialog.GetTitle(), u"Asset Details for \"pic.gif\"");
  }
  // With no file name set, the title quotes the text instead.
  PVAssetDetailsDlg textOnly;
  textOnly.text = u"snippet";
  textOnly.Open();
  EXPECT_EQ(textOnly.GetTitle(), u"Asset Details for \"snippet\"");
}

// Answers the dialogs as an author would: every value typed anew.
class TypingDialogs : public PVAssetDialogs {
public:
  bool ShowDetails(PVAssetDetailsDlg& dialog) override {
    ++details;
    // The labels are those of the latest dialog only, while shownDefaults keeps growing from one
    // dialog to the next.
    shownLabels.clear();
    for (int i = 0; i < dialog.Rows().Used(); ++i) {
      shownLabels.push_back(dialog.Rows().Row(i).label);
      shownDefaults.push_back(dialog.Rows().Row(i).value);
      // The value names its row, so the written file shows which row each replacement came from.
      dialog.Rows().SetValue(i, u"typed" + pvFromUtf8(std::to_string(i)));
    }
    return confirm;
  }
  bool ShowType(PVAssetTypeDlg& dialog) override {
    classes = dialog.GetClasses();
    title = dialog.GetTitle();
    // Done before the labels are read, because the rows follow the selected class. With -1 the
    // dialog keeps the selection it opened with.
    if (choose >= 0) dialog.Select(choose);
    shownLabels.clear();
    for (int i = 0; i < dialog.Rows().Used(); ++i) shownLabels.push_back(dialog.Rows().Row(i).label);
    // The rows are left as they are, so confirming here accepts every default.
    return confirm;
  }
  bool ShowProperties(PVAssetPropertiesDlg&) override { return true; }

  bool confirm = true;
  int choose = -1;
  int details = 0;
  std::vector<std::u16string> classes, shownLabels, shownDefaults;
  std::u16string title;
};

class PromptedItems : public ItemsFixture {
protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    // Must come after the base SetUp, which takes the dialogs out. The base TearDown puts the
    // previous ones back, so none is needed here.
    pvSetAssetDialogs(&dialogs);
  }
  TypingDialogs dialogs;
};

TEST_F(PromptedItems, TypedValuesReplaceEveryOccurrenceOfTheirKey) {
  const std::u16string folder = Folder(
      "asks",
      "<X><TEMPLATE><ITEM ID=\"%ID%\" TYPE=\"FILE\" A=\"%ASK:Same%d\" B=\"%ASK:Same%d\">"
      "<Filename SRC=\"%ASK:Name%%Filename%\"/><SCRIPT>%ASK:Script only%s</SCRIPT>"
      "<P>%ASK:1%</P><P>%ASK:2%</P><P>%ASK:3%</P><P>%ASK:4%</P><P>%ASK:5%</P><P>%ASK:6%</P>"
      "</ITEM></TEMPLATE><ITEMS/></X>");
  PVAssetItemsFile file(folder, false);
  // A and B share the key "%ASK:Same%d" and still fill rows 0 and 1. Row 0 replaces both, which
  // leaves "typed1" nothing to replace. With Name in row 2, the labels 1 to 5 take rows 3 to 7,
  // and that makes eight.
  ASSERT_EQ(file.InsertFile(u"pic.gif", true), 1);
  EXPECT_EQ(dialogs.shownLabels, (std::vector<std::u16string>{u"Same", u"Same", u"Name", u"1", u"2", u"3", u"4", u"5"}));
  // The default of Name is the %Filename% that follows its label, already filled in.
  EXPECT_EQ(dialogs.shownDefaults[2], u"pic.gif");
  const std::u16string written = pvFromUtf8(Items("asks"));
  // Both attributes take the first row's value; the ninth prompt keeps its text.
  EXPECT_NE(written.find(u"A=\"typed0\" B=\"typed0\"><Filename SRC=\"typed2\"/><P>typed3</P>"), std::u16string::npos)
      << pvToUtf8(written);
  EXPECT_NE(written.find(u"<P>%ASK:6%</P></ITEM>\r\n</ITEMS>"), std::u16string::npos);
  EXPECT_EQ(written.find(u"Script only"), written.rfind(u"Script only"));  // only the template's
}

TEST_F(PromptedItems, CancellingTheDetailsChangesNothing) {
  const std::u16string folder =
      Folder("cancel", "<X><TEMPLATE><ITEM ID=\"%ID%\" N=\"%ASK:N%\"/></TEMPLATE><ITEMS/></X>");
  const std::string before = Items("cancel");
  PVAssetItemsFile file(folder, false);
  dialogs.confirm = false;
  EXPECT_EQ(file.InsertText(u"t"), 0);
  // One dialog was shown, so the 0 above comes from the cancelling and not from an earlier
  // failure.
  EXPECT_EQ(dialogs.details, 1);
  EXPECT_EQ(Items("cancel"), before);
}

// Without a template the author picks a class of the kind; its prompts are
// shown from the master item itself, scripts and all.
TEST_F(PromptedItems, WithoutATemplateTheAuthorPicksAClass) {
  PVAssetItemsFile file(Folder("open", "<X><ITEMS/></X>"), false);
  // 0 is the type of a folder whose items file has no template.
  EXPECT_EQ(file.GetFolderType(), 0);
  ASSERT_EQ(file.InsertFile(u"pic.gif", true), 1);
  EXPECT_EQ(dialogs.title, u"Select Type of Asset for \"pic.gif\"");
  // A file is offered only the classes of the type FILE; Snippet is left out.
  EXPECT_EQ(dialogs.classes, (std::vector<std::u16string>{u"Image", u"Other"}));
  EXPECT_EQ(dialogs.shownLabels, std::vector<std::u16string>{u"Hidden"});  // inside the SCRIPT
  EXPECT_NE(Items("open").find("<ITEM CLASS=\"Image\" TYPE=\"FILE\"><Filename SRC=\"pic.gif\"/>"), std::string::npos);

  // An index into the classes offered, where 1 is Other.
  dialogs.choose = 1;
  ASSERT_EQ(file.InsertFile(u"b.gif", true), 1);
  EXPECT_EQ(dialogs.shownLabels, std::vector<std::u16string>{u"Name of the file"});
  // The prompts were shown in the type dialog itself, so no details dialog follows.
  EXPECT_EQ(dialogs.details, 0);
  // Confirmed as shown, the prompt takes its default, the file name.
  EXPECT_NE(Items("open").find("<Filename SRC=\"b.gif\"/>"), std::string::npos);

  dialogs.choose = -1;
  ASSERT_EQ(file.InsertText(u"words"), 1);
  // Text is offered only the text class, the opposite choice from the files above.
  EXPECT_EQ(dialogs.classes, std::vector<std::u16string>{u"Snippet"});

  dialogs.confirm = false;
  EXPECT_EQ(file.InsertText(u"no"), 0);
}

TEST_F(PromptedItems, AnUnreadableMasterGivesAnEmptyListAndNoItem) {
  std::filesystem::remove(root.Native("fxmaster.xml"));
  PVAssetItemsFile file(Folder("open", "<X><ITEMS/></X>"), false);
  EXPECT_EQ(file.InsertFile(u"pic.gif", true), 0);
  EXPECT_TRUE(dialogs.classes.empty());
  // The dialog is also opened directly, to show its state when there is nothing to select.
  PVAssetTypeDlg type;
  type.masterPath = root.Wide("fxmaster.xml");
  type.Open();
  EXPECT_EQ(type.GetSelection(), -1);
  EXPECT_EQ(type.chosenClass, u"");
  EXPECT_EQ(type.GetTitle(), u"Select Type of Asset for \"\"");
}

}  // namespace
