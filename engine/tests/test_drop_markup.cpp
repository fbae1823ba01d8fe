// Markup made of dropped files and of tab-indented outlines, and the text
// rules of the markup the HTML tools build.
#include <gtest/gtest.h>

#include "engine/clipboard/pvdropmarkup.h"
#include "engine/html/pvmarkuptext.h"

#include <map>
#include <string>

namespace {

// Checks the markup built from dropped files, the nested lists built from tab-indented text, and
// the escaping rules for values and content. FakeSources answers what the file builder has to ask
// for: the address of a file, the size of an image and the markup of controls and applets, so that
// the expected strings depend on no real file.
class FakeSources : public PVDropMarkupSources {
public:
  std::u16string UrlOf(std::u16string_view path) override { return u"pics/" + std::u16string(path); }
  bool ImageSize(std::u16string_view path, PVUInt16& width, PVUInt16& height) override {
    // False leaves width and height untouched, and the image tag then has no WIDTH and HEIGHT.
    if (path != u"sized.png") return false;
    width = 32;
    height = 16;
    return true;
  }
  std::optional<std::u16string> ControlMarkup(std::u16string_view) override { return u"<!-- control -->"; }
  std::u16string AppletMarkup(std::u16string_view path) override {
    // An empty string declines the file: it adds no markup and is not counted as a piece.
    return path == u"declined.class" ? u"" : u"<APPLET></APPLET>";
  }
};

// The kind is given by hand, so no test here depends on how a file name is classified.
PVDroppedFile file(std::u16string path, PVDroppedFileKind kind) {
  PVDroppedFile f;
  f.path = std::move(path);
  f.kind = kind;
  return f;
}

TEST(DropMarkupTest, EachFileKindGivesItsMarkupInOrder) {
  using K = PVDroppedFileKind;
  FakeSources sources;
  int pieces = 0;
  const auto markup = pvDroppedFilesToMarkup(
      {file(u"sized.png", K::kImage), file(u"plain.gif", K::kImage), file(u"page.htm", K::kOther),
       file(u"a.ocx", K::kActiveXControl), file(u"Tool.class", K::kJavaClass), file(u"declined.class", K::kJavaClass)},
      sources, false, &pieces);
  ASSERT_TRUE(markup);
  EXPECT_EQ(*markup,
            u"<IMG SRC = \"pics/sized.png\" WIDTH = \"32\" HEIGHT = \"16\">"
            u"<IMG SRC = \"pics/plain.gif\">"
            u"<A HREF = \"pics/page.htm\">pics/page.htm</A>"
            u"<!-- control --><APPLET></APPLET>");
  EXPECT_EQ(pieces, 5);  // the declined applet gives nothing
  // With true the link has no text between its tags; the counter may be left out.
  EXPECT_EQ(*pvDroppedFilesToMarkup({file(u"page.htm", K::kOther)}, sources, true), u"<A HREF = \"pics/page.htm\"></A>");
  EXPECT_FALSE(pvDroppedFilesToMarkup({file(u"declined.class", K::kJavaClass)}, sources, false));
  EXPECT_FALSE(pvDroppedFilesToMarkup({}, sources, false));
}

TEST(DropMarkupTest, AddressesCannotEndTheirValueOrTag) {
  FakeSources sources;
  const auto markup = pvDroppedFilesToMarkup({file(u"a\"b<&c.htm", PVDroppedFileKind::kOther)}, sources, false);
  ASSERT_TRUE(markup);
  // The same address is escaped by two rules: inside HREF the quote becomes &quot;, while in the
  // link text it stays, since there it ends nothing.
  EXPECT_EQ(*markup, u"<A HREF = \"pics/a&quot;b&lt;&amp;c.htm\">pics/a\"b&lt;&amp;c.htm</A>");
}

TEST(DropMarkupTest, TabIndentedOutlinesBecomeNestedLists) {
  struct Case {
    std::u16string text;
    std::optional<std::u16string> list;
  } cases[] = {
      // The first line has no tab: no outline.
      {u"a\r\n\tb\r\n\t\tc\r\n", std::nullopt},
      {u"\ta\r\n\t\tb\r\n\t\t\tc\r\n", u"<UL><LI>a<UL><LI>b<UL><LI>c</UL></UL></UL>"},
      {u"\ta\n\t\tb\n\tc\n", u"<UL><LI>a<UL><LI>b</UL><LI>c</UL>"},  // LF alone ends lines here
      {u"\ta\r\n\tb\r\n", u"<UL><LI>a<LI>b</UL>"},
      {u"\ta\r\n\tb", std::nullopt},             // only one line ends with a break
      {u"\tone line\r\n", std::nullopt},          // one line is no outline
      {u"\ta\r\n\t\t\tb\r\n", std::nullopt},      // two levels deeper at once
      {u"\ta\r\n\tb\tc\r\n", std::nullopt},       // a second run of tabs
      {u"\tx & y\r\n\t<z>\r\n", u"<UL><LI>x &amp; y<LI>&lt;z&gt;</UL>"},
  };
  // The narrow copy is for the failure message; the texts are ASCII, so each character fits.
  for (const Case& c : cases) EXPECT_EQ(pvTextToHtmlList(c.text), c.list) << std::string(c.text.begin(), c.text.end());
}

TEST(MarkupTextTest, EscapedTextReadsBack) {
  EXPECT_EQ(pvEscapeAttributeValue(u"a\"<&>"), u"a&quot;&lt;&amp;>");
  EXPECT_EQ(pvEscapeContentText(u"</P> & \""), u"&lt;/P&gt; &amp; \"");
  // Text that already looks escaped must survive too: "&amp; already" becomes "&amp;amp; already",
  // and one unescape gives back the first form.
  for (const std::u16string text : {u"</P> & more", u"&amp; already", u"plain", u"&unknown; &"})
    EXPECT_EQ(pvUnescapeContentText(pvEscapeContentText(text)), text);
  EXPECT_EQ(pvUnescapeContentText(u"&quot;&lt;&gt;&amp;&nbsp;"), u"\"<>&&nbsp;");
}

}  // namespace
