/*
 * Makes folders with an items file under a private asset root, inserts texts or files through the
 * class under test, and compares three things: the returned number, the tree in memory and the
 * bytes on disk. A successful insert has to show up in the file at once; a failed one must leave
 * both tree and file as they were. Later tests provoke failures with file modes and a size limit,
 * and check the saved encoding with an outside XML tool. The root, the master file and the
 * recorded messages come from the shared fixture, and most checks depend on taking a snapshot
 * before the insert.
 */
#include "assets/pvassetitemsfile.h"

#include "assets/tests/items_fixture.h"
#include "base/xml/pvxmlelement.h"

#include <cstdio>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using ItemsFile = ItemsFixture;

// The IDs are deliberately uneven: 7, 12 behind a blank, and "x", which is no number and must be
// passed over.
constexpr const char* kNumbered =
    "<FXITEMS>\r\n"
    "<TEMPLATE><ITEM ID=\"%ID%\" TYPE=\"TEXT\"><TextData>%Text%</TextData></ITEM></TEMPLATE>\r\n"
    "<ITEMS>\r\n<ITEM ID=\"7\"/>\r\n<ITEM ID=\" 12\"/>\r\n<ITEM ID=\"x\"/>\r\n</ITEMS>\r\n"
    "</FXITEMS>\r\n";

// The script holds a raw "<" and "&&", which the reader has to accept. A second script sits inside
// DESCRIPTION, so dropping only direct children would miss it.
constexpr const char* kScripted =
    "<FXITEMS>\n"
    "<TEMPLATE><ITEM ID=\"40\" TYPE=\"file\"><Filename SRC=\"%Filename%\"/>\n"
    "<SCRIPT LANGUAGE=\"JScript\">go(a < b && c)</SCRIPT>\n"
    "<DESCRIPTION>No. %ID%<SCRIPT>inner()</SCRIPT>\n  </DESCRIPTION>\n"
    "</ITEM></TEMPLATE>\n"
    "<ITEMS>\n<ITEM ID=\"7\"/>\n</ITEMS>\n"
    "</FXITEMS>\n";

// The edge cases of making items: each folder, what is inserted and the item it gets.
TEST_F(ItemsFile, NewItemsAreNumberedAndFilledInTheirOrder) {
  // In "scripted" the largest of 40 and 7 is 40, so "%ID%" becomes 41, while the literal ID 40 is
  // copied as it stands. In "byclass" ITEMS is empty and counting starts at 1.
  struct Case {
    const char* name;
    const char* items;
    // 15 inserts a file, 13 a text; these are the same numbers that the folder types use.
    int kind;
    std::u16string_view value;
    std::u16string_view item;  // as written; empty: none made
  } const cases[] = {
      // Numbers 7, 12 (after a blank) and one that is none: the next is 13.
      {"numbered", kNumbered, 13, u"hello", u"<ITEM ID=\"13\" TYPE=\"TEXT\"><TextData>hello</TextData></ITEM>"},
      // The template item's own 40 counts; scripts and the line break after one go, at any depth.
      {"scripted", kScripted, 15, u"pic.gif",
       u"<ITEM ID=\"40\" TYPE=\"file\"><Filename SRC=\"pic.gif\"/>\r\n<DESCRIPTION>No. 41</DESCRIPTION>\r\n</ITEM>"},
      // "%ID%" in a file name stays: the number is put in before the name.
      {"idname", kNumbered, 13, u"a%ID%b", u"<ITEM ID=\"13\" TYPE=\"TEXT\"><TextData>a%ID%b</TextData></ITEM>"},
      // "%Text%" in the text is not expanded again.
      {"texttext", kNumbered, 13, u"say %Text%", u"<ITEM ID=\"13\" TYPE=\"TEXT\"><TextData>say %Text%</TextData></ITEM>"},
      // A class names the master item, whose script stays out of the new item.
      {"byclass", "<X><TEMPLATE CLASS=\"image\"/><ITEMS/></X>", 15, u"p.gif",
       u"<ITEM CLASS=\"Image\" TYPE=\"FILE\"><Filename SRC=\"p.gif\"/><DESCRIPTION>Image 1</DESCRIPTION>\r\n</ITEM>"},
      // Without ITEMS nothing is made.
      {"noitems", "<X><TEMPLATE><ITEM ID=\"%ID%\"/></TEMPLATE></X>", 15, u"p.gif", u""},
      // A class the master file does not hold.
      {"noclass", "<X><TEMPLATE CLASS=\"Missing\"/><ITEMS/></X>", 15, u"p.gif", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Folder must run first because it writes the file that Items then reads; testing its result
    // puts both into one expression.
    const std::string before = Folder(c.name, c.items).empty() ? "" : Items(c.name);
    PVAssetItemsFile file(root.Wide(c.name), false);
    const std::u16string treeBefore = Markup(&file.GetItems().GetRoot());
    const int result = c.kind == 15 ? file.InsertFile(c.value, true) : file.InsertText(c.value);
    EXPECT_EQ(result, c.item.empty() ? 0 : 1);
    if (c.item.empty()) {
      // Nothing made means nothing changed, in memory as well as on disk.
      EXPECT_EQ(Markup(&file.GetItems().GetRoot()), treeBefore);
      EXPECT_EQ(Items(c.name), before);
      continue;
    }
    PVAssetItemsFile reread(root.Wide(c.name), false);
    const std::u16string written = pvFromUtf8(Items(c.name));
    // Looking for the item together with the closing tag shows that it went in last, on a line of
    // its own.
    EXPECT_NE(written.find(std::u16string(c.item) + u"\r\n</ITEMS>"), std::u16string::npos) << pvToUtf8(written);
  }
  // Even the cases that make nothing stay silent; a message is kept for a file that cannot be
  // written.
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(ItemsFile, FolderTypesComeFromTheTemplatesFirstItem) {
  struct Case {
    const char* name;
    const char* items;
    // 0 stands for a type that is not settled. It is also the result when the template names just
    // a class, when TYPE is some other word, and when the first template is empty though a second
    // has an item.
    int type;
  } const cases[] = {
      {"file", "<X><TEMPLATE><ITEM TYPE=\"file\"/></TEMPLATE><ITEMS/></X>", 15},
      {"text", "<X><TEMPLATE><ITEM TYPE=\"Text\"/></TEMPLATE><ITEMS/></X>", 13},
      {"class", "<X><TEMPLATE CLASS=\"Image\"/><ITEMS/></X>", 0},
      {"other", "<X><TEMPLATE><ITEM TYPE=\"both\"/></TEMPLATE></X>", 0},
      {"second", "<X><TEMPLATE/><TEMPLATE><ITEM TYPE=\"FILE\"/></TEMPLATE></X>", 0},
  };
  for (const Case& c : cases) {
    PVAssetItemsFile file(Folder(c.name, c.items), false);
    EXPECT_EQ(file.GetFolderType(), c.type) << c.name;
    // A folder of type 15 refuses 13 and the other way round, while type 0 takes both.
    EXPECT_EQ(file.AcceptsType(15), c.type != 13) << c.name;
    EXPECT_EQ(file.AcceptsType(13), c.type != 15) << c.name;
  }
}

TEST_F(ItemsFile, FoldersAreFoundFromURLsAndPaths) {
  // The blank in the name makes the URL case below depend on "%20" being decoded.
  const std::u16string folder = Folder("a b", kNumbered);
  const std::u16string expected = folder + u"/";
  EXPECT_EQ(PVAssetItemsFile(folder, false).GetFolder(), expected);
  EXPECT_EQ(PVAssetItemsFile(folder + u"/", false).GetFolder(), expected);
  // The page name after the last slash is dropped, so a page inside the folder leads to the same
  // folder as its path.
  EXPECT_EQ(PVAssetItemsFile(u"file://" + pvFromUtf8(root.Path()) + u"/a%20b/fxindex.htm", false).GetFolder(),
            expected);
  PVAssetItemsFile remote(u"http://example.org/assets/page.htm", false);
  EXPECT_EQ(remote.GetFolder(), u"http://example.org/assets/");
  // A folder on the web cannot be written, so inserting returns 0 without trying.
  EXPECT_TRUE(remote.IsReadOnly());
  EXPECT_EQ(remote.InsertText(u"t"), 0);
  // Asked read-only, or without an items file: nothing is read, nothing inserted, nothing said.
  EXPECT_TRUE(PVAssetItemsFile(folder, true).IsReadOnly());
  std::filesystem::create_directories(root.Native("empty"));
  PVAssetItemsFile empty(root.Wide("empty"), false);
  EXPECT_TRUE(empty.IsReadOnly());
  EXPECT_EQ(empty.InsertFile(u"a.gif", true), 0);
  // A refused insert must not create the items file as a side effect.
  EXPECT_FALSE(std::filesystem::exists(root.Native("empty/fxitems.xml")));
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(ItemsFile, WithoutAMasterFileAClassFindsNothingQuietly) {
  // The fixture has put a master file into the root; it has to go before the insert looks up the
  // class.
  std::filesystem::remove(root.Native("fxmaster.xml"));
  PVAssetItemsFile file(Folder("class", "<X><TEMPLATE CLASS=\"Image\"/><ITEMS/></X>"), false);
  EXPECT_EQ(file.InsertFile(u"a.gif", true), 0);
  EXPECT_TRUE(ui.shown().empty());
}

// A write-protected items file: the warning, or the question when more
// files follow, and the tree as it was.
TEST_F(ItemsFile, AWriteProtectedItemsFileIsReportedAndTheItemTakenBack) {
  const std::u16string folder = Folder("locked", kScripted);
  ASSERT_EQ(chmod(root.Native("locked/fxitems.xml").c_str(), 0444), 0);
  const std::string bytes = Items("locked");
  PVAssetItemsFile file(folder, false);
  // The tree is captured before the first failed insert, to be compared after all three.
  const std::u16string tree = Markup(&file.GetItems().GetRoot());

  ui.answer = pvid::kNo;
  // The last argument is false while more files follow, so the user is asked whether to go on. No
  // gives -1, which tells the caller to stop; Yes gives 0, meaning this file failed but the next
  // may be tried.
  EXPECT_EQ(file.InsertFile(u"a.gif", false), -1);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text,
            u"Unable to insert a.gif.\nMake sure that fxitems.xml is not write-protected.\n\nDo you wish to continue?");
  // The mask leaves just the button bits, so the icon does not matter in this check.
  EXPECT_EQ(ui.shown()[0].style & pvmb::kButtonMask, pvmb::kYesNo);

  ui.answer = pvid::kYes;
  EXPECT_EQ(file.InsertFile(u"b.gif", false), 0);
  ui.answer = pvid::kOk;
  // No file follows, so there is nothing to ask: a plain warning with one button appears and the
  // result is 0.
  EXPECT_EQ(file.InsertFile(u"c.gif", true), 0);
  EXPECT_EQ(ui.shown().back().style, pvmb::kOk | pvmb::kIconWarning);
  EXPECT_EQ(ui.shown().back().text, u"Unable to insert c.gif.\nMake sure that fxitems.xml is not write-protected.");

  PVAssetItemsFile texts(Folder("lockedtext", kNumbered), false);
  // The file is protected after the object was opened, so the failure has to be noticed when
  // saving.
  ASSERT_EQ(chmod(root.Native("lockedtext/fxitems.xml").c_str(), 0444), 0);
  EXPECT_EQ(texts.InsertText(u"t"), 0);
  EXPECT_EQ(ui.shown().back().text, u"Unable to insert text.\nMake sure that fxitems.xml is not write-protected.");

  // None of the three items taken out again may leave a trace, not even a line break.
  EXPECT_EQ(Markup(&file.GetItems().GetRoot()), tree);
  EXPECT_EQ(Items("locked"), bytes);
}

// What Save writes reads back as XML, in the bytes its declaration names.
TEST_F(ItemsFile, SavedFilesAreWellFormedInTheEncodingTheyDeclare) {
  // The encoding follows the content. Text within Latin-1 is saved and declared as ISO-8859-1,
  // even if the file came as UTF-8. A character above U+00FF, such as the euro sign U+20AC, makes
  // the file UTF-16. Pure ASCII keeps its UTF-8 declaration. A missing declaration is added, and a
  // missing encoding goes before standalone, where XML requires it.
  struct Case {
    const char* name;
    std::string items;
    std::u16string_view text;
    // A string with its own length, because UTF-16 bytes contain zeros: the mark FF FE and three
    // characters of two bytes make 8.
    std::string start;  // the bytes the file begins with
  } const cases[] = {
      {"utf8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<X><TEMPLATE><ITEM ID=\"%ID%\"><TextData>%Text%</TextData></ITEM></TEMPLATE><ITEMS>\n<ITEM ID=\"1\"><TextData>caf\xC3\xA9</TextData></ITEM>\n</ITEMS></X>\n",
       u"th\u00e9", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"},
      {"nodecl", "<X><TEMPLATE><ITEM ID=\"%ID%\"><TextData>%Text%</TextData></ITEM></TEMPLATE><ITEMS>\n</ITEMS></X>\n",
       u"na\u00efve", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<X>"},
      {"noencoding", "<?xml version=\"1.0\" standalone=\"yes\"?><X><TEMPLATE><ITEM ID=\"%ID%\"><TextData>%Text%</TextData></ITEM></TEMPLATE><ITEMS>\n</ITEMS></X>\n",
       u"\u00e0", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>"},
      {"wide", "<?xml version='1.0' encoding='UTF-8'?><X><TEMPLATE><ITEM ID=\"%ID%\"><TextData>%Text%</TextData></ITEM></TEMPLATE><ITEMS>\n</ITEMS></X>\n",
       u"\u20ac and \u00e9", std::string("\xFF\xFE<\0?\0x\0", 8)},
      {"ascii", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><X><TEMPLATE><ITEM ID=\"%ID%\"><TextData>%Text%</TextData></ITEM></TEMPLATE><ITEMS>\n</ITEMS></X>\n",
       u"a < b & \"c\"", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PVAssetItemsFile file(Folder(c.name, c.items), false);
    ASSERT_EQ(file.InsertText(c.text), 1);
    const std::string bytes = Items(c.name);
    EXPECT_EQ(bytes.substr(0, c.start.size()), c.start);
    // Error output is joined to the pipe so that the tool's complaint appears in the failure
    // message. The test needs xmllint on the machine.
    const std::string lint = "xmllint --noout '" + root.Native(c.name + std::string("/fxitems.xml")) + "' 2>&1";
    FILE* pipe = popen(lint.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char output[512] = {};
    // One byte less than the buffer is read, which leaves a zero at the end.
    const std::size_t read = std::fread(output, 1, sizeof output - 1, pipe);
    // The exit status decides, not the output: 0 means the tool could parse the file.
    EXPECT_EQ(pclose(pipe), 0) << std::string(output, read);
    // And reads back as the tree that was written (the declaration apart).
    PVAssetItemsFile reread(root.Wide(c.name), false);
    // Cuts off everything before the root element, as saving may change the declaration.
    const auto body = [](const std::u16string& markup) { return markup.substr(markup.find(u"<X>")); };
    EXPECT_EQ(body(Markup(&reread.GetItems().GetRoot())), body(Markup(&file.GetItems().GetRoot())));
  }
}

// The disk fills in the middle of a save: the items file keeps its old bytes.
TEST_F(ItemsFile, ASaveThatFailsHalfWayLeavesTheOldFile) {
  // The 100000 blanks make the file about three times the limit set below, so the write is certain
  // to break off part of the way.
  const std::string big = std::string("<X><TEMPLATE><ITEM ID=\"%ID%\"><TextData>%Text%</TextData></ITEM></TEMPLATE><ITEMS>\n") +
                          std::string(100000, ' ') + "</ITEMS></X>\n";
  PVAssetItemsFile file(Folder("big", big), false);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the size limit raises this signal, which by default ends the process. Ignored, it
  // lets the write fail with an error that the save can handle.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  // Just the soft limit is lowered; the hard one stays, so the process may raise it again
  // afterwards.
  limited.rlim_cur = 32 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const int result = file.InsertText(u"more");
  // Limit and signal are put back before any check, so that a failing one cannot leave them in
  // force for later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Items("big"), big);
  // One entry means that a half-written helper file has not been left beside the items file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.Native("big")), {}), 1);
}

TEST_F(ItemsFile, ClonesKeepNamesFlagsAttributesAndMarkup) {
  PVXmlDocument document;
  document.ParseText(u"<Item a='1' B=\"two\"><!--note--><![CDATA[x < y]]><Empty/><SCRIPT>s</SCRIPT>\n<b>t</b></Item>");
  // The clone belongs to the caller, so it is held in a unique_ptr from the start.
  std::unique_ptr<PVXmlNode> all(PVAssetItemsFile::CloneNode(document.FirstChild(), true));
  // Equal markup includes the kind of quote around each attribute and the mixed case of names.
  EXPECT_EQ(Markup(all.get()), Markup(document.FirstChild()));
  std::unique_ptr<PVXmlNode> noScripts(PVAssetItemsFile::CloneNode(document.FirstChild(), false));
  // The line break after the script goes with it, so no empty line stays behind.
  EXPECT_EQ(Markup(noScripts.get()), u"<Item a='1' B=\"two\"><!--note--><![CDATA[x < y]]><Empty/><b>t</b></Item>");

  PVAssetItemsFile::ReplaceInTree(noScripts.get(), u"t", u"T");
  // Attribute values, comments and text are replaced at any depth. Element names are not: "Item"
  // and "Empty" keep their "t".
  EXPECT_EQ(Markup(noScripts.get()), u"<Item a='1' B=\"Two\"><!--noTe--><![CDATA[x < y]]><Empty/><b>T</b></Item>");
}

}  // namespace
