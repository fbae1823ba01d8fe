// A document read into the tree and written back: the canonical form of the
// written file equals that of the input (xmllint --c14n), the line ends are
// kept, writing the written file again gives the same bytes, and every output
// code gives its byte-order mark and a file that reads back the same.
#include "base/streams/pvfilestream.h"
#include "base/encoding/pvtextencoder.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "parser/builders/pvwellformedbuilder.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The canonical form of a file, or nothing when xmllint cannot give one.
std::optional<std::string> canonical(const fs::path& file, const fs::path& out) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string path = file.string();
  char tool[] = "xmllint", c14n[] = "--c14n", nonet[] = "--nonet";
  char* argv[] = {tool, c14n, nonet, path.data(), nullptr};
  pid_t pid;
  const int spawned = posix_spawnp(&pid, tool, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status))
    return std::nullopt;
  return readBytes(out);
}

bool haveXmllint() { return std::system("xmllint --version >/dev/null 2>&1") == 0; }

class RoundTrip : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/qn_roundtrip.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::unique_ptr<PVDocument> Read(const fs::path& file) {
    auto doc = std::make_unique<PVDocument>();
    const std::u16string path = pvFromUtf8(file.string());
    PVFileStream stream(path.c_str(), PVStream::kReadBinary);
    PVWellFormedDocBuilder builder;
    EXPECT_TRUE(builder.ParseStream(doc.get(), stream, path.c_str())) << file;
    return doc;
  }
  fs::path Write(PVDocument& doc, const std::string& name) {
    const fs::path out = dir_ / name;
    int error = 0;
    EXPECT_TRUE(pvWriteDocumentFile(doc, out.string(), &error)) << error;
    return out;
  }
  void ExpectSameCanonicalForm(const fs::path& a, const fs::path& b) {
    if (!haveXmllint()) GTEST_SKIP() << "xmllint is not installed";
    const auto ca = canonical(a, dir_ / "a.c14n");
    const auto cb = canonical(b, dir_ / "b.c14n");
    ASSERT_TRUE(ca.has_value()) << a;
    ASSERT_TRUE(cb.has_value()) << b << "\n" << readBytes(b);
    EXPECT_EQ(*ca, *cb) << readBytes(b);
  }

  fs::path dir_;
};

struct Sample {
  const char* name;
  std::string bytes;
};

const Sample kSamples[] = {
    {"lf.xml", "<?xml version=\"1.0\"?>\n<doc a=\"1 &amp; 2\" b='say \"hi\"'>\n  <p>x &lt; y &#x1F600; \xF0\x9F\x98\x80</p>\n"
               "  <!-- a <comment> --><?pi data?><![CDATA[<raw> & ]]>\n  <e/><e></e>\n</doc>\n"},
    {"crlf.xml", "<?xml version=\"1.0\"?>\r\n<doc>\r\n  <p>one\r\ntwo</p>\r\n</doc>\r\n"},
    {"cr.xml", "<?xml version=\"1.0\"?>\r<doc>\r  <p>one\rtwo</p>\r</doc>\r"},
    {"ns.xml", "<r xmlns=\"urn:x\" xmlns:p=\"urn:p\"><p:a p:at=\"v\">t</p:a><b xml:lang=\"en\"/></r>"},
    {"utf16.xml", std::string("\xFF\xFE<\0d\0>\0\xE9\0<\0/\0d\0>\0", 18)},
};

TEST_F(RoundTrip, CanonicalFormLineEndsAndStableBytes) {
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.name);
    const fs::path input = dir_ / sample.name;
    writeBytes(input, sample.bytes);
    auto doc = Read(input);
    const fs::path first = Write(*doc, std::string("1-") + sample.name);
    ExpectSameCanonicalForm(input, first);
    auto again = Read(first);
    const fs::path second = Write(*again, std::string("2-") + sample.name);
    const std::string out = readBytes(first);
    EXPECT_EQ(out, readBytes(second));
    const bool crlf = sample.bytes.find("\r\n") != std::string::npos;
    const bool cr = !crlf && sample.bytes.find('\r') != std::string::npos;
    if (crlf) {
      EXPECT_EQ(out.find("\n"), out.find("\r\n") + 1) << out;
    }
    if (cr) {
      EXPECT_EQ(out.find('\n'), std::string::npos) << out;
    }
  }
}

// A document type declaration whose internal subset declares the entities
// the document uses is written back as it was read: one space between the
// name and the subset when no identifier stands between them.
TEST_F(RoundTrip, InternalSubsetWithoutIdentifierKeepsItsBytes) {
  const std::string bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ENTITY e \"x\">\n<!ENTITY f \"y\">\n]>\n"
                            "<r>&e;&f;</r>\n";
  const fs::path input = dir_ / "subset.xml";
  writeBytes(input, bytes);
  auto doc = Read(input);
  EXPECT_EQ(readBytes(Write(*doc, "subset-out.xml")), bytes);
}

TEST_F(RoundTrip, SampleArticleInEveryOutputCode) {
  const fs::path article = fs::path(QN_TESTDATA) / "sample" / "article.xml";
  struct Case {
    PVInt32 code;
    std::string mark;
  } cases[] = {
      {PVTextEncoder::kUsAscii, "<?"}, {PVTextEncoder::kIso8859_1, "<?"},
      {PVTextEncoder::kEightBit, "<?"}, {PVTextEncoder::kUtf8, "<?"},
      {PVTextEncoder::kUtf16LE, "\xFF\xFE<"}, {PVTextEncoder::kUtf16BE, std::string("\xFE\xFF\0<", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto doc = Read(article);
    pvSetOutputEncoding(*doc, c.code);
    const fs::path out = Write(*doc, "article-" + std::to_string(c.code) + ".xml");
    const std::string bytes = readBytes(out);
    EXPECT_EQ(bytes.substr(0, c.mark.size()), c.mark);
    if (c.code <= PVTextEncoder::kEightBit) {
      // What the encoding cannot carry is written as references; the emoji
      // is one reference, never two for its surrogates.
      EXPECT_NE(bytes.find("&#x1F600;"), std::string::npos);
      EXPECT_EQ(bytes.find("&#xD83D;"), std::string::npos);
    }
    ExpectSameCanonicalForm(article, out);
  }
}

TEST_F(RoundTrip, FailedWriteLeavesTheTargetAlone) {
  const fs::path input = dir_ / "in.xml";
  writeBytes(input, "<doc>x</doc>");
  auto doc = Read(input);
  const fs::path target = dir_ / "missing-folder" / "out.xml";
  int error = 0;
  EXPECT_FALSE(pvWriteDocumentFile(*doc, target.string(), &error));
  EXPECT_NE(error, 0);
  EXPECT_FALSE(fs::exists(target));
  // An existing target keeps its bytes until the new ones are complete.
  const fs::path existing = dir_ / "existing.xml";
  writeBytes(existing, "old");
  EXPECT_TRUE(pvWriteDocumentFile(*doc, existing.string(), &error));
  EXPECT_NE(readBytes(existing).find("<doc>x</doc>"), std::string::npos);
}

}  // namespace

// The document type declaration keeps its PUBLIC and SYSTEM identifiers as
// written, in XML and SGML, whether the DTD they name is read or cannot be
// found.
TEST_F(RoundTrip, DoctypeIdentifiersSurviveWithOrWithoutTheirDtd) {
  struct Case {
    const char* name;
    const char* dtd;  // written beside the document as "r.dtd"; null: none
    std::string bytes;
  };
  const char* const xmlDtd = "<!ELEMENT r (#PCDATA)>\n";
  const char* const sgmlDtd = "<!ELEMENT r - - (#PCDATA)>\n";
  const std::string xmlDecl = "<?xml version=\"1.0\"?>\n";
  const std::string sgmlSubset = " [\n<!ELEMENT r - - (#PCDATA)>\n]>\n<r>x</r>\n";
  const Case cases[] = {
      {"xml-system-found.xml", xmlDtd, xmlDecl + "<!DOCTYPE r SYSTEM \"r.dtd\">\n<r>x</r>\n"},
      {"xml-public-found.xml", xmlDtd, xmlDecl + "<!DOCTYPE r PUBLIC \"-//Q//DTD R//EN\" \"r.dtd\">\n<r>x</r>\n"},
      {"xml-system-missing.xml", nullptr,
       xmlDecl + "<!DOCTYPE r SYSTEM \"missing.dtd\" [\n<!ENTITY f \"y\">\n]>\n<r>&f;</r>\n"},
      {"xml-public-missing.xml", nullptr,
       xmlDecl + "<!DOCTYPE r PUBLIC \"-//Q//DTD R//EN\" \"missing.dtd\">\n<r>x</r>\n"},
      {"sgml-system-found.sgm", sgmlDtd, "<!DOCTYPE r SYSTEM \"r.dtd\">\n<r>x</r>\n"},
      {"sgml-public-found.sgm", sgmlDtd, "<!DOCTYPE r PUBLIC \"-//Q//DTD R//EN\" \"r.dtd\">\n<r>x</r>\n"},
      {"sgml-system-missing.sgm", nullptr, "<!DOCTYPE r SYSTEM \"missing.dtd\"" + sgmlSubset},
      {"sgml-public-missing.sgm", nullptr, "<!DOCTYPE r PUBLIC \"-//Q//DTD R//EN\"" + sgmlSubset},
      // The line break and indentation between the two identifiers stay.
      {"xml-public-two-lines.xml", xmlDtd,
       xmlDecl + "<!DOCTYPE r PUBLIC \"-//Q//DTD R//EN\"\n               \"r.dtd\">\n<r>x</r>\n"},
      {"xml-public-two-lines-missing.xml", nullptr,
       xmlDecl + "<!DOCTYPE r PUBLIC \"-//Q//DTD R//EN\"\n\t\"missing.dtd\">\n<r>x</r>\n"},
      {"xml-public-two-lines-crlf.xml", xmlDtd,
       "<?xml version=\"1.0\"?>\r\n<!DOCTYPE r PUBLIC \"-//Q//DTD R//EN\"\r\n  \"r.dtd\">\r\n<r>x</r>\r\n"},
      {"sgml-public-two-lines.sgm", sgmlDtd, "<!DOCTYPE r PUBLIC \"-//Q//DTD R//EN\"\n  \"r.dtd\">\n<r>x</r>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.dtd) writeBytes(dir_ / "r.dtd", c.dtd);
    else fs::remove(dir_ / "r.dtd");
    const fs::path input = dir_ / c.name;
    writeBytes(input, c.bytes);
    auto doc = Read(input);
    EXPECT_EQ(readBytes(Write(*doc, std::string("out-") + c.name)), c.bytes);
  }
}
