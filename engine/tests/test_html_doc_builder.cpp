// HTML pages read with the HTML builder: the page structure implied where it
// is left out, paragraphs and list items around what cannot stand where it
// was written, repeated structure tags merged, stray end tags taken.
#include "editor_test_support.h"
#include "engine/host/pvenginebase.h"
#include "engine/html/pvhtmldocbuilder.h"
#include "engine/tests/engine_startup_fixture.h"
#include "base/encoding/pvqname.h"
#include "base/streams/pvbytestream.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvpinode.h"
#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvvalidationerrors.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace {

constexpr char kDoctype[] = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n";

// Reads a page from memory and describes the resulting tree as text. Paths replaces document_ each
// time, so a node obtained from Find belongs to the page read last and must not be used after the
// next call.
class HtmlDocBuilder : public testing::Test {
protected:
  void SetUp() override {
    // The skip macro returns from this SetUp alone. Derived fixtures have to check IsSkipped
    // before they go on with their own preparations.
    if (!std::filesystem::exists("/usr/share/sgml/html/dtd/4.01/loose.dtd")) GTEST_SKIP() << "no HTML 4.01 DTD";
    edtest::loadCatalogs();
  }

  // The element paths of the page, one a line, in document order.
  std::string Paths(const std::string& body, bool* parsed = nullptr) {
    // The running number gives each page a name of its own, such as html-builder-test1.htm. The
    // content comes from the stream below.
    const std::u16string path = u"html-builder-test" + pvFromUtf8(std::to_string(++pagesRead_)) + u".htm";
    document_ = std::make_unique<PVDocument>();
    PVByteStream stream;
    const std::string text = kDoctype + body;
    stream.WriteArray(text.data(), text.size());
    PVHtmlDocBuilder builder;
    const bool ok = builder.ParseStream(document_.get(), stream, path.c_str());
    if (parsed) *parsed = ok;
    markupChanged_ = builder.MarkupChanged();
    std::string paths;
    PVNode* root = document_->GetRoot();
    // The walk starts at the root's first child, so the root itself gets no line.
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
      if (!n->IsElement()) continue;
      std::string line;
      // Climbs from the element to the root and puts each name in front of what is there: for a
      // paragraph "P", then "BODY/P", then "HTML/BODY/P".
      for (PVNode* up = n; up && up != root; up = up->GetParent()) {
        PVWChar* name = document_->GetElementName(up);
        line = pvToUtf8(name ? name : u"?") + (line.empty() ? "" : "/") + line;
        // The name is handed over as an allocated string and has to be released at each step of
        // the climb.
        pvFree(name);
      }
      paths += line + "\n";
    }
    return paths;
  }

  PVNode* Find(const char16_t* name) { return edtest::find(*document_, name); }

  std::unique_ptr<PVDocument> document_;
  bool markupChanged_ = false;  // the last page's markup had to change to be read
  // Shared by the fixtures derived from this one; HtmlNameMaps reads it to learn whether a page
  // was read earlier in the process.
  static inline int pagesRead_ = 0;  // by this process
};

// The expected paths show what is filled in: TITLE appears even when the page has none, a bare LI
// gets a UL, text directly in a UL gets an LI, and leading text gets a P that also takes in the B
// following it.
TEST_F(HtmlDocBuilder, TheMissingPageStructureIsImplied) {
  struct Case {
    const char* markup;
    const char* paths;
  };
  const Case cases[] = {
      // The document type lets B stand in BODY: no paragraph is implied around it.
      {"<b>bold</b>", "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/B\n"},
      {"<title>t</title><p>one<p>two", "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/P\nHTML/BODY/P\n"},
      {"<body><li>a<li>b</body>",
       "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/UL\nHTML/BODY/UL/LI\nHTML/BODY/UL/LI\n"},
      {"leading text <b>x</b>", "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/P\nHTML/BODY/P/B\n"},
      {"<ul>text</ul>", "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/UL\nHTML/BODY/UL/LI\n"},
  };
  for (const Case& c : cases) {
    bool parsed = false;
    EXPECT_EQ(Paths(c.markup, &parsed), c.paths) << c.markup;
    EXPECT_TRUE(parsed) << c.markup;
  }
}

// The second start tag adds BGCOLOR to the first BODY, whose TEXT stays. The paragraph after it
// lands in the same BODY, so there are two P lines and one BODY line.
TEST_F(HtmlDocBuilder, ASecondBodyIsDroppedAndItsAttributesMerged) {
  bool parsed = false;
  EXPECT_EQ(Paths("<title>t</title><body text=black><p>x<body bgcolor=white><p>y", &parsed),
            "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/P\nHTML/BODY/P\n");
  EXPECT_TRUE(parsed);
  const PVWChar* value = nullptr;
  auto* body = static_cast<PVElement*>(Find(u"BODY"));
  ASSERT_NE(body, nullptr);
  ASSERT_TRUE(body->GetAttr(PVQName(u"", u"BGCOLOR"), document_->GetDocType(), &value));
  EXPECT_EQ(std::u16string_view(value), u"white");
  ASSERT_TRUE(body->GetAttr(PVQName(u"", u"TEXT"), document_->GetDocType(), &value));
  EXPECT_EQ(std::u16string_view(value), u"black");
}

// Text after the end tags of BODY and HTML still goes into the one BODY, giving three paragraphs.
// In the table the second </td></tr> closes nothing, and the next <tr> starts a second row in the
// same implied TBODY.
TEST_F(HtmlDocBuilder, StrayEndTagsOfThePageAndOfTablePartsAreTaken) {
  bool parsed = false;
  EXPECT_EQ(Paths("<title>t</title><p>a</body><p>b</html><p>c", &parsed),
            "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/P\nHTML/BODY/P\nHTML/BODY/P\n");
  EXPECT_TRUE(parsed);
  EXPECT_EQ(Paths("<title>t</title><table><tr><td>a</td></tr></td></tr><tr><td>b</table>", &parsed),
            "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/TABLE\nHTML/BODY/TABLE/TBODY\n"
            "HTML/BODY/TABLE/TBODY/TR\nHTML/BODY/TABLE/TBODY/TR/TD\nHTML/BODY/TABLE/TBODY/TR\n"
            "HTML/BODY/TABLE/TBODY/TR/TD\n");
  EXPECT_TRUE(parsed);
}

}  // namespace

namespace {

// BODYTEXT is an element that can be dropped: its tags vanish, each leaves one message and the
// parse succeeds. FOO is not, and the parse fails.
TEST_F(HtmlDocBuilder, ListedElementsAreDroppedWithAWarningAndOthersEndTheImport) {
  bool parsed = false;
  EXPECT_EQ(Paths("<title>t</title><p>x<bodytext>y</bodytext>z", &parsed),
            "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/P\n");
  EXPECT_TRUE(parsed);
  const PVValidationErrors* messages = document_->GetValidationErrors();
  ASSERT_NE(messages, nullptr);
  int refusedStarts = 0, ignoredEnds = 0;
  for (PVInt32 i = 0; i < messages->Count(); ++i) {
    // Adds 1 when the comparison holds. Code 109 marks the refused start tag and 108 the ignored
    // end tag.
    refusedStarts += messages->Item(i)->code == 109;
    ignoredEnds += messages->Item(i)->code == 108;
  }
  EXPECT_EQ(refusedStarts, 1);
  EXPECT_EQ(ignoredEnds, 1);

  Paths("<title>t</title><p>x<foo>z</foo>", &parsed);
  EXPECT_FALSE(parsed);
}

TEST_F(HtmlDocBuilder, ImagesLoseTheirNaturalSizeFlag) {
  Paths("<title>t</title><p><img src=\"a.gif\" naturalsizeflag=\"3\" alt=\"x\">");
  auto* image = static_cast<PVElement*>(Find(u"IMG"));
  ASSERT_NE(image, nullptr);
  const PVWChar* value = nullptr;
  // Passes when the attribute is not found and also when it is found with a null value.
  EXPECT_FALSE(image->GetAttr(PVQName(u"", u"NATURALSIZEFLAG"), document_->GetDocType(), &value) && value);
  ASSERT_TRUE(image->GetAttr(PVQName(u"", u"ALT"), document_->GetDocType(), &value));
  EXPECT_EQ(std::u16string_view(value), u"x");
}

// Each entry in blocks must turn up in the written page, and their number must equal the number of
// instructions. Some entries run on past the instruction to show what follows it: "</HEAD>" after
// the first PHP block proves that the block stayed in the head.
TEST_F(HtmlDocBuilder, ServerCodeIsKeptAsAnInstructionAndWrittenBackAsItStood) {
  struct Case {
    const char* markup;
    std::string target;               // of every instruction of the page (empty: not checked)
    std::vector<std::string> blocks;  // as written back
  } cases[] = {
      {"<p>a<% If x > 1 Then %>b<%= y %></p>", "ASP", {"<% If x > 1 Then %>", "<%= y %>"}},
      // Unterminated: the block runs to the end of the input.
      {"<p>a<% Response.Write(\"<b>\")", "ASP", {"<% Response.Write(\"<b>\")"}},
      {"<p>1 <%%> 2</p>", "ASP", {"<%%>"}},
      {"<p>a<?php echo 1; ?>b</p>", "PHP", {"<?php echo 1; ?>"}},
      // Any case, any separator; the code's ">" does not end the block.
      {"<p>a<?PHP\nif ($a->b > 1) { echo '<b>'; } ?>b</p>", "PHP", {"<?PHP\nif ($a->b > 1) { echo '<b>'; } ?>"}},
      // A page may end in PHP code without its closing "?>".
      {"<p>a<?php\techo 1;\n", "PHP", {"<?php\techo 1;\n"}},
      // Before the page's first tag, and an ASP page's directive there.
      {"<?php session_start(); ?>\n<html><title>t</title><p>a", "PHP", {"<?php session_start(); ?>"}},
      {"<%@ Page Language=\"C#\" %>\n<html><title>t</title><p>a", "ASP", {"<%@ Page Language=\"C#\" %>"}},
      // In the head as in the body.
      {"<head><title>t</title><?php echo $x->y; ?></head><body><p>a<?php echo 1; ?>b</p>", "PHP",
       {"<?php echo $x->y; ?></HEAD><BODY><P>&#97;", "<?php echo 1; ?>&#98;</P>"}},
      // What lies between two blocks is read as the page has it.
      {"<p>a<% x %>b<i>c</i>d<?xml-stylesheet href=\"s\"?>e</p>", "", {"<% x %>&#98;<I>&#99;</I>&#100;", "<?xml-stylesheet href=\"s\">&#101;"}},
      // Other instructions go the usual way (the SGML form ends at ">").
      {"<p>a<?xml-stylesheet href=\"s.css\" type=\"text/css\"?>b</p>", "xml-stylesheet",
       {"<?xml-stylesheet href=\"s.css\" type=\"text/css\">"}},
      {"<p>a<?phpx y>b</p>", "phpx", {"<?phpx y>"}},
  };
  for (const Case& c : cases) {
    Paths(c.markup);
    PVNode* root = document_->GetRoot();
    std::size_t instructions = 0;
    // Covers the whole tree below the root, so blocks before the first tag are counted along with
    // those in head and body.
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
      if (n->GetKind() != kKindPI) continue;
      ++instructions;
      const PVWChar* target = nullptr;
      PVUInt32 length = 0;
      static_cast<PVPINode*>(n)->GetTarget(&target, &length);
      if (!c.target.empty()) {
        // The target comes as a pointer and a length, so the string is built from both.
        EXPECT_EQ(pvToUtf8(std::u16string(target, length)), c.target) << c.markup;
      }
    }
    EXPECT_EQ(instructions, c.blocks.size()) << c.markup;
    const std::string written = edtest::written(*document_);
    for (const std::string& block : c.blocks) EXPECT_NE(written.find(block), std::string::npos) << written;
  }
}

}  // namespace

#include "base/streams/pvfilestream.h"

#include <libxml/HTMLparser.h>

namespace {

// Both sides of the comparison with libxml2 are reduced to these names. Inline elements, lists and
// tables may differ between the two parsers without failing the test.
const std::set<std::string> kStructure = {"HTML", "HEAD", "TITLE", "BODY", "P"};

// The path of each structural element, through structural elements only.
void addStructure(xmlNode* node, const std::string& above, std::vector<std::string>& out) {
  // Siblings are handled by this loop and children by the recursion.
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    std::string name(reinterpret_cast<const char*>(node->name));
    // libxml2 gives HTML names in lower case while the set holds upper case. The cast to unsigned
    // char is needed because toupper is undefined for negative values.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string path = above;
    // Another element adds nothing to the path, but its children are still visited with the path
    // unchanged: a P in a DIV in the BODY is listed as HTML/BODY/P.
    if (kStructure.count(name)) {
      path += (above.empty() ? "" : "/") + name;
      out.push_back(path);
    }
    addStructure(node->children, path, out);
  }
}

// The flags keep libxml2 from printing errors and from using the network. A file it cannot read
// gives an empty list.
std::vector<std::string> libxmlStructure(const std::string& file) {
  std::vector<std::string> out;
  htmlDocPtr doc = htmlReadFile(file.c_str(), nullptr, HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
  if (!doc) return out;
  addStructure(xmlDocGetRootElement(doc), "", out);
  xmlFreeDoc(doc);
  return out;
}

// Gives the same list as addStructure from the other direction: it climbs from each element to the
// root instead of carrying the path down. Names are compared as they stand, so they have to be
// upper case already.
std::vector<std::string> ourStructure(PVDocument& document) {
  std::vector<std::string> out;
  PVNode* root = document.GetRoot();
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
    if (!n->IsElement()) continue;
    std::string path;
    bool structural = false;
    for (PVNode* up = n; up && up != root; up = up->GetParent()) {
      PVWChar* own = document.GetElementName(up);
      const std::string name = pvToUtf8(own ? own : u"");
      pvFree(own);
      // The element itself decides whether there is a line; its ancestors decide what the line
      // says.
      if (up == n) structural = kStructure.count(name) > 0;
      if (kStructure.count(name)) path = name + (path.empty() ? "" : "/") + path;
    }
    if (structural) out.push_back(path);
  }
  return out;
}

// The pages come from installed packages, and one that is not there is passed over. For the others
// the import must succeed and give the same structural paths in the same order as libxml2.
TEST_F(HtmlDocBuilder, DebiansPagesImportWithTheStructureLibxml2Gives) {
  std::vector<std::string> files = {"/usr/share/doc/fontconfig/fontconfig-user.html"};
  for (const char* name : {"html-4.01.html", "html-4.01-transitional.html", "html-4.01-frameset.html"}) {
    files.push_back(std::string("/usr/share/doc/sgml-data/examples/") + name);
  }
  for (const std::string& file : files) {
    if (!std::filesystem::exists(file)) continue;
    PVDocument document;
    PVHtmlDocBuilder builder;
    const std::u16string path = pvFromUtf8(file);
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    EXPECT_TRUE(builder.ParseStream(&document, stream, path.c_str())) << file;
    std::vector<std::string> ours = ourStructure(document), theirs = libxmlStructure(file);
    // Guards against two lists that agree because both are nearly empty.
    EXPECT_GE(ours.size(), 4u) << file << ": at least HTML, HEAD, TITLE and BODY";
    // Joined to one path a line, so a failure prints the two structures as text that can be
    // compared.
    std::string a, b;
    for (const std::string& p : ours) a += p + "\n";
    for (const std::string& p : theirs) b += p + "\n";
    EXPECT_EQ(a, b) << file;
  }
}

}  // namespace

#include "engine/html/pvhtmlproblems.h"
#include "platform/ui/pvuserinterface.h"

namespace {

// The text of the page as written back between the start of BODY and its
// end, without line ends, numeric references to ASCII characters read (a
// page whose encoding is not chosen yet writes every character so).
std::string bodyText(const std::string& written) {
  // Looks for a BODY tag without attributes. When either tag is missing the whole written text is
  // used. The 6 below is the length of "<BODY>".
  const std::size_t start = written.find("<BODY>");
  const std::size_t end = written.rfind("</BODY>");
  std::string body = start == std::string::npos || end == std::string::npos
                         ? written
                         : written.substr(start + 6, end - start - 6);
  std::string out;
  for (std::size_t i = 0; i < body.size(); ++i) {
    // For "&#38;" the digits begin two places on and end at the semicolon, and "38" becomes "&".
    // For "&#x26;" they begin three places on and are read in base 16. Named references such as
    // "&amp;" do not match and stay as they are.
    if (body.compare(i, 2, "&#") == 0) {
      const bool hex = i + 2 < body.size() && body[i + 2] == 'x';
      const std::size_t digits = i + (hex ? 3 : 2), semicolon = body.find(';', digits);
      if (semicolon != std::string::npos) {
        // The number is cut down to one char, which suits ASCII references alone.
        out += static_cast<char>(std::stoi(body.substr(digits, semicolon - digits), nullptr, hex ? 16 : 10));
        // Moves to the semicolon; the loop's own step then goes past it. Without a semicolon the
        // ampersand is copied like other characters.
        i = semicolon;
        continue;
      }
    }
    if (body[i] != '\n') out += body[i];
  }
  return out;
}

// An undeclared name such as "&T" comes back as plain text, while declared ones such as "&amp;"
// and "&copy;" come back as references. The two can be told apart here because bodyText reads
// numeric references and leaves named ones.
TEST_F(HtmlDocBuilder, UndeclaredEntityReferencesStayAsWritten) {
  struct Case {
    const char* markup;
    const char* body;  // as written back
  } cases[] = {
      // The ampersand is written as a reference ("&#38;", read back here).
      {"<title>t</title><p>AT&T rocks", "<P>AT&T rocks</P>"},
      {"<title>t</title><p>a &nosuch; b &T", "<P>a &nosuch; b &T</P>"},
      {"<title>t</title><p>x &amp; y &lt;z&gt;", "<P>x &amp; y &lt;z&gt;</P>"},
      {"<title>t</title><p>&copy; 2026", "<P>&copy; 2026</P>"},
  };
  for (const Case& c : cases) {
    bool parsed = false;
    Paths(c.markup, &parsed);
    EXPECT_TRUE(parsed) << c.markup;
    EXPECT_EQ(bodyText(edtest::written(*document_)), c.body) << c.markup;
  }
}

TEST_F(HtmlDocBuilder, InlineElementsClosedByAnotherEndTagOpenAgain) {
  bool parsed = false;
  EXPECT_EQ(Paths("<title>t</title><p><b>1<i>2<u>3</b>4</u>5</i>6", &parsed),
            "HTML\nHTML/HEAD\nHTML/HEAD/TITLE\nHTML/BODY\nHTML/BODY/P\nHTML/BODY/P/B\nHTML/BODY/P/B/I\n"
            "HTML/BODY/P/B/I/U\nHTML/BODY/P/I\nHTML/BODY/P/I/U\n");
  EXPECT_TRUE(parsed);
  std::string body = bodyText(edtest::written(*document_));
  EXPECT_EQ(body, "<P><B>1<I>2<U>3</U></I></B><I><U>4</U>5</I>6</P>");

  // Attributes come with the element opened again.
  Paths("<title>t</title><p><b><font color=\"a&amp;b\">x</b>y</font>");
  body = bodyText(edtest::written(*document_));
  // The reopened FONT must carry its attribute value escaped again, with "&amp;" and not a bare
  // ampersand.
  EXPECT_NE(body.find("</B><FONT COLOR=\"a&amp;b\">y</FONT>"), std::string::npos) << body;
}

TEST_F(HtmlDocBuilder, StrayInlineEndTagsReopenABoundedNumberOfElements) {
  constexpr int kNested = 90, kStray = 400;
  std::string markup = "<title>t</title><p><i>";
  for (int i = 0; i < kNested; ++i) markup += "<b>";
  markup += "x";
  for (int i = 0; i < kStray; ++i) markup += "</i><i>";
  bool parsed = false;
  const std::string paths = Paths(markup, &parsed);
  EXPECT_TRUE(parsed);
  // Paths writes one line for each element, so the line ends give the number of elements, HTML,
  // HEAD, TITLE, BODY and P included.
  std::size_t elements = std::count(paths.begin(), paths.end(), '\n');
  // Each stray end tag may open a bounded number of elements again.
  EXPECT_LT(elements, std::size_t(kNested + 2 * kStray * 20)) << "elements: " << elements;
}

// Records the error boxes shown.
class BoxRecorder : public PVUserInterface {
public:
  // The text comes first here but second in ShowNotice. Both go into the same list, so a test need
  // not know which kind of box was used.
  int ShowMessageBox(std::u16string_view text, std::u16string_view, unsigned) override {
    texts.emplace_back(text);
    return 1;
  }
  int ShowNotice(std::u16string_view, std::u16string_view text, const std::vector<std::u16string>&) override {
    texts.emplace_back(text);
    return 0;
  }
  bool Confirm(std::u16string_view, std::u16string_view, std::u16string_view) override { return true; }
  std::optional<std::u16string> ChooseFile(std::u16string_view, std::u16string_view) override { return {}; }
  void Beep() override {}
  void ShowStatusText(std::u16string_view) override {}
  std::vector<std::u16string> texts;
};

// Puts a line break between lines. An empty line in the middle gives two breaks in a row; an empty
// line at the very start would leave no trace, because the text is still empty when the next line
// is added.
std::u16string joined(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) text += (text.empty() ? u"" : u"\n") + line;
  return text;
}

// Each case must end the import and show exactly one box. In the third one </td> arrives while the
// FORM opened in that cell is still open, so the explanation names the TD end tag and speaks of
// forms.
TEST_F(HtmlDocBuilder, MisplacedTableAndFormTagsEndTheImportWithTheirExplanation) {
  BoxRecorder boxes;
  pvSetUserInterface(&boxes);
  // The second argument of the line functions tells whether the misplaced tag is an end tag: false
  // for the stray <form> start tag, true for </blockquote> and </td>.
  struct Case {
    const char* markup;
    std::u16string explanation;
  } cases[] = {
      {"<title>t</title><form><table><tr><td>x</td></tr><form>", joined(pvTableProblemLines(u"FORM", false))},
      {"<title>t</title><blockquote><table><tr><td>x</td></tr></blockquote>",
       joined(pvTableProblemLines(u"BLOCKQUOTE", true))},
      {"<title>t</title><table><tr><td><form>x</td></tr></table>", joined(pvFormProblemLines(u"TD", true))},
  };
  for (const Case& c : cases) {
    boxes.texts.clear();
    bool parsed = true;
    Paths(c.markup, &parsed);
    EXPECT_FALSE(parsed) << c.markup;
    // Stops the test here if the count is wrong, since the next line reads the first box.
    ASSERT_EQ(boxes.texts.size(), 1u) << c.markup;
    EXPECT_EQ(pvToUtf8(boxes.texts[0]), pvToUtf8(c.explanation)) << c.markup;
  }
  // A table inside a form inside a cell is where it may be.
  boxes.texts.clear();
  bool parsed = false;
  Paths("<title>t</title><table><tr><td><form><table><tr><td>x</table></form></table>", &parsed);
  EXPECT_TRUE(parsed);
  EXPECT_TRUE(boxes.texts.empty());
  // The recorder is a local object, so it is taken out of use before the test ends.
  pvSetUserInterface(nullptr);
}

// A misplaced start tag in a table gives five lines and an end tag four. In a form, a start tag
// gives the problem line alone, and an end tag adds the advice about the containing element.
TEST(HtmlProblemLines, NameTheTagAndTheRemedy) {
  using Lines = std::vector<std::u16string>;
  EXPECT_EQ(pvTableProblemLines(u"FORM", false),
            (Lines{u"HTML Problem: A FORM tag was found in an invalid location in a table.",
                   u"Forms can only be placed inside a TD or TH tag in a table.", u"",
                   u"This error can often be corrected by moving the FORM tags either",
                   u"inside a TD or TH, or outside of TABLE."}));
  EXPECT_EQ(pvTableProblemLines(u"TBODY", true).size(), 4u);
  EXPECT_EQ(pvTableProblemLines(u"DIV", false).back(), u"inside a TD or TH, or outside of TABLE.");
  EXPECT_EQ(pvTableProblemLines(u"DIV", true)[1], u"The start-tag for this element is before the start of the table.");
  EXPECT_EQ(pvFormProblemLines(u"DIV", false),
            (Lines{u"HTML Problem: A DIV tag was found in an invalid location in a form."}));
  EXPECT_EQ(pvFormProblemLines(u"TD", true),
            (Lines{u"HTML Problem: A TD end-tag was found in an invalid location in a form.", u"",
                   u"Make sure that the FORM starts and ends inside the same", u"containing element."}));
}

}  // namespace

namespace {

// Covers pages that begin with a tag, a comment, plain text or a byte order mark, and one that has
// its declaration after a comment. In each case the written page holds one declaration, for
// Transitional HTML.
TEST_F(HtmlDocBuilder, APageWithoutDeclarationIsReadAsTransitionalHtml) {
  struct Case {
    std::string page;
    bool declared;  // the page's own declaration stays the only one
  } cases[] = {
      {"<title>t</title><p>x</body></html>", false},
      {"\n<!-- made by hand -->\n<HTML><p>x", false},
      {"plain text first", false},
      {"\xEF\xBB\xBF<title>t</title><p>x", false},
      {std::string("\xFF\xFE<\0p\0>\0x\0", 10), false},
      {"<!-- a note --><!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><p>x", true},
  };
  for (const Case& c : cases) {
    document_ = std::make_unique<PVDocument>();
    PVByteStream stream;
    // Writes by size and not up to the first zero, because the UTF-16 page has a zero byte in each
    // of its characters.
    stream.WriteArray(c.page.data(), c.page.size());
    PVHtmlDocBuilder builder;
    // Calls the builder directly, since Paths would put a declaration before the page.
    EXPECT_TRUE(builder.ParseStream(document_.get(), stream, u"undeclared.htm")) << c.page;
    EXPECT_NE(Find(u"BODY"), nullptr) << c.page;
    EXPECT_NE(Find(u"P"), nullptr) << c.page;
    const std::string written = edtest::written(*document_);
    // Both searches must stop at the same place, so the first declaration in the text is the
    // Transitional one.
    EXPECT_EQ(written.find("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\""),
              written.find("<!DOCTYPE")) << written;
    // Searches again from one character past the first declaration, to show that no second one
    // follows.
    EXPECT_EQ(written.find("<!DOCTYPE", written.find("<!DOCTYPE") + 1), std::string::npos) << written;
  }
}

}  // namespace

namespace {

// The elements whose ends the messages of the last parse say were implied.
std::string impliedEnds(const PVDocument& document) {
  std::string ends;
  const PVValidationErrors* messages = document.GetValidationErrors();
  // A document may have no message list, so the pointer is tested along with the index.
  for (PVInt32 i = 0; messages && i < messages->Count(); ++i) {
    const std::string text = pvToUtf8(messages->Item(i)->message);
    const std::size_t tag = text.find("</");
    // Code 107 reports an implied end. The text from "</" to the end of the message is added, so
    // the result lists the tags in message order, as in "</HEAD></P>".
    if (messages->Item(i)->code == 107 && tag != std::string::npos) ends += text.substr(tag);
  }
  return ends;
}

// HEAD is opened by implication and P is left open in these pages, so both are reported each time.
// BODY and HTML are reported when the page did not write their end tags itself: with </body>
// alone, "</HTML>" remains.
TEST_F(HtmlDocBuilder, EndTagsThePageWroteAtItsEndAreNotReportedAsImplied) {
  struct Case {
    const char* markup;
    const char* implied;
  } cases[] = {
      {"<title>t</title><p>x", "</HEAD></P></BODY></HTML>"},
      {"<title>t</title><p>x</body></html>", "</HEAD></P>"},
      {"<title>t</title><p>x</body>", "</HEAD></P></HTML>"},
      {"<title>t</title><p>x</html>", "</HEAD></P></BODY>"},
  };
  for (const Case& c : cases) {
    Paths(c.markup);
    EXPECT_EQ(impliedEnds(*document_), c.implied) << c.markup;
  }
}

}  // namespace

#include "parser/input/pvparserstate.h"

namespace {

// The answer steers the import. 0 goes on and asks again at the next changed tag, here the
// table's; 1 goes on without asking again; 2 stops with fatal code 204; 3 stops with code 0.
TEST_F(HtmlDocBuilder, StartTagsWhoseAttributesChangeArePutToTheAuthor) {
  struct Case {
    int answer;
    bool parsed;
    std::size_t asked;
    PVInt32 fatal;
  } cases[] = {{0, true, 2, 0}, {1, true, 1, 0}, {2, false, 1, 204}, {3, false, 1, 0}};
  for (const Case& c : cases) {
    std::vector<std::pair<std::u16string, std::u16string>> asked;
    // The callback refers to the list and the case of this round; the next round puts its own in
    // place, and the last one is cleared after the loop.
    pvSetTagProblemAsker([&](std::u16string_view written, std::u16string_view read) {
      asked.emplace_back(written, read);
      return c.answer;
    });
    // Starts as the opposite of what is expected, so a result that was not set would fail the
    // check.
    bool parsed = !c.parsed;
    Paths("<title>t</title><p foo=1 align=left align=right>x<table bordercolor=red><tr><td>y</table>", &parsed);
    EXPECT_EQ(parsed, c.parsed) << c.answer;
    // Stops here on a wrong number, since the lines below read the first entry.
    ASSERT_EQ(asked.size(), c.asked) << c.answer;
    EXPECT_EQ(pvToUtf8(asked[0].first), "<p foo=1 align=left align=right>");
    // FOO is not declared for P and is dropped. ALIGN was written twice and the last value,
    // "right", is the one read.
    EXPECT_EQ(pvToUtf8(asked[0].second), "<P ALIGN=\"right\">");
    if (!c.parsed) {
      EXPECT_EQ(gLastFatalCode, c.fatal) << c.answer;
    }
  }
  pvSetTagProblemAsker(nullptr);
}

}  // namespace

#include "base/pvrc/pvrc.h"

#include <unistd.h>

namespace {

// Pages read with a configuration of the test's own.
class HtmlConfigured : public HtmlDocBuilder {
protected:
  void SetUp() override {
    HtmlDocBuilder::SetUp();
    // The base fixture's skip does not end this method. Without the check the environment would be
    // changed for a test that is not going to run.
    if (IsSkipped()) return;
    // The process id keeps tests running at the same time out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() / ("qn-tool-comments-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_ / "config");
    // Both variables have to be set before pvInitConfig below, so that the configuration is looked
    // for in the test's folder and not in the user's.
    setenv("PVDIR", folder_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    // Closes a configuration left open by an earlier test in the process before a new one is set
    // up.
    closerc();
    int argc = 1;
    char program[] = "quenta4";
    char* argv[] = {program, nullptr};
    ASSERT_EQ(pvInitConfig(u"Quenta4", argc, argv, nullptr), 0);
  }
  void TearDown() override {
    // Closed while its folder still exists; the folder is removed last.
    closerc();
    unsetenv("PVDIR");
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
};

// Sets up two tool comment forms, tied together by the number at the end of their names. Form 1
// has a start and an end comment, so it covers what lies between them. Form 2 has no end comment
// and is complete in a single comment.
class HtmlToolComments : public HtmlConfigured {
protected:
  void SetUp() override {
    HtmlConfigured::SetUp();
    if (IsSkipped()) return;
    setrc(u"non_SGML_start_comment_1", u"#BeginEditable");
    setrc(u"non_SGML_end_comment_1", u"#EndEditable");
    setrc(u"non_SGML_tag_1", u"EDITABLE");
    // The "^" ties the text to the very start of the comment: "<!--#include" matches, but "<!--
    // #include", with a space first, stays an ordinary comment.
    setrc(u"non_SGML_start_comment_2", u"^#include");
    setrc(u"non_SGML_tag_2", u"SSI");
  }
};

// In the first page the markup, the stray "<%" and the inner note between the two tool comments
// belong to one instruction. That leaves "plain" as the one comment counted.
TEST_F(HtmlToolComments, AreKeptAsInstructionsAndWrittenBackAsTheyStood) {
  struct Case {
    const char* markup;
    std::vector<std::string> kept;  // each instruction's text as written back
    std::size_t comments;
  } cases[] = {
      {"<title>t</title><p>a<!-- #BeginEditable \"x\" --><b>raw & <%stuff</b><!-- note --> more"
       "<!-- #EndEditable --> b<!-- plain -->",
       {"<!-- #BeginEditable \"x\" --><b>raw & <%stuff</b><!-- note --> more<!-- #EndEditable -->"}, 1},
      {"<title>t</title><p>a<!--#include file=\"f.inc\" -->b<!-- #include not at start -->",
       {"<!--#include file=\"f.inc\" -->"}, 1},
  };
  for (const Case& c : cases) {
    bool parsed = false;
    Paths(c.markup, &parsed);
    EXPECT_TRUE(parsed) << c.markup;
    PVNode* root = document_->GetRoot();
    std::size_t instructions = 0, comments = 0;
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
      // Each comparison adds 1 when it holds, so one walk counts both kinds.
      instructions += n->GetKind() == kKindPI;
      comments += n->GetKind() == kKindComment;
    }
    EXPECT_EQ(instructions, c.kept.size()) << c.markup;
    EXPECT_EQ(comments, c.comments) << c.markup;
    const std::string written = edtest::written(*document_);
    for (const std::string& text : c.kept) EXPECT_NE(written.find(text), std::string::npos) << written;
  }
}

// The start comment's partner is missing, so the import ends with fatal code 199 and does not take
// the rest of the page as the form's content.
TEST_F(HtmlToolComments, AFormThatNeverEndsStopsTheImport) {
  bool parsed = true;
  Paths("<title>t</title><p>a<!-- #BeginEditable \"x\" -->text to the end", &parsed);
  EXPECT_FALSE(parsed);
  EXPECT_EQ(gLastFatalCode, 199);
}

// The name map is read once per process, at the first name it is asked
// about: CTest runs each test in a process of its own.
class HtmlNameMaps : public HtmlConfigured {
protected:
  void SetUp() override {
    HtmlConfigured::SetUp();
    if (IsSkipped()) return;
    // A skip, not a failure: with the map already read, the setting below would come too late to
    // have an effect.
    if (pagesRead_ > 0) GTEST_SKIP() << "an earlier page of this process read the name map; run on its own";
    // Pairs of wrong and right name, separated by semicolons. DATAFLD has nothing after its slash,
    // which means the attribute is dropped.
    setrc(u"misspelled_attributes", u"WDITH/WIDTH;WITH/WIDTH;HALIGN/ALIGN;VALUE/CONTENT;DATAFLD/");
  }
};

// A name found in the map is changed or dropped without a question. The author is asked in two
// cases: a name in no pair, such as FOO, and a right name the element does not declare, as when
// WITH on a P becomes WIDTH.
TEST_F(HtmlNameMaps, MisspelledAttributesBecomeTheRightOnesOrGoWithoutAQuestion) {
  constexpr PVInt32 kStartTagChanged = 110;
  struct Case {
    const char* markup;
    const char16_t* element;
    const char16_t* attribute;  // the one read, or null for none
    const char16_t* value;
    bool asked;
  } cases[] = {
      {"<p><img src=\"a.png\" WDITH=\"20\" alt=\"\">", u"IMG", u"WIDTH", u"20", false},
      {"<table><tr><td wdith=\"10\">x</table>", u"TD", u"WIDTH", u"10", false},
      {"<p halign=\"center\">x", u"P", u"ALIGN", u"center", false},
      // A pair without a right name drops the attribute silently.
      {"<p datafld=\"f\">x", u"P", nullptr, nullptr, false},
      // A right name the element does not declare, and a name in no pair.
      {"<p with=\"3\">x", u"P", nullptr, nullptr, true},
      {"<p foo=\"1\">x", u"P", nullptr, nullptr, true},
  };
  for (const Case& c : cases) {
    bool asked = false;
    pvSetTagProblemAsker([&](std::u16string_view, std::u16string_view) {
      asked = true;
      // Lets the import go on, so the page can be examined after a question too.
      return 0;
    });
    bool parsed = false;
    Paths(std::string("<title>t</title>") + c.markup, &parsed);
    EXPECT_TRUE(parsed) << c.markup;
    EXPECT_EQ(asked, c.asked) << c.markup;
    bool reported = false;
    const PVValidationErrors* messages = document_->GetValidationErrors();
    for (PVInt32 i = 0; messages && i < messages->Count(); ++i) reported |= messages->Item(i)->code == kStartTagChanged;
    // The message and the question go together: a silent correction leaves no message with this
    // code.
    EXPECT_EQ(reported, c.asked) << c.markup;
    // The silent corrections count as a change to the page just like the ones asked about.
    EXPECT_TRUE(markupChanged_) << c.markup;
    auto* element = static_cast<PVElement*>(Find(c.element));
    ASSERT_NE(element, nullptr) << c.markup;
    // For the dropped attributes there is no value to look up; the search of the written page
    // below covers them.
    if (c.attribute) {
      const PVWChar* value = nullptr;
      ASSERT_TRUE(element->GetAttr(PVQName(u"", c.attribute), document_->GetDocType(), &value)) << c.markup;
      EXPECT_EQ(std::u16string_view(value), c.value) << c.markup;
    }
    const std::string written = edtest::written(*document_);
    // Searched in upper case, because that is how names are written back. A corrected attribute
    // must appear under its right name alone.
    for (const char* gone : {"WDITH", "HALIGN", "DATAFLD", "FOO"}) {
      EXPECT_EQ(written.find(gone), std::string::npos) << written;
    }
  }
  // The last callback refers to variables of a finished round, so it is removed.
  pvSetTagProblemAsker(nullptr);
}

}  // namespace
