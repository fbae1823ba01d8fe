/*
 * Replaces an open document's content with new text by parsing that text into a new editor for the
 * same window. PostReparse only queues the work with the window, so the old editor stays until the
 * running command has ended, while Reparse does it at once. If parsing fails, the old editor
 * remains and a message explains why. The document keeps its path, and its file is neither read
 * again nor written.
 */
#include "engine/host/pvenginebase.h"
#include "model/doctype/pvdoctype.h"
#include "shell/tests/doc_road_fakes.h"

namespace docroad {
namespace {

using DocReparseTest = DocRoadTest;

// The rules stand in the internal subset, so no DTD file is needed and replacement text can bring
// different ones.
constexpr char kMemo[] = "<!DOCTYPE memo [<!ELEMENT memo (#PCDATA)>]>\n<memo>hello</memo>\n";

// A window that keeps what is posted to it until it is run, and counts
// the editors it let go of.
class PostingWindow : public FakeWindow {
public:
  bool Post(std::function<void()> work) override {
    posted.push_back(std::move(work));
    return true;
  }
  void ReleaseEditor() override { ++released; }
  void RunPosted() {
    // The list is emptied before the first item runs, so work posted by an item waits for the next
    // call and cannot disturb this loop.
    for (auto& work : std::exchange(posted, {})) work();
  }
  std::vector<std::function<void()>> posted;
  int released = 0;
};

TEST_F(DocReparseTest, TheTextBecomesANewEditorOfTheSameWindowOnceTheCommandHasEnded) {
  writeFile(Path("memo.xml"), kMemo);
  PVDoc* doc = Open("memo.xml");
  ASSERT_NE(doc, nullptr);
  PostingWindow window;
  doc->SetWindow(&window);
  PVShellDocEditor* old = doc->GetEditor();
  // Makes the document modified, so the later check can tell that the flag survived the change of
  // editor.
  TypeAt(*doc, u"hello", u'x');
  const std::u16string text = u"<!DOCTYPE memo [<!ELEMENT memo (#PCDATA|b)*><!ELEMENT b (#PCDATA)>]>\n"
                              u"<memo>hello <b>world</b></memo>\n";

  ASSERT_TRUE(doc->PostReparse(text));
  EXPECT_EQ(doc->GetEditor(), old) << "nothing happens while the command runs";
  window.RunPosted();

  PVShellDocEditor* editor = doc->GetEditor();
  // From here on old serves only for comparing addresses, since the window has been told to let
  // that editor go.
  ASSERT_NE(editor, old);
  EXPECT_EQ(window.released, 1);
  EXPECT_EQ(window.shown, 1);
  EXPECT_EQ(gActiveEditor, editor);
  EXPECT_EQ(doc->GetPathName(), Path16("memo.xml"));
  EXPECT_TRUE(editor->HasFile());
  // The rules came from the text's own DOCTYPE, and the unsaved change stays unsaved.
  EXPECT_NE(editor->GetDocType()->ElementIdByName(u"b"), kPVNoElement);
  EXPECT_NE(findText(editor->GetDocument()->GetRoot(), u"world"), nullptr);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(readFile(Path("memo.xml")), kMemo) << "the file is not written";
  // The window is a local object that ends with this test, so it is detached before the document
  // closes.
  doc->SetWindow(nullptr);
  doc->OnCloseDocument();
}

TEST_F(DocReparseTest, TextThatDoesNotParseKeepsTheEditorAndSaysWhy) {
  writeFile(Path("memo.xml"), kMemo);
  PVDoc* doc = Open("memo.xml");
  ASSERT_NE(doc, nullptr);
  PostingWindow window;
  doc->SetWindow(&window);
  PVShellDocEditor* old = doc->GetEditor();
  // The end tag mem does not match memo, which no XML parser may accept. Neither counter may move,
  // so the window must not be touched until parsing has succeeded.
  EXPECT_FALSE(doc->Reparse(u"<!DOCTYPE memo [<!ELEMENT memo (#PCDATA)>]>\n<memo>hello</mem>\n"));
  EXPECT_EQ(doc->GetEditor(), old);
  EXPECT_EQ(window.released, 0);
  EXPECT_EQ(window.shown, 0);
  ASSERT_FALSE(ui.shown().empty());
  EXPECT_NE(ui.shown().back().text.find(u"cannot be read as a document"), std::u16string::npos);
  doc->SetWindow(nullptr);
  doc->OnCloseDocument();
}

TEST_F(DocReparseTest, ThePageIsJudgedByTheTextReadNotByItsFile) {
  // An XML page whose file holds HTML by now: the text read again is XML.
  writeFile(Path("memo.html"), std::string("<?xml version=\"1.0\"?>\n") + kMemo);
  PVDoc* doc = Open("memo.html");
  ASSERT_NE(doc, nullptr);
  PostingWindow window;
  doc->SetWindow(&window);
  // Changes the file after the open, so that a decision based on the file's content would differ
  // from one based on the text passed in.
  writeFile(Path("memo.html"), "<title>Page</title>\n<p>one\n");
  PVShellDocEditor* old = doc->GetEditor();
  ASSERT_TRUE(doc->Reparse(u"<?xml version=\"1.0\"?>\n<!DOCTYPE memo [<!ELEMENT memo (#PCDATA|b)*>"
                           u"<!ELEMENT b EMPTY>]>\n<memo>hello<b/><c/></memo>\n"));
  ASSERT_NE(doc->GetEditor(), old);
  EXPECT_NE(doc->GetEditor()->GetDocType()->ElementIdByName(u"b"), kPVNoElement);
  EXPECT_NE(findText(doc->GetEditor()->GetDocument()->GetRoot(), u"hello"), nullptr);
  // Read as an HTML page, the undeclared element would have ended the reading.
  EXPECT_EQ(questions.noticesShown, 1);
  doc->SetWindow(nullptr);
  doc->OnCloseDocument();
}

TEST_F(DocReparseTest, AWindowThatCannotDeferWorkRefusesTheRequest) {
  writeFile(Path("memo.xml"), kMemo);
  PVDoc* doc = Open("memo.xml");
  ASSERT_NE(doc, nullptr);
  FakeWindow window;
  doc->SetWindow(&window);
  // The result must be false both when the window takes no posted work and, below, when there is
  // no window, so a caller learns that nothing will happen later.
  EXPECT_FALSE(doc->PostReparse(u"<memo/>"));
  doc->SetWindow(nullptr);
  EXPECT_FALSE(doc->PostReparse(u"<memo/>"));
  doc->OnCloseDocument();
}

}  // namespace
}  // namespace docroad
