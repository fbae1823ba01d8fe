// The validation run over a document's own markup, the markup source that
// feeds it, and agreement of both validating roads with xmllint --valid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/streams/pvbytestream.h"
#include "base/core/pvfailure.h"
#include "base/streams/pvfilestream.h"
#include "base/streams/pvmemstream.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvmarkupsource.h"
#include "model/nodes/pvnode.h"
#include "model/document/pvspan.h"
#include "model/doctype/pvvalidationerrors.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/builders/pvdocbuilder.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "parser/catalogs/pvresolversettings.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

namespace fs = std::filesystem;

namespace {

// Builds small documents without checking them, then asks each document to validate itself and
// compares the verdict and the reported error codes with what the DTD allows. The first fixture
// keeps one document per test: Load fills it, Validate judges the tree as it stands at that
// moment, and Codes reads the messages left behind. Between the two groups of validation tests,
// the markup source is stepped by hand to show which text each range gives. The last fixture opens
// files from disk and compares the verdicts with those of xmllint, skipping when the tool or the
// DTDs are not installed.
const char kDtd[] =
    "<!ELEMENT doc (title, p*)>\n"
    "<!ATTLIST doc kind (a | b) #IMPLIED>\n"
    "<!ELEMENT title (#PCDATA)>\n"
    "<!ELEMENT p (#PCDATA | em)*>\n"
    "<!ATTLIST p id ID #IMPLIED ref IDREF #IMPLIED need CDATA #REQUIRED>\n"
    "<!ELEMENT em (#PCDATA)>\n";

// Load has to come before Top or Validate, since both work on the tree it builds. A test that
// needs several documents replaces doc itself and loads again.
class ValidationRunTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    pvInstallValidationRun();
  }
  // The global interface pointer refers to the fixture's own ui member, so it is cleared before
  // that member is destroyed.
  void TearDown() override { pvSetUserInterface(nullptr); }

  // Builds the tree without checking it (the builder's lenient road).
  void Load(const std::string& body) {
    // The DTD goes in as the internal subset, so these tests need no file or catalog. The tree may
    // break the DTD and Load still succeeds, which lets a test reach Validate with an invalid
    // body.
    std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [\n" + std::string(kDtd) + "]>\n" + body;
    PVByteStream stream;
    stream.WriteArray(text.data(), text.size());
    PVDocBuilder builder;
    // A failed assertion leaves only Load, not the test that called it.
    ASSERT_TRUE(builder.ParseStream(doc.get(), stream, u"test.xml")) << body;
    ASSERT_NE(doc->GetDocType(), nullptr);
  }
  static PVNode* Child(PVNode* node, int n) {
    // The count falls only on element children, because the test for an element comes first in the
    // condition. In a paragraph holding "a ", an em and " c", Child(p, 0) is the em. Null comes
    // back when there are too few elements.
    for (PVNode* c = node->GetFirstChild(); c; c = c->GetNext())
      if (c->IsElement() && n-- == 0) return c;
    return nullptr;
  }
  PVNode* Top() { return Child(doc->GetRoot(), 0); }
  // Messages that are not errors are passed over, and a document without a message list gives an
  // empty result.
  std::vector<PVInt32> Codes() {
    std::vector<PVInt32> codes;
    if (const PVValidationErrors* m = doc->GetValidationErrors())
      for (PVInt32 i = 0; i < m->Count(); ++i)
        if (m->Item(i)->IsError()) codes.push_back(m->Item(i)->code);
    return codes;
  }
  // A null span asks for the whole document; keep leaves the messages of earlier runs in place.
  bool Validate(bool keep = false, const PVSpan* span = nullptr) {
    return doc->Validate(u"test.xml", keep, span, nullptr, true);
  }

  PVHeadlessUserInterface ui{false};
  std::unique_ptr<PVDocument> doc = std::make_unique<PVDocument>();
};

TEST_F(ValidationRunTest, ValidAndInvalidTrees) {
  Load("<doc kind=\"a\"><title>t</title><p need=\"1\" id=\"x\">a <em>b</em></p><p need=\"2\" ref=\"x\"/></doc>");
  EXPECT_TRUE(Validate());
  EXPECT_TRUE(Codes().empty());
  // The tree changes after the read: the second paragraph goes before the title.
  PVNode* doc = Top();
  // From here doc is the local top element, hiding the fixture's document, which Validate still
  // uses. The span runs from the title's anchor to one past it, so it holds exactly the title.
  // With that gone the content starts with a p, which the model (title, p*) refuses.
  PVSpan title(doc, Child(doc, 0)->GetAnchor(), Child(doc, 0)->GetAnchor() + 1);
  title.DeleteContents();
  EXPECT_FALSE(Validate());
  EXPECT_FALSE(Codes().empty());
}

// Each body satisfies the content model and breaks a single attribute rule, so an error can only
// come from the attributes. The empty need values count as present and keep the #REQUIRED rule
// satisfied.
TEST_F(ValidationRunTest, AttributeChecksComeFromTheParser) {
  const char* cases[] = {
      "<doc><title>t</title><p>x</p></doc>",                                  // required attribute missing
      "<doc><title>t</title><p need=\"\" id=\"a\"/><p need=\"\" id=\"a\"/></doc>",  // duplicate ID
      "<doc kind=\"c\"><title>t</title></doc>",                               // value outside the group
      "<doc><title>t</title><p need=\"\" ref=\"nowhere\"/></doc>",             // IDREF without target
  };
  for (const char* body : cases) {
    SCOPED_TRACE(body);
    // A fresh document for each case keeps the errors of one body from counting for the next.
    doc = std::make_unique<PVDocument>();
    Load(body);
    EXPECT_FALSE(Validate());
    EXPECT_FALSE(Codes().empty());
  }
}

TEST_F(ValidationRunTest, WellFormedModeAndKeptMessages) {
  Load("<doc><title>t</title><p>x</p></doc>");
  EXPECT_FALSE(Validate());
  const std::size_t first = Codes().size();
  // With no error in the first run, the equal sizes compared below would prove nothing.
  ASSERT_GT(first, 0u);
  // Kept messages stay; the quiet second run adds none.
  EXPECT_FALSE(Validate(true));
  EXPECT_EQ(Codes().size(), first);
  // The tree is unchanged and still lacks the required attribute; only the mode makes the next
  // verdict true.
  doc->SetWellFormedMode(true);
  doc->ClearValidationErrors();
  EXPECT_TRUE(Validate());
  EXPECT_TRUE(Codes().empty());
}

TEST_F(ValidationRunTest, SpanIsReadInsideItsAncestors) {
  Load("<doc><title>t</title><p need=\"1\">a <em>b</em> c</p></doc>");
  PVNode* p = Child(Top(), 1);
  // The offsets cover all the content of p but not p itself. Text mixed with em is legal only
  // inside p, so a true verdict shows that the range was judged in its place.
  PVSpan content(p, 0, p->GetLength());
  EXPECT_TRUE(Validate(false, &content)) << (Codes().empty() ? 0 : Codes()[0]);
}

// ---- Markup source ----

std::vector<std::u16string> Pieces(PVMarkupSource& source) {
  std::vector<std::u16string> pieces;
  PVMemStream stream;
  // The guard ends the loop after 100 steps should the source never report that it is done. The
  // stream is reset before each step so that a piece holds only that step's text, and steps
  // without text add no piece.
  for (int guard = 0; !source.IsDone() && guard < 100; ++guard) {
    stream.Reset();
    source.Step(stream);
    if (source.GetLength()) pieces.emplace_back(source.GetText(), source.GetLength());
  }
  return pieces;
}

TEST_F(ValidationRunTest, MarkupSourceGivesOnePiecePerStep) {
  Load("<doc><title>t</title><p need=\"1\">abc<em>b</em></p></doc>");
  PVMarkupSource whole(*doc);
  std::vector<std::u16string> pieces = Pieces(whole);
  ASSERT_GE(pieces.size(), 3u);
  EXPECT_NE(pieces[0].find(u"<!DOCTYPE"), std::u16string::npos);
  // The document type declaration has a space before the name doc, so this search can only match
  // the start tag.
  EXPECT_EQ(pieces[0].find(u"<doc"), std::u16string::npos);  // the prolog alone
  std::u16string all;
  for (const auto& piece : pieces) all += piece;
  EXPECT_NE(all.find(u"<p need=\"1\">abc<em>b</em></p></doc>"), std::u16string::npos) << pvToUtf8(all);

  // A range ending inside a text run: the run is cut there.
  PVNode* p = Child(Top(), 1);
  // Offsets inside p count characters: 0 to 2 takes "ab" out of "abc" and leaves the c and the em
  // outside.
  PVSpan cut(p, 0, 2);
  PVMarkupSource range(*doc, cut);
  std::u16string text;
  for (const auto& piece : Pieces(range)) text += piece;
  EXPECT_EQ(text.substr(text.size() - 2), u"ab");
  EXPECT_EQ(text.find(u"<em"), std::u16string::npos);

  // A range ending just after the last child: done after its end markup.
  PVSpan tail(p, 0, p->GetLength());
  PVMarkupSource upToEnd(*doc, tail);
  text.clear();
  for (const auto& piece : Pieces(upToEnd)) text += piece;
  EXPECT_TRUE(upToEnd.IsDone());
  // The em element with its one letter is ten characters long, so the text must end with its end
  // tag and not with that of p.
  EXPECT_EQ(text.substr(text.size() - 10), u"<em>b</em>");
}

// ---- Agreement with xmllint ----

const fs::path kValidDir = fs::path(QN_PARSER_TESTS_DIR) / "../../testdata/valid";

// The shell gives a non-zero status when it cannot find the command, so a missing tool reads as
// false.
bool haveXmllint() { return std::system("xmllint --version >/dev/null 2>&1") == 0; }

// Any status but zero counts as not valid, whatever the cause. The quotes keep a path with spaces
// in one argument, and --nonet keeps the DTD lookup local.
bool xmllintValid(const fs::path& file) {
  const std::string command = "xmllint --valid --noout --nonet '" + file.string() + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// The cache folder, the catalogs and the validation run are set up once for the suite; the user
// interface is set and cleared around each test.
class ValidAgreement : public testing::Test {
protected:
  static void SetUpTestSuite() {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's cache.
    cache_ = fs::temp_directory_path() / ("qn-valid-cache-" + std::to_string(::getpid()));
    fs::create_directories(cache_);
    // This is set before any document is opened, so that the rules compiled from the DTDs land in
    // the private folder.
    setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
    std::vector<std::u16string> catalogs{pvFromUtf8(fs::weakly_canonical(kValidDir / "catalog").string())};
    if (fs::exists("/etc/sgml/catalog")) catalogs.push_back(u"/etc/sgml/catalog");
    pvDefaultCatalog().LoadFiles(catalogs, pvResolverSettings().oasisOverride);
    pvInstallValidationRun();
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    // The overload with an error code does not throw when the folder cannot be removed.
    fs::remove_all(cache_, ignored);
  }
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override { pvSetUserInterface(nullptr); }

  // The by-path road of qntool parse --validate: true when no error was reported.
  static bool openValid(const fs::path& file, PVDocument& document) {
    const std::u16string path = pvFromUtf8(file.string());
    PVDocTypeBuilder builder(true);
    bool parsed = false;
    // A thrown failure leaves parsed false, so the file counts as invalid; the messages gathered
    // up to then can still be read below.
    try {
      PVFileStream stream(path.c_str(), PVStream::kReadBinary);
      parsed = builder.ParseStream(&document, stream, path.c_str());
    } catch (Failure*) {
      pvSetFailure(nullptr);
    }
    bool errors = false;
    if (const PVValidationErrors* m = document.GetValidationErrors())
      for (PVInt32 i = 0; i < m->Count(); ++i) errors = errors || m->Item(i)->IsError();
    // Both conditions are needed: a parse may end without success and leave no error message, and
    // a message may be there although the parse went through.
    return parsed && !errors;
  }

  // Used only to explain a failed expectation. It takes the first message of any kind, and gives
  // an empty string when there is none.
  static std::string FirstMessage(const PVDocument& document) {
    const PVValidationErrors* m = document.GetValidationErrors();
    return m && m->Count() ? pvToUtf8(m->Item(0)->message) : std::string();
  }

  static inline fs::path cache_;
  PVHeadlessUserInterface ui{false};
};

TEST_F(ValidAgreement, SameVerdictAsXmllint) {
  if (!haveXmllint()) GTEST_SKIP() << "xmllint is not installed";
  const struct {
    const char* prefix;
    const char* dtd;
  } families[] = {
      {"docbook", "/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd"},
      {"xhtml", "/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml1-20020801/xhtml1-strict.dtd"},
  };
  int compared = 0;
  for (const auto& family : families) {
    if (!fs::exists(family.dtd)) continue;
    // The empty variant is the valid file and the others each name a defect: "docbook" with
    // "-bad-enum" gives docbook-bad-enum.xml.
    for (const char* variant : {"", "-missing-child", "-undeclared", "-missing-attr", "-duplicate-id", "-bad-enum",
                                "-bad-idref"}) {
      const fs::path file = kValidDir / (std::string(family.prefix) + variant + ".xml");
      if (!fs::exists(file)) continue;
      SCOPED_TRACE(file.filename().string());
      const bool expected = xmllintValid(file);
      // The first character of the suffix is zero only for the empty variant, so xmllint must
      // accept that file and refuse all the others.
      EXPECT_EQ(expected, *variant == 0);  // the fixtures are what their names say
      PVDocument document;
      // Each file compiles its DTD afresh (see the report on re-read rules).
      fs::remove_all(cache_ / "quenta");
      EXPECT_EQ(openValid(file, document), expected) << FirstMessage(document);
      // The tree, once read, is checked again by the validation run. An
      // undeclared element does not survive into the tree, so its variant
      // only counts for the road above.
      ASSERT_NE(document.GetRules(), nullptr);
      // Leaving here also skips the counter, so compared counts only files that were checked on
      // both roads.
      if (std::string(variant) == "-undeclared") continue;
      const std::u16string path = pvFromUtf8(file.string());
      EXPECT_EQ(document.Validate(path.c_str(), false, nullptr, nullptr, true), expected) << FirstMessage(document);
      ++compared;
    }
  }
  // Without this a machine with no DTD installed would report a pass although nothing was
  // compared.
  if (compared == 0) GTEST_SKIP() << "neither DocBook XML 4.5 nor XHTML 1.0 is installed";
}

}  // namespace
