// Asset item scripts from the chooser's page, Copy and Cut, and the item
// properties, over folders in a private asset root.
#include "assets/items/pvassetpagelist.h"
#include "assets/items/pvitemcalls.h"
#include "assets/pvassetitemsfile.h"
#include "assets/pvfxclipboard.h"

#include "assets/tests/items_fixture.h"

#include <map>

namespace {

// Records the format each put adds, in order.
class OrderedClipboard : public FXClipboardPort {
public:
  bool Open() override { return true; }
  void Close() override {}
  // Clears the order but not the values, so putting a value equal to the last one is not recorded
  // again until a test clears the map as well.
  void Empty() override { added.clear(); }
  // One content can carry several formats, and these calls note them in a fixed order. The
  // recorded order therefore says something about the caller only when it puts them one after
  // another.
  bool Put(const FXClipboardContent& content) override {
    note(FXClipboardFormat::kXmlFile, content.xmlFile);
    note(FXClipboardFormat::kXmlText, content.xmlText);
    note(FXClipboardFormat::kUnicodeText, content.text);
    return true;
  }
  bool Offers(FXClipboardFormat format) override { return values.count(format) > 0; }
  std::optional<std::u16string> Get(FXClipboardFormat format) override {
    auto found = values.find(format);
    return found == values.end() ? std::nullopt : std::optional<std::u16string>(found->second);
  }
  std::optional<bool> FilesCut() override { return std::nullopt; }

  // Formats in the order in which they first appeared or changed.
  std::vector<FXClipboardFormat> added;
  // The latest text per format; Offers and Get answer from it.
  std::map<FXClipboardFormat, std::u16string> values;

private:
  void note(FXClipboardFormat format, const std::optional<std::u16string>& value) {
    // A content that repeats what an earlier put held adds nothing. The index operator creates a
    // missing entry as empty text, so an empty value put first also counts as unchanged.
    if (!value || values[format] == *value) return;
    values[format] = *value;
    added.push_back(format);
  }
};

// Item 1 has its own script, with a quote in its file name and a line break in its text. Item 2
// has none and falls back to the template's. Item 3's call form lacks the closing ")%". Item 1
// also holds its icon and description twice, in different case.
constexpr char kItems[] =
    "<?xml version=\"1.0\"?>\r\n"
    "<ITEMS>\r\n"
    "<Template><Item CLASS=\"Image\"><Script LANGUAGE=\"JScript\">tpl('%Filename%', '%TextData%')</Script></Item></Template>\r\n"
    "<ITEM ID=\"1\" CLASS=\"Image\"><Filename SRC=\"a&quot;b.png\"/><TextData>say \"hi\"&#13;&#10;bye</TextData>"
    "<Script LANGUAGE=\"JScript\">f(\"%Pathname%%Filename%\", \"%thisItem.PV_getChildAttribute( 'Filename' , 0 , \"SRC\" )%\", "
    "\"%thisItem.PV_getChildInnerHtml(TextData,0)%\", \"%thisItem.PV_getChildAttribute(Filename,0,SRC)%\", "
    "\"%thisItem.PV_getChildAttribute(Filename,0)%\", \"%thisItem.PV_getChildAttribute(Nope,0,SRC)%\")</Script>"
    "<Icon SRC=\"i.gif\"/><Description>One</Description><ICON SRC=\"i.gif\"/><DESCRIPTION>One</DESCRIPTION></ITEM>\r\n"
    "<ITEM ID=\"2\" CLASS=\"Image\"><Filename SRC=\"two.png\"/><TextData>t2</TextData></ITEM>\r\n"
    "<ITEM ID=\"3\" CLASS=\"Image\"><Filename SRC=\"three.png\"/><Script LANGUAGE=\"JScript\">"
    "x(%thisItem.PV_getChildAttribute(Filename,0,SRC)</Script></ITEM>\r\n"
    "</ITEMS>\r\n";

// Without a template, a script can come just from the master file, chosen by CLASS.
constexpr char kPlainItems[] =
    "<?xml version=\"1.0\"?>\r\n<ITEMS>\r\n"
    "<ITEM ID=\"7\" CLASS=\"image\"><Filename SRC=\"p.png\"/></ITEM>\r\n"
    "<ITEM ID=\"8\" CLASS=\"Blank\"><Filename SRC=\"q.png\"/></ITEM>\r\n"
    "<ITEM ID=\"9\" CLASS=\"Other\"><Filename SRC=\"r.png\"/></ITEM>\r\n"
    "</ITEMS>\r\n";

// Adds a recording clipboard to the private asset root, so that copying and cutting never touch a
// real one.
class ItemScripts : public ItemsFixture {
protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    FXSetClipboardPort(&clipboard);
  }
  void TearDown() override {
    // The port points at a member of this fixture and must be given back before that member is
    // destroyed; the base is taken down last, the reverse of SetUp.
    FXSetClipboardPort(nullptr);
    ItemsFixture::TearDown();
  }
  // The folder's items file, and its page mirroring it.
  std::unique_ptr<PVAssetItemsFile> Open(const std::string& name, const std::string& items) {
    const std::u16string folder = Folder(name, items);
    auto file = std::make_unique<PVAssetItemsFile>(folder + u"/", false);
    // The page list is built from the same items file the object has found, so both agree on the
    // items when a script is asked for.
    file->SetPageList(PVAssetPageList::FromFile(file->GetItemsPath()));
    return file;
  }
  OrderedClipboard clipboard;
};

TEST_F(ItemScripts, AnItemsOwnScriptWithItsPlaceholdersAndCallsFilled) {
  auto file = Open("Images", kItems);
  const std::u16string folder = file->GetFolder();
  // The SRC "a&quot;b.png" is read as a"b.png and then escaped for the script string. Call
  // arguments may be quoted with either mark or bare, with blanks around them, and give the same
  // result. A call without an attribute name, or for a child the item lacks, gives empty text.
  EXPECT_EQ(file->GetItemScript(u"1"),
            u"Quenta Script Language JScript:\r\n"
            u"f(\"" + folder + u"a\\\"b.png\", \"a\\\"b.png\", \"say \\\"hi\\\"\\n\\\r\nbye\", \"a\\\"b.png\", \"\", \"\")");
  // A call form without its ")%" stays as written with all after it.
  EXPECT_EQ(file->GetItemScript(u"3"),
            u"Quenta Script Language JScript:\r\nx(%thisItem.PV_getChildAttribute(Filename,0,SRC)");
  EXPECT_EQ(file->GetItemScript(u"99"), u"");
}

TEST_F(ItemScripts, TheTemplatesScriptWithTheItemsValues) {
  auto file = Open("Images", kItems);
  // The script is the template's, but both values are read from item 2.
  EXPECT_EQ(file->GetItemScript(u"2"), u"Quenta Script Language JScript:\r\ntpl('two.png', 't2')");
}

TEST_F(ItemScripts, TheMasterScriptOfTheItemsClass) {
  // The master's Image class: its SCRIPT is a CDATA section.
  auto file = Open("Plain", kPlainItems);
  // The item writes its class as "image" and still finds the master's "Image", so case is ignored.
  // The %ASK% placeholder is not filled at this stage and stays in the script.
  EXPECT_EQ(file->GetItemScript(u"7"), u"Quenta Script Language JScript:\r\nask(\"%ASK:Hidden%x\")");
  EXPECT_EQ(file->GetItemScript(u"9"), u"");  // the Other class has no script
  // White space before the section stays with the script it comes before.
  root.Write("fxmaster.xml",
             "<?xml version=\"1.0\"?>\n<MASTER><ITEM CLASS=\"Blank\"><SCRIPT LANGUAGE=\"VBScript\">  "
             "<![CDATA[x]]></SCRIPT></ITEM></MASTER>\n");
  // The master file has just been rewritten, so a new object is opened to look the class up in it.
  auto again = Open("Plain", kPlainItems);
  // The two blanks before the section are kept in front of its "x", and LANGUAGE ends up in the
  // first line.
  EXPECT_EQ(again->GetItemScript(u"8"), u"Quenta Script Language VBScript:\r\n  x");
}

TEST_F(ItemScripts, CallFormsLeftToRightAndTheirArguments) {
  int calls = 0;
  // The first two forms are replaced by "1+2" and "3+x". The third has no ")%", so the callback is
  // not run for it and the rest is copied, hence two calls.
  const std::u16string out = pvExpandItemCalls(u"a%f(1, '2')%b%f(\"3\",x)%c%f(4", u"%f", [&](std::u16string_view args) {
    ++calls;
    const std::vector<std::u16string> parts = pvSplitItemCallArguments(args, 2);
    return parts.size() == 2 ? parts[0] + u"+" + parts[1] : std::u16string(u"?");
  });
  EXPECT_EQ(out, u"a1+2b3+xc%f(4");
  EXPECT_EQ(calls, 2);
  // The last part takes all that remains, commas included, so asking for three parts gives "c,d"
  // as the third. Too few parts give an empty list, which callers must check before indexing.
  EXPECT_EQ(pvSplitItemCallArguments(u" a , b, c,d ", 3), (std::vector<std::u16string>{u"a", u"b", u"c,d"}));
  EXPECT_EQ(pvSplitItemCallArguments(u"a", 3), (std::vector<std::u16string>{}));
  EXPECT_EQ(pvItemCallIndex(u"12"), 12);
  EXPECT_EQ(pvItemCallIndex(u"x"), 0);
  // Each line break becomes the two characters \n, then a backslash and the break itself, so the
  // script's string literal continues on the next line. A CR LF pair is treated as one break;
  // backslashes and quotes get a backslash of their own.
  EXPECT_EQ(pvEscapeInnerHtml(u"a\n\nb\r\nc\\'"), u"a\\n\\\n\\n\\\nb\\n\\\r\nc\\\\\\'");
}

TEST_F(ItemScripts, CopyPutsFileTextAndScriptInThatOrder) {
  auto file = Open("Images", kItems);
  EXPECT_EQ(file->CopyItem(u"1"), 1);
  EXPECT_EQ(FXGetClipboardCommand(), kFXCopyCommand);
  EXPECT_EQ(clipboard.added, (std::vector<FXClipboardFormat>{FXClipboardFormat::kXmlFile, FXClipboardFormat::kXmlText,
                                                              FXClipboardFormat::kUnicodeText}));
  // The path goes to the clipboard as the real file name, without the escaping that the script
  // text needs.
  EXPECT_EQ(clipboard.values[FXClipboardFormat::kXmlFile], file->GetFolder() + u"a\"b.png");
  // Order and values are both cleared, or the next copy would be compared with this one.
  clipboard.added.clear();
  clipboard.values.clear();
  auto plain = Open("Plain", kPlainItems);
  EXPECT_EQ(plain->CopyItem(u"9"), 1);  // only a file
  EXPECT_EQ(clipboard.added, (std::vector<FXClipboardFormat>{FXClipboardFormat::kXmlFile}));
  // An unknown ID copies nothing and returns 0.
  EXPECT_EQ(plain->CopyItem(u"10"), 0);
}

TEST_F(ItemScripts, CuttingTheLastItemTakesItAndItsLineEnd) {
  auto file = Open("Plain", kPlainItems);
  EXPECT_EQ(file->CutItem(u"9"), 1);
  EXPECT_EQ(FXGetClipboardCommand(), kFXCutCommand);
  // The other items keep their bytes and their IDs; no blank line is left where item 9 stood.
  EXPECT_EQ(Items("Plain"),
            "<?xml version=\"1.0\"?>\r\n<ITEMS>\r\n"
            "<ITEM ID=\"7\" CLASS=\"image\"><Filename SRC=\"p.png\"/></ITEM>\r\n"
            "<ITEM ID=\"8\" CLASS=\"Blank\"><Filename SRC=\"q.png\"/></ITEM>\r\n"
            "</ITEMS>\r\n");
}

TEST_F(ItemScripts, PropertiesChangeOnlyWhatTheItemHas) {
  auto file = Open("Images", kItems);
  // The headless dialog confirms what it was given.
  EXPECT_EQ(file->EditItemProperties(u"1"), 1);
  // The upper-case pair must survive an edit that was confirmed without changes.
  EXPECT_NE(Items("Images").find("<ICON SRC=\"i.gif\"/><DESCRIPTION>One</DESCRIPTION>"), std::string::npos);
  EXPECT_EQ(file->EditItemProperties(u"42"), 0);
}

}  // namespace
