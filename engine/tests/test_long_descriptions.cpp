// Long descriptions: the descriptions page with one section per described
// file, and the d-link after the described element that points to it.
#include "editor_test_support.h"
#include "engine/host/pvenginebase.h"
#include "engine/html/pvdescriptionpage.h"
#include "engine/html/pvhtmlqueries.h"
#include "engine/html/pvlongdescription.h"
#include "engine/tests/engine_startup_fixture.h"
#include "base/core/pvmessages.h"
#include "base/urls/pvnameresolve.h"
#include "parser/builders/pvfragmentreader.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::u16string pathText(const fs::path& path) { return pvFromUtf8(path.string()); }

// Reads in binary, so line ends and zero bytes arrive unchanged. A file that cannot be opened
// gives an empty string.
std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes each code unit low byte first: "A", 0x0041, becomes 41 00. No byte order mark is added,
// so a comparison with a written page also fails if that page starts with one.
std::string utf16le(std::u16string_view text) {
  std::string bytes;
  for (const char16_t c : text) {
    bytes += char(c & 0xFF);
    bytes += char(c >> 8);
  }
  return bytes;
}

// The temporary stream is closed at the end of the statement, so the bytes are on file before the
// next read. An existing page is replaced.
void writeUtf16le(const fs::path& path, std::u16string_view text) {
  std::ofstream(path, std::ios::binary) << utf16le(text);
}

// Pages are compared byte for byte, so the quotes, the order of the tags and the missing white
// space all count.
constexpr char16_t kDescriptionsHeader[] =
    u"<HTML><HEAD><META CONTENT=\"ACCESSIBILITY DESCRIPTIONS\"><TITLE></TITLE></HEAD><BODY>";

class DescriptionPageTest : public testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder; a
    // folder left over under the same id is removed first.
    folder = fs::temp_directory_path() / ("qn-desc-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Only the path is set; a test that needs an existing page writes it itself.
    page = folder / "page.htm";
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder, page;
};

// The arguments are the described file, the page already linked and the page from the settings.
// The linked page wins over the setting, and the setting over a name made from the file, as
// logo.gif gives logo-desc.htm.
TEST(DescriptionPathTest, TheProposedPageComesFromTheLinkTheSettingOrTheFile) {
  EXPECT_EQ(pvProposedDescriptionPage(u"/site/pics/logo.gif", u"", u""), u"/site/pics/logo-desc.htm");
  // The dot in the folder name v1.2 must not be taken for the start of an extension.
  EXPECT_EQ(pvProposedDescriptionPage(u"/site/v1.2/logo", u"", u""), u"/site/v1.2/logo-desc.htm");
  EXPECT_EQ(pvProposedDescriptionPage(u"/site/logo.gif", u"", u"/site/all.htm"), u"/site/all.htm");
  EXPECT_EQ(pvProposedDescriptionPage(u"/site/logo.gif", u"/site/linked.htm", u"/site/all.htm"), u"/site/linked.htm");
}

TEST_F(DescriptionPageTest, ANewPageIsWrittenAsUtf16WithoutAMark) {
  PVDescriptionPage description;
  // A page that does not exist yet is no error: reading returns 0 with an empty description. The
  // read must come first, because Write receives no file name or kind and takes the section's
  // heading from what Read was given.
  ASSERT_EQ(description.Read(pathText(page), u"/pics/logo.gif", PVDescribedKind::kImage), 0);
  EXPECT_EQ(description.GetDescription(), u"");
  ASSERT_EQ(description.Write(pathText(page), u"A red\r\nlogo & <more>"), 0);
  // The heading is the kind's label (message 4645) and the file's name.
  const std::u16string expected = std::u16string(kDescriptionsHeader) + u"<P><A NAME=\"logo.gif\"></A></P><H3>" +
                                  pvLoadMessage(4645) + u"logo.gif</H3><P>A redlogo &amp; &lt;more&gt;</P>" +
                                  u"</BODY></HTML>";
  EXPECT_EQ(fileBytes(page), utf16le(expected));
  PVDescriptionPage again;
  // Sections are found by file name alone, so the same name in another folder finds this one.
  ASSERT_EQ(again.Read(pathText(page), u"/other/logo.gif", PVDescribedKind::kImage), 0);
  EXPECT_EQ(again.GetDescription(), u"A redlogo & <more>");  // one line, read back unescaped
}

// The replaced section is the middle one, so damage to the section before or after it would show.
TEST_F(DescriptionPageTest, ASecondDescriptionReplacesItsSectionAndKeepsTheOthers) {
  const std::u16string a = u"<P><A NAME=\"a.gif\"></A></P><H3>a.gif</H3><P>first a</P>";
  const std::u16string b = u"<P><A NAME=\"b.gif\"></A></P><H3>b.gif</H3><P>first b</P>";
  const std::u16string c = u"<P><A NAME=\"c.gif\"></A></P><H3>c.gif</H3><P>first c</P>";
  writeUtf16le(page, kDescriptionsHeader + a + b + c + u"</BODY></HTML>");
  PVDescriptionPage description;
  ASSERT_EQ(description.Read(pathText(page), u"b.gif", PVDescribedKind::kImage), 0);
  EXPECT_EQ(description.GetDescription(), u"first b");
  // Only the paragraph of b.gif may change; the byte comparison below covers its neighbours and
  // the closing tags.
  ASSERT_EQ(description.Write(pathText(page), u"second b"), 0);
  const std::u16string b2 = u"<P><A NAME=\"b.gif\"></A></P><H3>b.gif</H3><P>second b</P>";
  EXPECT_EQ(fileBytes(page), utf16le(kDescriptionsHeader + a + b2 + c + u"</BODY></HTML>"));
  // The last section ends at "</BODY>".
  ASSERT_EQ(description.Read(pathText(page), u"c.gif", PVDescribedKind::kImage), 0);
  EXPECT_EQ(description.GetDescription(), u"first c");
}

// A page is refused if its header differs, if its body is not closed, or if the wanted section
// breaks off, as where the H3 of x.gif is never closed.
TEST_F(DescriptionPageTest, APageThatIsNoDescriptionsPageIsLeftAlone) {
  struct Case {
    std::u16string text;
    PVUInt16 problem;
  } cases[] = {
      {u"<HTML><BODY><P>mine</P></BODY></HTML>", kDescriptionNotAPage},
      {std::u16string(kDescriptionsHeader) + u"</HTML>", kDescriptionNotAPage},  // no "</BODY>"
      {std::u16string(kDescriptionsHeader) + u"<P><A NAME=\"x.gif\"></A></P><H3>x.gif</BODY></HTML>", kDescriptionNotAPage},
  };
  for (const Case& c : cases) {
    writeUtf16le(page, c.text);
    PVDescriptionPage description;
    EXPECT_EQ(description.Read(pathText(page), u"x.gif", PVDescribedKind::kImage), c.problem);
    EXPECT_FALSE(description.HasPage());
    // After a failed read the object has no page, so Write returns its own error code and the
    // user's file keeps its bytes.
    EXPECT_EQ(description.Write(pathText(page), u"text"), kDescriptionCannotWrite);
    EXPECT_EQ(fileBytes(page), utf16le(c.text));  // nothing written
  }
  writeUtf16le(page, std::u16string(kDescriptionsHeader) + u"</BODY></HTML>");
  // Replaces all permission bits, leaving a well-formed page that can be read but not written. The
  // read already reports this, before a description is typed in vain.
  fs::permissions(page, fs::perms::owner_read);
  PVDescriptionPage readOnly;
  // Root may write despite the permission bits, so the check would fail there.
  if (::geteuid() != 0) {
    EXPECT_EQ(readOnly.Read(pathText(page), u"x.gif", PVDescribedKind::kImage), kDescriptionCannotWrite);
  }
}

// The three images cover the places a link can go: the first lies directly in BODY, the second
// already has a link behind it, and the third is followed by plain text in its paragraph.
constexpr char kDescribedPage[] = R"(<!DOCTYPE HTML [
<!ELEMENT HTML (BODY)>
<!ELEMENT BODY (P | IMG | A)*>
<!ELEMENT P (#PCDATA | IMG | A)*>
<!ELEMENT IMG EMPTY>
<!ATTLIST IMG SRC CDATA #IMPLIED>
<!ELEMENT A (#PCDATA)>
<!ATTLIST A HREF CDATA #IMPLIED>
]>
<HTML><BODY><IMG SRC="logo.gif"/><P>x<IMG SRC="in.gif"/><A HREF="file:///tmp/pages/desc.htm#in.gif">D</A></P><P><IMG SRC="other.gif"/>y</P></BODY></HTML>)";

// New links are held as markup text, so the fixture gives the editor class a fragment parser. That
// setting is static and outlives the editor, hence the reset in TearDown.
class DescriptionLinkTest : public testing::Test {
protected:
  void SetUp() override {
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
    edtest::load(editor, kDescribedPage);
  }
  void TearDown() override { PVDocEditor::SetFragmentParser(nullptr); }
  // The d-link after the node: its parent's name and its HREF.
  std::pair<std::u16string, std::u16string> LinkAfter(PVNode* node) {
    PVNode* next = node->GetNext();
    // Looks into a following P only at its first child, which for a new link in BODY is the A
    // itself.
    PVNode* link = next && pvIsHtmlElementNamed(document(), next, u"P") ? next->GetFirstChild() : next;
    if (!link || !pvIsHtmlElementNamed(document(), link, u"A")) return {};
    const std::u16string parent = link->GetParent() == node->GetParent() ? u"beside" : u"P";
    return {parent, pvHtmlAttribute(document(), link, u"HREF").value_or(u"")};
  }
  PVDocument& document() { return *editor.GetDocument(); }
  PVNode* find(const char16_t* name, int skip = 0) { return edtest::find(document(), name, skip); }
  void SelectNode(PVNode* node) {
    // Selects the node from outside, as the range in its parent from its own position to the next:
    // an image that is the first child gives 0 to 1.
    editor.SetSelection(PVCaretPos(PVSpan(node->GetParent(), node->GetAnchor(), node->GetAnchor() + 1), &editor, false));
  }
  std::string Written() { return edtest::written(document()); }

  FakeEngineHost host;
  // The engine holds on to the host, so the host has to be declared before it.
  PVEngineBase engine{&host};
  PVDocEditor editor;
};

TEST_F(DescriptionLinkTest, ANewDLinkGoesRightAfterTheImageInAParagraphOnlyInBody) {
  PVLongDescriptionLink link;
  // The first child of this P is the text "x"; the link further on in the paragraph must not be
  // picked up.
  link.FindLink(editor, find(u"P"));  // a P whose first child is no d-link
  EXPECT_EQ(link.GetLink(), nullptr);
  // The last argument asks for the paragraph around the link: true here, because the image stands
  // directly in BODY, and false for the image in a P below. The part after "#" is the file name
  // without its folder.
  link.DescriptionWritten(u"/tmp/pages/desc.htm", u"/site/logo.gif", true);
  ASSERT_TRUE(link.GetPending());
  EXPECT_EQ(*link.GetPending(), u"<P><A HREF=\"" + pvFileUrlOf(u"/tmp/pages/desc.htm") + u"#logo.gif\">d</A></P>");
  SelectNode(find(u"IMG"));
  link.Apply(editor);
  EXPECT_EQ(LinkAfter(find(u"IMG")), std::make_pair(std::u16string(u"P"), std::u16string(u"file:///tmp/pages/desc.htm#logo.gif")));

  PVLongDescriptionLink inParagraph;
  inParagraph.DescriptionWritten(u"/tmp/pages/desc.htm", u"other.gif", false);
  SelectNode(find(u"IMG", 2));
  inParagraph.Apply(editor);
  EXPECT_EQ(LinkAfter(find(u"IMG", 2)),
            std::make_pair(std::u16string(u"beside"), std::u16string(u"file:///tmp/pages/desc.htm#other.gif")));
}

TEST_F(DescriptionLinkTest, AnExistingDLinkIsChangedOnlyForAnotherPage) {
  PVNode* image = find(u"IMG", 1);
  PVLongDescriptionLink link;
  link.FindLink(editor, image->GetNext());
  ASSERT_EQ(link.GetLink(), find(u"A"));  // the text "D" in any case
  EXPECT_EQ(link.GetPage(), u"/tmp/pages/desc.htm");
  // Paths that differ only in case count as the same page.
  link.DescriptionWritten(u"/TMP/pages/DESC.htm", u"in.gif", false);
  EXPECT_FALSE(link.GetPending());  // the same page: left as it is
  const std::string before = Written();
  // With nothing pending, Apply must leave the document as it is.
  link.Apply(editor);
  EXPECT_EQ(Written(), before);

  link.DescriptionWritten(u"/tmp/other/desc.htm", u"in.gif", false);
  ASSERT_TRUE(link.GetPending());
  // No selection is set here: the link found earlier is the one to change. It stays beside the
  // image, and GetPage then gives the new page.
  link.Apply(editor);
  EXPECT_EQ(LinkAfter(image), std::make_pair(std::u16string(u"beside"), std::u16string(u"file:///tmp/other/desc.htm#in.gif")));
  EXPECT_EQ(link.GetPage(), u"/tmp/other/desc.htm");
}

}  // namespace
