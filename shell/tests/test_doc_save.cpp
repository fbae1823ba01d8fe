/*
 * Saves documents through the shell's document object and checks the bytes on disk, the state left
 * in the document and the order of the save events. The usual path is to write a file into the
 * test folder, open it, type one character, save, and compare the file with a string built from
 * the original. The failure tests look instead for the old file whole, and those that stop inside
 * the process also check that the folder holds nothing extra. The ini value source, the source
 * view service, the file-size limit and the signal action outlive the test body that sets them, so
 * they are set and put back in pairs.
 */
#include "base/commands/pvcommand.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "model/document/pvprologitems.h"
#include "model/nodes/pvcommentnode.h"
#include "base/encoding/pvtextencoder.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"
#include "shell/docroad/pvdocmarkup.h"
#include "shell/docroad/pvdocpaths.h"
#include "shell/docroad/pvsavefileop.h"
#include "shell/tests/doc_road_fakes.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "sourceview/controller/pvsourcecontroller.h"
#include "sourceview/controller/pvsourceviews.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace docroad {
namespace {

struct SaveTest : DocRoadTest {
  // The bytes a document is saved as, in place.
  std::string SavedBytes(PVDocument& document, const std::string& name) {
    int error = 0;
    // An EXPECT rather than an ASSERT because the function returns a value, and ASSERT macros need
    // a void one. After a failed write the caller therefore still gets whatever bytes the file
    // holds.
    EXPECT_TRUE(pvWriteSavedDocument(document, Path16(name), Path16(name), &error)) << error;
    return readFile(Path(name));
  }
};

// Laid out just as the writer sets it out, so an unedited save under a new name gives the same
// bytes; PathsDifferingInCaseAreTwoFiles depends on that.
constexpr char kSmall[] =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\n"
    "<a>text</a>\n";

// Files in the folder, hidden ones included (the temporary files); the
// rules cache left out.
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename() != "cache") names.push_back(entry.path().filename());
  // Directory iteration has no fixed order, so the names are sorted to let callers compare them
  // with a literal list.
  std::sort(names.begin(), names.end());
  return names;
}

// A large document: paragraphs of one line each.
std::string documentOfParagraphs(int count) {
  std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ELEMENT a (p)*><!ELEMENT p (#PCDATA)>]>\n<a>";
  // One paragraph is 50 bytes, so 4000 of them come to about 200 kB and 20000 to about 1 MB.
  for (int i = 0; i < count; ++i) text += "<p>A line of the document that makes it large.</p>";
  return text + "</a>\n";
}

TEST_F(SaveTest, SaveWritesTheTypedDocumentWithTheEventsInOrderAndAnUnchangedOneIsLeftAlone) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  std::filesystem::copy_file(std::string(QN_TESTDATA) + "/sample/book.xml", Path("book.xml"));
  PVDoc* doc = Open("book.xml");
  ASSERT_NE(doc, nullptr);
  const std::string original = readFile(Path("book.xml"));

  // Opening may have left entries in the journal. Cleared here, an empty journal after the save
  // proves that saving an unmodified document succeeds without running a single event.
  services.journal.clear();
  EXPECT_TRUE(doc->DoFileSave());
  EXPECT_EQ(readFile(Path("book.xml")), original);
  EXPECT_TRUE(services.journal.empty());

  TypeAt(*doc, u"A Field Guide", u'X');
  EXPECT_TRUE(doc->IsModified());
  // Going through the command puts "run File_Save" at the head of the journal. After it, the steps
  // come as pairs, the application event fired first and the document's macro run second, with
  // validation finished before the save events begin.
  EXPECT_TRUE(doc->OnCommand(PVDoc::kCmdSave));
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(services.journal, (Journal{"run File_Save", "fire On_Application_Before_Document_Validate",
                                       "run On_Before_Document_Validate", "fire On_Application_After_Document_Validate",
                                       "run On_After_Document_Validate", "fire On_Application_Before_Document_Save",
                                       "run On_Before_Document_Save", "fire On_Application_Document_Save",
                                       "run On_Document_Save"}));
  EXPECT_EQ(readFile(Path("book.xml")), readFile(std::string(QN_TESTDATA) + "/docroad/book-typed.xml"));
  // The hidden names are listed too, so this fails on a leftover temporary file as well as on an
  // unasked backup.
  EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"book.xml"}));
}

// The settings a customization package would give.
class BackupSettings : public PVIniValueSource {
public:
  std::optional<std::u16string> FindValue(std::u16string_view name) const override {
    // Only these two names get a value; for the rest nullopt says that this source has none.
    if (name == u"make_backup_file") return u"yes";
    if (name == u"backup_ext") return u".old";
    return std::nullopt;
  }
};

// The window's Save keeps the replaced file as a backup copy when the
// setting asks, beside the new one, and leaves no temporary file.
TEST_F(SaveTest, ASaveKeepsTheReplacedFileAsABackupCopyWhenAsked) {
  writeFile(Path("a.xml"), kSmall);
  PVDoc* doc = Open("a.xml");
  ASSERT_NE(doc, nullptr);
  TypeAt(*doc, u"text", u'X');
  const BackupSettings settings;
  pvSetIniValueSource(&settings);
  // The result is kept and asserted only after the source is reset. A failing ASSERT returns at
  // once, which would leave the global source pointing at the destroyed local settings.
  const bool saved = doc->OnCommand(PVDoc::kCmdSave);
  pvSetIniValueSource(nullptr);
  ASSERT_TRUE(saved);
  // The extension is added to the whole name instead of replacing ".xml", and the copy holds the
  // bytes from before the typing.
  EXPECT_EQ(readFile(Path("a.xml.old")), kSmall);
  EXPECT_NE(readFile(Path("a.xml")).find("<a>Xtext</a>"), std::string::npos) << readFile(Path("a.xml"));
  EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"a.xml", "a.xml.old"}));
}

TEST_F(SaveTest, SaveAsRewritesReferencesInTheOutputOnlyAndRunsTheSaveAsEvents) {
  // The source and the target folder are siblings, so the reference has to change:
  // "styles/look.css" seen from src is "../src/styles/look.css" seen from out.
  std::filesystem::create_directories(Path("src/styles"));
  std::filesystem::create_directories(Path("out"));
  writeFile(Path("src/styles/look.css"), "a {}\n");
  writeFile(Path("src/a.xml"),
            "<?xml version=\"1.0\"?>\n<?xml-stylesheet type=\"text/css\" href=\"styles/look.css\"?>\n"
            "<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\n<a>text</a>\n");
  PVDoc* doc = Open("src/a.xml");
  ASSERT_NE(doc, nullptr);
  services.journal.clear();
  ASSERT_TRUE(doc->DoSave(Path16("out/a.xml"), true, true));
  EXPECT_NE(readFile(Path("out/a.xml")).find("href=\"../src/styles/look.css\""), std::string::npos)
      << readFile(Path("out/a.xml"));
  // The tree keeps its own reference.
  const PVPrologItems& prolog = doc->GetEditor()->GetDocument()->GetPrologItems();
  EXPECT_EQ(std::u16string(prolog.GetPseudoAttributeValue(prolog.FindNextPI(u"xml-stylesheet", -1), u"href")),
            u"styles/look.css");
  EXPECT_EQ(doc->GetPathName(), Path16("out/a.xml"));
  // The remembered save path is the folder alone, without the file name.
  EXPECT_EQ(services.savePath, Path16("out"));
  // DoSave is called directly, so no "run File_Save" comes first. The validate events are the same
  // as for a plain save, while the later ones carry the SaveAs names.
  EXPECT_EQ(services.journal, (Journal{"fire On_Application_Before_Document_Validate",
                                       "run On_Before_Document_Validate", "fire On_Application_After_Document_Validate",
                                       "run On_After_Document_Validate", "fire On_Application_Before_Document_SaveAs",
                                       "run On_Before_Document_SaveAs",
                                       "fire On_Application_Document_SaveAs", "run On_Document_SaveAs"}));
}

TEST_F(SaveTest, AFailedSaveAsKeepsTheOldNameTheChangesAndTheOldFile) {
  writeFile(Path("a.xml"), kSmall);
  PVDoc* doc = Open("a.xml");
  ASSERT_NE(doc, nullptr);
  TypeAt(*doc, u"text", u'X');
  // The macro sees the new name, so the document is renamed before the write.
  services.macros = {u"On_Before_Document_SaveAs"};
  // The folder "missing" was not created, so the write fails after the macro has already seen the
  // new name.
  EXPECT_FALSE(doc->DoSave(Path16("missing/b.xml"), true, true));
  // The name is kept in several places: the document's path, its title and the editor's path. The
  // rename has to be undone in all three, or a later plain save could go to the failed target.
  EXPECT_EQ(doc->GetPathName(), Path16("a.xml"));
  EXPECT_EQ(doc->GetTitle(), u"a.xml");
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->GetEditor()->GetDocumentPath(), Path16("a.xml"));
  EXPECT_EQ(readFile(Path("a.xml")), kSmall);
  ASSERT_FALSE(ui.shown().empty());
  // The message has to name the file that could not be written, not the one still open.
  EXPECT_NE(pvToUtf8(ui.shown().back().text).find("b.xml"), std::string::npos);
}

TEST_F(SaveTest, AWriteThatFailsHalfWayLeavesTheOldFileWholeAndNoTemporaryFile) {
  // A large document, and a file-size limit below its size: the disk is full mid-write.
  std::string big = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\n<a>";
  // With 200000 bytes of text against a limit of 65536, the write gets about a third of the way
  // before it fails.
  big.append(200000, 'x');
  big += "</a>\n";
  writeFile(Path("big.xml"), big);
  PVDoc* doc = Open("big.xml");
  ASSERT_NE(doc, nullptr);
  TypeAt(*doc, u"xxx", u'Y');

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. When it is ignored, the write that passes the limit
  // returns an error instead, which is what the save has to handle.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  // Only the soft limit is lowered. The hard limit stays as it was, so an unprivileged process can
  // raise the soft one again afterwards.
  limited.rlim_cur = 64 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const bool saved_ok = doc->DoFileSave();
  // The limit and the signal action hold for the whole process, so both are put back before the
  // checks, which may themselves write output.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(saved_ok);
  EXPECT_EQ(readFile(Path("big.xml")), big);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"big.xml"}));
}

// The markup goes to the temporary file as it is written: a node it cannot
// carry, met half-way, stops the save with the old file whole and no
// temporary file left.
TEST_F(SaveTest, ANodeMarkupCannotCarryStopsTheSaveWithTheOldFileWhole) {
  const std::string big = documentOfParagraphs(4000);
  writeFile(Path("big.xml"), big);
  PVDoc* doc = Open("big.xml");
  ASSERT_NE(doc, nullptr);
  // The typed character makes the document modified. An unmodified one would report success
  // without writing, as the first test shows, and the bad node would not be met.
  TypeAt(*doc, u"A line", u'Y');
  PVNode* root = doc->GetEditor()->GetDocument()->GetRoot();
  // The root's children can include nodes that are not elements, such as the document type, so
  // they are passed over to reach the element "a".
  PVNode* last = root->GetFirstChild();
  while (last && !last->IsElement()) last = last->GetNext();
  ASSERT_NE(last, nullptr);
  // The last paragraph is chosen so that nearly 200 kB of markup comes before the bad node and the
  // failure falls late in the write.
  last = last->ChildAt(last->ChildCount() - 1);
  auto* comment = new PVCommentNode;
  // XML allows no "--" inside a comment. The parser would refuse such a file, so the node is put
  // straight into the tree. The 8 is the length of the text in characters, spaces included.
  comment->AppendText(u" a -- b ", 8);
  last->InsertChild(comment, last->GetLength());

  EXPECT_FALSE(doc->DoFileSave());
  EXPECT_EQ(readFile(Path("big.xml")), big);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"big.xml"}));
}

TEST_F(SaveTest, AProgramKilledDuringALargeSaveLeavesTheOldFileWhole) {
  const std::string big = documentOfParagraphs(20000);
  writeFile(Path("big.xml"), big);
  PVDoc* doc = Open("big.xml");
  ASSERT_NE(doc, nullptr);
  TypeAt(*doc, u"A line", u'Y');
  // The only other content the file may have: the full new document. The offset 3 skips "<p>", so
  // the Y lands before "A line" in the first paragraph, where TypeAt puts it.
  std::string typed = big;
  typed.insert(typed.find("<p>") + 3, "Y");

  // The child gets its own copy of the open, edited document, so killing it during the save leaves
  // the parent's state untouched.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    doc->DoFileSave();
    // _exit skips the exit handlers and the flushing of buffers copied from the parent, and keeps
    // the child from running on into the rest of the test.
    _exit(0);
  }
  // Killed as soon as its temporary file appears: while it writes, or just after.
  bool killed = false;
  // The loop ends in one of two ways: the temporary file is seen and the child killed, or the
  // child finishes first and is reaped here. In the second case the save ran to its end, which the
  // check below also accepts.
  while (!killed) {
    for (const std::string& name : filesIn(dir))
      if (name.starts_with(".big.xml.")) killed = kill(child, SIGKILL) == 0;
    int status = 0;
    if (!killed && waitpid(child, &status, WNOHANG) == child) break;
  }
  // Needed to reap the killed child, and also to be sure it has stopped before the file is read. A
  // kill also succeeds on a child that has ended but was not yet waited for, so this wait does not
  // hang.
  if (killed) waitpid(child, nullptr, 0);
  const std::string after = readFile(Path("big.xml"));
  // Compared with == so that a failure prints only the size instead of a megabyte of text. A mix
  // of old and new, or a shortened file, matches neither string.
  EXPECT_TRUE(after == big || after == typed) << "a file of " << after.size() << " bytes";
}

TEST_F(SaveTest, PathsDifferingInCaseAreTwoFiles) {
  writeFile(Path("report.xml"), kSmall);
  PVDoc* doc = Open("report.xml");
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(doc->DoSave(Path16("Report.xml"), true, true));
  EXPECT_EQ(readFile(Path("Report.xml")), kSmall);
  EXPECT_EQ(doc->GetPathName(), Path16("Report.xml"));
}

TEST(DocumentPaths, RelativeNamesAreMadeWholeAndUrlsKeptAsWritten) {
  // Relative names are resolved against the process's working directory, so the expected values
  // are built from it.
  const std::u16string here = pvFromUtf8(std::filesystem::current_path().string());
  EXPECT_EQ(pvNormalDocumentPath(u"docs/./b.xml"), here + u"/docs/b.xml");
  EXPECT_TRUE(pvSameDocumentPath(u"docs/b.xml", here + u"/docs/x/../b.xml"));
  EXPECT_FALSE(pvSameDocumentPath(u"report.xml", u"Report.xml"));
  // The first URL has a ".." segment that a file path would lose; it has to come back unchanged.
  for (std::u16string_view url : {u"http://host/a/../b.xml", u"file:///tmp/a.xml", u"ftp://host/x"})
    EXPECT_EQ(pvNormalDocumentPath(url), url);
}

TEST_F(SaveTest, TheSavedBytesFollowTheEncodingsByteOrderMarkAndLineEndRules) {
  writeFile(Path("a.xml"), kSmall);
  PVDoc* doc = Open("a.xml");
  ASSERT_NE(doc, nullptr);
  PVDocument& document = *doc->GetEditor()->GetDocument();
  // UTF-8 gets a byte-order mark only when the flag asks for it, while the UTF-16 rows get one
  // with the flag off. Their strings are given a length of 4 because the literals hold a zero
  // byte, where a plain C string would end: "<" is 3C 00 in little-endian order and 00 3C in
  // big-endian.
  const struct {
    PVInt32 encoding;
    bool bom;
    std::string start;
  } cases[] = {
      {PVTextEncoder::kUtf8, false, "<?xml"},
      {PVTextEncoder::kUtf8, true, "\xEF\xBB\xBF<?xml"},
      {PVTextEncoder::kUtf16LE, false, std::string("\xFF\xFE<\0", 4)},
      {PVTextEncoder::kUtf16BE, false, std::string("\xFE\xFF\0<", 4)},
  };
  for (const auto& c : cases) {
    // The same open document is written again for each row, so only the encoding settings differ
    // between rows.
    document.SetDocumentEncoding(c.bom, c.encoding);
    const std::string bytes = SavedBytes(document, "a.xml");
    EXPECT_EQ(bytes.substr(0, c.start.size()), c.start) << c.encoding << " " << c.bom;
  }
  // The loop leaves the document in UTF-16, where the single-byte line ends looked for below would
  // not match.
  document.SetDocumentEncoding(false, PVTextEncoder::kUtf8);
  // The markup ends with one line end of the document's own kind.
  for (const auto& [mode, end] :
       {std::pair{PVDocument::kLineEndLF, "</a>\n"}, {PVDocument::kLineEndCRLF, "</a>\r\n"}}) {
    document.SetPrologMode(mode);
    const std::string bytes = SavedBytes(document, "a.xml");
    EXPECT_TRUE(bytes.ends_with(end)) << mode << ": " << bytes;
  }
}

// Save in the plain-text view writes the view's text: in the encoding its
// declaration names, with the byte-order mark the document was read with and
// its line ends; the saved file reopens into the same text.
TEST_F(SaveTest, SaveInThePlainTextViewWritesTheTextAndTheFileReopensIdentical) {
  PVSourceViews views;
  // The service is handed the address of a local object, so it is set back to null at the end of
  // the test.
  pvSetSourceViewService(&views);
  // Each row gives the file, the text typed right after "<a>" and a byte sequence the saved file
  // must contain. The typed U+00E9 shows the encoding at work: it is saved as C3 A9 in UTF-8 and
  // as the one byte E9 in ISO-8859-1. The UTF-16 row has no declaration, so its byte-order mark is
  // what tells the encoding; its length of 20 is the 2-byte mark and nine characters of 2 bytes.
  const struct {
    const char* name;
    std::string file;
    std::u16string typed;
    std::string expected;
  } cases[] = {
      {"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\n<a>text</a>\n",
       u"\u00e9", "<a>\xC3\xA9text</a>\n"},
      {"UTF-8 with a byte-order mark",
       "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\n<a>text</a>\n",
       u"x", "\xEF\xBB\xBF<?xml"},
      {"UTF-16 big-endian", std::string("\xFE\xFF\0<\0a\0>\0t\0<\0/\0a\0>\0\n", 20), u"x",
       std::string("\xFE\xFF", 2)},
      {"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\n<a>text</a>\n",
       u"\u00e9", "<a>\xE9text</a>\n"},
      {"CR LF line ends", "<?xml version=\"1.0\"?>\r\n<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]>\r\n<a>text</a>\r\n", u"x",
       "<a>xtext</a>\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(Path("a.xml"), c.file);
    PVDoc* doc = Open("a.xml");
    ASSERT_NE(doc, nullptr);
    PVShellDocEditor& editor = *doc->GetEditor();
    ASSERT_TRUE(pvEnterSourceMode(editor));
    PVSourceController& source = *editor.GetSourceController();
    SrcEditPos start, end;
    ASSERT_TRUE(source.Buffer().FindFirst(u"<a>", start, end));
    // FindFirst leaves the end position just behind "<a>". The selection wants a line number where
    // the position holds a line, hence the conversion, and equal start and end make it a bare
    // caret.
    const PVInt32 line = source.Buffer().LineNumberOf(end.line);
    source.Core().SetSelection({line, end.offset, line, end.offset});
    ASSERT_EQ(source.Core().InsertText(c.typed), 0);
    // The text went in through the core and not through a command, so the change is reported to
    // the editor by hand; Save leaves a document without changes alone.
    editor.AddChanges(1);
    // Taken before the save, to be compared with the text that the reopened file shows.
    const std::u16string shown = source.Buffer().WholeText();
    ASSERT_TRUE(doc->OnCommand(PVDoc::kCmdSave));
    const std::string saved = readFile(Path("a.xml"));
    EXPECT_NE(saved.find(c.expected), std::string::npos) << saved;
    // Checked in both directions: a mark that was read must stay, and one that was not there must
    // not be added.
    EXPECT_TRUE(c.file.starts_with("\xEF\xBB\xBF") == saved.starts_with("\xEF\xBB\xBF"));
    EXPECT_FALSE(doc->IsModified());
    // The rows share the name a.xml, so the document is closed before the file is opened again and
    // its text has to come from disk.
    Manager().Close(Manager().IndexOf(doc));

    PVDoc* again = Open("a.xml");
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(pvEnterSourceMode(*again->GetEditor()));
    EXPECT_EQ(again->GetEditor()->GetSourceController()->Buffer().WholeText(), shown);
    Manager().Close(Manager().IndexOf(again));
  }
  pvSetSourceViewService(nullptr);
}

// Back from the plain-text view, the document saves as it was read apart
// from the typing: its own line ends on every line and its declaration with
// the encoding it names.
TEST_F(SaveTest, AVisitToThePlainTextViewKeepsTheLineEndsAndTheDeclaration) {
  PVSourceViews views;
  pvSetSourceViewService(&views);
  const struct {
    const char* name;
    std::string eol;
    std::string declaration;
  } rows[] = {
      {"LF", "\n", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
      {"CR LF", "\r\n", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
      {"CR", "\r", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
      {"ISO-8859-1", "\n", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // One builder makes both the input and the expected result, so a changed declaration, line end
    // or subset layout in the saved file shows up as a difference beyond the typed "x".
    const auto file = [&row](const std::string& text) {
      // The internal subset as the document writer sets it out.
      return row.declaration + row.eol + "<!DOCTYPE a [" + row.eol + "  <!ELEMENT a (#PCDATA)>" + row.eol + "]>" +
             row.eol + "<a>" + text + "</a>" + row.eol;
    };
    writeFile(Path("a.xml"), file("text"));
    PVDoc* doc = Open("a.xml");
    ASSERT_NE(doc, nullptr);
    PVShellDocEditor& editor = *doc->GetEditor();
    ASSERT_TRUE(pvEnterSourceMode(editor));
    PVSourceController& source = *editor.GetSourceController();
    SrcEditPos start, end;
    ASSERT_TRUE(source.Buffer().FindFirst(u"<a>", start, end));
    const PVInt32 line = source.Buffer().LineNumberOf(end.line);
    source.Core().SetSelection({line, end.offset, line, end.offset});
    ASSERT_EQ(source.Core().InsertText(u"x"), 0);
    editor.AddChanges(1);
    // This command takes the editor out of source mode, as the check after the dispatch confirms.
    // The save that follows therefore goes through the document rather than through the view's
    // text.
    PVCommand leave(20207, nullptr);
    ASSERT_TRUE(pvDispatchCommand(editor, leave));
    ASSERT_FALSE(editor.IsSourceMode());
    ASSERT_TRUE(doc->OnCommand(PVDoc::kCmdSave));
    EXPECT_EQ(readFile(Path("a.xml")), file("xtext"));
    Manager().Close(Manager().IndexOf(doc));
  }
  pvSetSourceViewService(nullptr);
}

// SGML names no encoding: the markup the views show is the markup saved, in
// UTF-8, with the text as written rather than as character references.
TEST_F(SaveTest, TheMarkupOfADocumentWithoutAKnownEncodingIsTheSavedOne) {
  writeFile(Path("a.sgm"), "<!DOCTYPE a [<!ELEMENT a - - (#PCDATA)>]>\n<a>Plain text</a>\n");
  PVDoc* doc = Open("a.sgm");
  ASSERT_NE(doc, nullptr);
  PVDocument& document = *doc->GetEditor()->GetDocument();
  const std::string markup = pvToUtf8(pvDocumentMarkup(document));
  EXPECT_NE(markup.find("<a>Plain text</a>"), std::string::npos) << markup;
  const std::string bytes = SavedBytes(document, "a.sgm");
  // Only the leading part is compared, so a line end written after the markup does not fail the
  // test.
  EXPECT_EQ(bytes.substr(0, markup.size()), markup);
}

// Ctrl+S writes what the open document holds, whatever its shape: a tree
// far deeper than the call stack could walk level by level, and a document
// that begins with an SGML declaration of its own, which it keeps.
TEST_F(SaveTest, SaveWritesADeepTreeAndKeepsTheDocumentsOwnSgmlDeclaration) {
  // At 200000 levels of "<a>x" and "</a>" the file is about 1.6 MB, and a recursive walk would
  // need as many nested calls.
  constexpr int kLevels = 200000;
  std::string deep = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ELEMENT a (#PCDATA | a)*>]>\n";
  for (int i = 0; i < kLevels; ++i) deep += "<a>x";
  for (int i = 0; i < kLevels; ++i) deep += "</a>";
  deep += "\n";
  const std::string declaration = readFile("/usr/share/sgml/docbook/dtd/4.5/docbook.dcl");
  std::string typedDeep = deep;
  // The first "<a>x" belongs to the outermost element, where the first "x" of the text is found
  // and the X typed: "<a>Xx".
  typedDeep.replace(typedDeep.find("<a>x"), 4, "<a>Xx");
  // In the SGML row the saved document type name and tags are in upper case, "A" for "a", while
  // the element declaration inside the subset keeps its spelling.
  const struct {
    const char* name;
    std::string file;
    std::u16string_view typedAt;  // the text an X is typed at the start of
    std::string saved;
  } cases[] = {
      {"deep.xml", deep, u"x", typedDeep},
      {"own.sgml", declaration + "<!DOCTYPE a [<!ELEMENT a - - (#PCDATA)>]>\n<a>text</a>\n", u"text",
       declaration + "<!DOCTYPE A [<!ELEMENT a - - (#PCDATA)>]>\n<A>Xtext</A>\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // When no declaration could be read, the string is empty and the SGML row's expected text
    // starts straight at "<!DOCTYPE". The XML row starts with "<?xml", so it is not skipped by
    // this.
    if (c.saved.starts_with("<!DOCTYPE")) continue;  // DocBook SGML is not installed
    writeFile(Path(c.name), c.file);
    PVDoc* doc = Open(c.name);
    ASSERT_NE(doc, nullptr);
    TypeAt(*doc, c.typedAt, u'X');
    ASSERT_TRUE(doc->OnCommand(PVDoc::kCmdSave));
    EXPECT_TRUE(readFile(Path(c.name)) == c.saved) << readFile(Path(c.name)).substr(0, 400);
    Manager().Close(Manager().IndexOf(doc));
  }
}

// The XHTML pages of a manual, each with one character typed into its title
// and saved: the file differs from the page only by that character. Their
// empty-element tags keep the space before "/>" that HTML browsers need,
// and the XML declaration stays as it was written.
std::vector<std::string> xhtmlPagesOf(const std::string& folder) {
  std::vector<std::string> pages;
  // A manual that is not installed gives an empty list, and the caller then runs on the pages it
  // wrote itself.
  if (!std::filesystem::is_directory(folder)) return pages;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".html") continue;
    const std::string text = readFile(entry.path().string());
    // The public identifier stands near the top of a page, so only the first 400 bytes are
    // searched; a later mention in the text does not count.
    if (text.substr(0, 400).find("//DTD XHTML 1.0 ") != std::string::npos) pages.push_back(entry.path().string());
  }
  // Sorted because the iteration order is not fixed, and the caller numbers its copies by position
  // in the list.
  std::sort(pages.begin(), pages.end());
  return pages;
}

TEST_F(SaveTest, AnXhtmlPageSavedAfterOneEditDiffersFromItOnlyAtTheEdit) {
  if (!std::filesystem::exists("/etc/xml/catalog")) GTEST_SKIP() << "no XML catalog";
  // Written here: the declaration's quotes and pseudo-attributes as an
  // author may write them, and a page whose tags close without the space.
  writeFile(Path("quoted.html"),
            "<?xml version='1.0' encoding='iso-8859-1'  standalone='no' ?>\n"
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Quoted</title></head>\n"
            "<body><p>one<br />two<img src=\"a.png\" alt=\"a\" /></p><hr /></body></html>\n");
  writeFile(Path("closed.html"),
            "<?xml version=\"1.0\"?>\n"
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Closed</title></head>\n"
            "<body><p>one<br/>two</p><hr/></body></html>\n");
  // Declarations as authors write them, each on a page of its own.
  const char* declarations[] = {"<?xml version='1.0'?>", "<?xml version='1.0' encoding='UTF-8'?>",
                                "<?xml version = \"1.0\"  encoding = 'utf-8' standalone = \"yes\" ?>",
                                "<?xml version=\"1.0\" encoding=\"us-ascii\"?>"};
  std::vector<std::string> pages = {Path("quoted.html"), Path("closed.html")};
  for (const char* declaration : declarations) {
    // The size is read before the push, so the four declarations make declared2.html to
    // declared5.html after the two pages already listed.
    pages.push_back(Path("declared" + std::to_string(pages.size()) + ".html"));
    writeFile(pages.back(), std::string(declaration) + "\n"
              "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
              "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Declared</title></head>"
              "<body><p>one<br />two</p></body></html>\n");
  }
  for (const std::string& page : xhtmlPagesOf("/usr/share/doc/libxslt1-dev/html")) pages.push_back(page);
  for (const std::string& page : pages) {
    SCOPED_TRACE(page);
    const std::string original = readFile(page);
    const std::size_t title = original.find("<title>");
    ASSERT_NE(title, std::string::npos);
    // 7 is the length of "<title>".
    const std::size_t textStart = title + 7;
    // The text to search for is at most 8 bytes of the title and stops at "&" or "<", since a
    // reference or a tag is not plain text in the tree. For "<title>Quoted</title>" it is the 6
    // letters of "Quoted".
    const std::string prefix = original.substr(textStart, std::min<std::size_t>(
        original.find_first_of("&<", textStart) - textStart, 8));
    ASSERT_FALSE(prefix.empty());
    // The distance from the start of the vector is the page's index. This works because page is a
    // reference into the vector, which does not change during the loop.
    const std::string name = "page" + std::to_string(&page - pages.data()) + ".html";
    // The page is copied into the test folder, so the save does not touch an installed manual.
    if (page != Path(name)) std::filesystem::copy_file(page, Path(name), std::filesystem::copy_options::overwrite_existing);
    PVDoc* doc = Open(name);
    ASSERT_NE(doc, nullptr);
    TypeAt(*doc, pvFromUtf8(prefix), u'X');
    ASSERT_TRUE(doc->OnCommand(PVDoc::kCmdSave));
    std::string expected = original;
    expected.insert(textStart, "X");
    EXPECT_EQ(readFile(Path(name)), expected);
    Manager().Close(Manager().IndexOf(doc));
  }
}

}  // namespace
}  // namespace docroad
