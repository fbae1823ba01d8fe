// Well-formedness verdicts compared with xmllint on XML files of this system
// (and broken variants of them), and with the W3C XML Conformance Test Suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/core/pvfailure.h"
#include "base/streams/pvfilestream.h"
#include "base/memory/pvheap.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvvalidationerrors.h"
#include "parser/builders/pvdoctypebuilder.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"
#include "parser/dtd/pventities.h"
#include "parser/instance/pveventlog.h"
#include "parser/instance/pvparsercallbacks.h"

namespace fs = std::filesystem;

namespace {

// ---- Our verdict ----------------------------------------------------------------------------

// External entities that cannot be found read as empty, as a parser that does
// not load external DTDs would have it; found ones are read.
PVWChar* resolveOrPlaceholder(PVEntityDef* entity, bool* found) {
  // A name that is found is passed on untouched. The placeholder is used only when the default
  // resolver returns null, and this road leaves *found as the resolver left it.
  if (PVWChar* name = resolveExternalEntity(entity, found)) return name;
  static const PVWChar kMissing[] = u"\x01missing";
  // A fresh pvMalloc block for each call, since the static array is const and the result is a
  // writable pointer. sizeof counts bytes and includes the terminating zero, so the copy is a
  // complete string.
  auto* block = static_cast<PVWChar*>(pvMalloc(sizeof kMissing));
  std::memcpy(block, kMissing, sizeof kMissing);
  return block;
}

// Stands in for the default reader and works with resolveOrPlaceholder: a name that cannot be
// read, the placeholder among them, still gives the parser something to read, so a missing
// external entity does not by itself decide the verdict.
PVInt32 readOrEmpty(PVInt32 kind, PVUInt8** buffer, const PVWChar* identifier, bool flag) {
  PVInt32 length = readExternalFileDefault(kind, buffer, identifier, flag);
  // Both conditions are needed: a negative length is a failed read, and a null buffer gives
  // nothing to hand on. A file of length 0 with a buffer passes as it is.
  if (length >= 0 && *buffer) return length;
  *buffer = static_cast<PVUInt8*>(pvMalloc(1));
  (*buffer)[0] = ' ';
  // The length must match the one-byte block above. "Empty" is here a single space, not zero
  // bytes.
  return 1;
}

// A file that cannot be opened gives an empty string and no error, so callers see it as a text
// without tags or content.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// True when the parser accepts the bytes as well-formed, on the validating
// road or on the road that only builds.
bool weAccept(const std::string& bytes, const fs::path& path, std::string* why = nullptr, bool validating = true) {
  // A new log for each call, so neither messages nor a fatal code of an earlier verdict can leak
  // into this one.
  PVEventLog log;
  log.SetCustomiser([] {
    gParserCallbacks.entity.resolveExternalEntity = resolveOrPlaceholder;
    gParserCallbacks.import.readExternalFile = readOrEmpty;
  });
  // Kept in a named variable because Parse gets only a pointer into it, which must stay valid for
  // the whole call.
  std::u16string documentPath = path.u16string();
  // Errors the parse goes on after are validity errors; those of
  // well-formedness end it (105 only says that errors were reported).
  bool ok = log.Parse(bytes, documentPath.c_str(), validating, false) || log.FatalCode() == 105;
  // The last message is taken as the reason, since the error that ends a parse comes after those
  // it went on from. When there is no message, *why keeps what the caller put there.
  if (!ok && why && !log.Messages().empty()) *why = log.Messages().back();
  return ok;
}

// ---- Expected differences -----------------------------------------------------------------

// Lines "key<TAB>reason"; '#' starts a comment. Every entry needs a reason.
std::map<std::string, std::string> readExpected(const fs::path& file) {
  // A file that is missing gives an empty map, so every difference then counts as unexpected. The
  // callers only ask whether a key is present; the reason is there for people reading the list.
  std::map<std::string, std::string> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::size_t tab = line.find('\t');
    // A line without a tab fails the running test, but reading goes on so that all such lines are
    // reported in one run.
    EXPECT_NE(tab, std::string::npos) << "no reason given: " << line;
    if (tab == std::string::npos) continue;
    // The first tab splits the line, so a reason may hold further tabs. If a key occurs twice, the
    // later reason replaces the earlier.
    out[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return out;
}

const fs::path kTestsDir = QN_PARSER_TESTS_DIR;

// ---- xmllint ----------------------------------------------------------------------------------

bool haveXmllint() { return std::system("xmllint --version >/dev/null 2>&1") == 0; }

// The verdict is the exit status: 0 means xmllint could parse the file. Without --valid it checks
// well-formedness only, --nonet keeps it from fetching anything, and the quotes keep a path with
// spaces in one argument.
bool xmllintAccepts(const fs::path& path) {
  std::string command = "xmllint --noout --nonet '" + path.string() + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Gathers at most limit files from the folders that exist here. The calls that take an error_code
// report trouble there instead of throwing, so an absent or unreadable folder gives fewer files,
// not a failed test.
std::vector<fs::path> systemXmlFiles(std::size_t limit) {
  const char* roots[] = {"/etc/fonts", "/usr/share/mime", "/usr/share/glib-2.0/schemas", "/usr/share/xml",
                         "/usr/share/dbus-1"};
  std::vector<fs::path> files;
  for (const char* root : roots) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    std::vector<fs::path> found;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      const fs::path& p = it->path();
      std::string ext = p.extension().string();
      if (it->is_regular_file(ec) && (ext == ".xml" || ext == ".conf") && it->file_size(ec) < 200000)
        found.push_back(p);
    }
    // Directory order is unspecified; sorting makes the same system give the same selection on
    // each run.
    std::sort(found.begin(), found.end());
    // An even share of each root, taken evenly across it.
    std::size_t share = limit / std::size(roots);
    // With limit 200 and five roots the share is 40: 400 files found give step 10 and 40 files
    // taken, while 30 found give 0, raised to 1, and all are taken. The inner max avoids dividing
    // by zero for a limit below 5, the outer one a step of 0 that would never end the loop.
    std::size_t step = std::max<std::size_t>(1, found.size() / std::max<std::size_t>(1, share));
    for (std::size_t i = 0; i < found.size() && files.size() < limit; i += step) files.push_back(found[i]);
  }
  return files;
}

// Broken variants of a well-formed text, each named by its kind.
std::vector<std::pair<std::string, std::string>> brokenVariants(const std::string& text) {
  // Variants are made by plain text search, without parsing. A text lacking the place a variant
  // needs simply gets fewer of them, so callers must not count on four.
  std::vector<std::pair<std::string, std::string>> out;
  // The search starts at the first "?>" if there is one, so an XML declaration is not taken for
  // the first tag.
  std::size_t root = text.find('<', text.rfind("?>") == std::string::npos ? 0 : text.find("?>"));
  std::size_t last = text.rfind("</");
  // "<a>x</a>" becomes "<a>x</", cut in the middle of the last end tag.
  if (last != std::string::npos && last > 0) out.push_back({"truncated", text.substr(0, last + 2)});
  if (last != std::string::npos) {
    std::size_t end = text.find('>', last);
    // "<a>x</a>" becomes "<a>x": the last end tag goes and whatever follows it stays.
    if (end != std::string::npos) out.push_back({"tag-removed", text.substr(0, last) + text.substr(end + 1)});
  }
  if (root != std::string::npos) {
    std::string bad = text;
    // Finds the end of the second tag, so that the character lands behind it: in "<a><b>x</b></a>"
    // the first ">" is at 2, the next "<" at 3 and its ">" at 5, and the insertion is at 6, before
    // "x". XML 1.0 does not allow U+0001 anywhere, not even as a reference.
    std::size_t gt = bad.find('>', bad.find("<", bad.find('>', root) + 1));
    if (gt != std::string::npos) {
      bad.insert(gt + 1, "\x01");
      out.push_back({"bad-char", bad});
    }
  }
  if (last != std::string::npos) {
    // The comment opens before the last end tag and swallows it: "<a>x</a>" becomes "<a>x<!--
    // never closed </a>".
    std::string open = text.substr(0, last) + "<!-- never closed " + text.substr(last);
    out.push_back({"unclosed-comment", open});
  }
  return out;
}

TEST(ToolAgreement, WellFormednessAgreesWithXmllint) {
  if (!haveXmllint()) GTEST_SKIP() << "xmllint not installed: comparison skipped";
  auto expected = readExpected(kTestsDir / "xmllint-expected-differences.txt");
  // The process id keeps test runs going on at the same time out of each other's folders.
  fs::path scratch = fs::temp_directory_path() / ("qn-xmllint-" + std::to_string(::getpid()));
  fs::create_directories(scratch);
  std::vector<fs::path> files = systemXmlFiles(200);
  if (files.empty()) GTEST_SKIP() << "no XML files found on this system";
  int compared = 0, agreed = 0;
  std::vector<std::string> disagreements;
  // Takes one verdict from each tool on the same content: ours from the bytes in memory, xmllint's
  // from the file at path, so the two must match when this is called. The key is what the list of
  // expected differences is searched for.
  auto compare = [&](const std::string& key, const fs::path& path, const std::string& bytes) {
    std::string why;
    bool ours = weAccept(bytes, path, &why), theirs = xmllintAccepts(path);
    ++compared;
    if (ours == theirs) {
      ++agreed;
      return;
    }
    // An expected difference stays in compared but not in agreed, so the printed figure shows it
    // although the test does not fail for it.
    if (expected.count(key)) return;
    disagreements.push_back(key + (ours ? ": accepted, xmllint refuses" : ": refused (" + why + "), xmllint accepts"));
  };
  int index = 0;
  for (const fs::path& file : files) {
    std::string bytes = readFile(file);
    compare(file.string(), file, bytes);
    // Only files that xmllint accepts are broken further. In a file already refused, one more
    // fault would tell nothing about how the tools see that fault.
    if (!xmllintAccepts(file)) continue;
    for (const auto& [kind, variant] : brokenVariants(bytes)) {
      // Kept beside nothing else, so relative DTDs stay missing for both tools.
      fs::path broken = scratch / (std::to_string(index++) + "-" + kind + file.extension().string());
      // The stream is a temporary, so it is flushed and closed at the end of this statement,
      // before xmllint opens the file in the next one.
      std::ofstream(broken, std::ios::binary) << variant;
      compare(file.string() + "#" + kind, broken, variant);
    }
  }
  fs::remove_all(scratch);
  std::printf("xmllint agreement: %d of %d verdicts (%zu files and their broken variants)\n", agreed, compared,
              files.size());
  std::string list;
  for (const std::string& d : disagreements) list += d + "\n";
  EXPECT_TRUE(disagreements.empty()) << disagreements.size() << " unexpected disagreements:\n" << list;
}

// ---- W3C XML Conformance Test Suite -------------------------------------------------------

struct ConformanceCase {
  // Attribute values of a TEST element as written. An attribute that is not given is an empty
  // string, which isXml10 and editionGroup read as "no restriction".
  std::string id, type, edition, entities, version, recommendation, ns;
  fs::path file;
};

// Reads one quoted attribute value from the text of a tag. An absent attribute and one whose quote
// is never closed both give "".
std::string attributeOf(const std::string& tag, const std::string& name) {
  for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    // The name must follow white space, and an "=" must come after it, so "ID" is not found inside
    // a longer name. In <TEST ID='a' URI="b.xml"> the search for URI stops at 13, behind the space
    // at 12, and returns b.xml.
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    // The value ends at the same kind of quote that opened it, so the other kind may occur inside.
    std::size_t end = tag.find(tag[i], i + 1);
    if (end == std::string::npos) return "";
    return tag.substr(i + 1, end - i - 1);
  }
  return "";
}

// The texts from each "<open" up to the next ">", in order.
std::vector<std::string> tagsOf(const std::string& text, const std::string& open) {
  std::vector<std::string> out;
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
    std::size_t end = text.find('>', at);
    // If no ">" follows this place, none follows a later one, so the search can end here.
    if (end == std::string::npos) break;
    out.push_back(text.substr(at, end - at + 1));
  }
  return out;
}

// The cases of xmlconf.xml: its external entities are the per-contributor
// files whose TEST elements name the case files relative to themselves.
std::vector<ConformanceCase> conformanceCases(const fs::path& suite) {
  std::vector<ConformanceCase> out;
  for (const std::string& declaration : tagsOf(readFile(suite), "<!ENTITY")) {
    // A failed find is carried along: searching from npos gives npos again, so the one check below
    // covers a declaration without SYSTEM, without an opening quote or without a closing one.
    std::size_t system = declaration.find("SYSTEM");
    std::size_t open = declaration.find('"', system);
    std::size_t close = open == std::string::npos ? open : declaration.find('"', open + 1);
    if (system == std::string::npos || close == std::string::npos) continue;
    fs::path list = suite.parent_path() / declaration.substr(open + 1, close - open - 1);
    // The space in "<TEST " keeps longer element names such as TESTCASES out. A list that cannot
    // be read is an empty text and adds no cases.
    for (const std::string& tag : tagsOf(readFile(list), "<TEST ")) {
      ConformanceCase c;
      c.id = attributeOf(tag, "ID");
      c.type = attributeOf(tag, "TYPE");
      c.edition = attributeOf(tag, "EDITION");
      c.entities = attributeOf(tag, "ENTITIES");
      c.version = attributeOf(tag, "VERSION");
      c.recommendation = attributeOf(tag, "RECOMMENDATION");
      c.ns = attributeOf(tag, "NAMESPACE");
      c.file = list.parent_path() / attributeOf(tag, "URI");
      out.push_back(c);
    }
  }
  return out;
}

// Cases of XML 1.0 (fifth edition unless the case names only older ones).
bool isXml10(const ConformanceCase& c) {
  // rfind with position 0 can match only at the start, so these are prefix tests. A case that
  // names neither version nor recommendation counts as XML 1.0.
  if (c.version == "1.1" || c.recommendation.rfind("XML1.1", 0) == 0 || c.recommendation.rfind("NS1.1", 0) == 0)
    return false;
  return true;
}

std::string editionGroup(const ConformanceCase& c) {
  // No edition means all editions. "1 2 3 4" gives "editions 1 2 3 4 only", while a list that
  // contains 5 gives "5th".
  if (c.edition.empty() || c.edition.find('5') != std::string::npos) return "5th";
  return "editions " + c.edition + " only";
}

// The ids a test lists in its message, comma-separated.
std::string joinIds(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : ", ") + id;
  return text;
}

TEST(XmlConformance, SuiteVerdicts) {
  const char* dir = std::getenv("QN_XMLCONF_DIR");
  if (!dir) GTEST_SKIP() << "QN_XMLCONF_DIR not set (the suite is fetched by the xmlconf CTest fixture)";
  fs::path suite = fs::path(dir) / "package" / "xmlconf" / "xmlconf.xml";
  if (!fs::exists(suite)) GTEST_SKIP() << "conformance suite not fetched: " << suite;
  // Cases listed in the first file fail on both roads; those of the second
  // only on the road without validation, which reads no external entity.
  auto expected = readExpected(kTestsDir / "xmlconf-expected-failures.txt");
  auto expectedWithout = readExpected(kTestsDir / "xmlconf-no-validate-expected-failures.txt");
  struct Tally {
    int cases = 0, agreed = 0;
  };
  struct Verdict {
    bool agrees;
    std::string why;
  };
  std::map<std::string, Tally> tallies;
  // The total over all types for the fifth edition; tallies keeps the same counts split by type
  // and edition group.
  Tally fifth;
  std::vector<std::string> unexpected, fixed;
  std::set<std::string> seen;
  const bool listAll = std::getenv("QN_XMLCONF_LIST") != nullptr;
  for (const ConformanceCase& c : conformanceCases(suite)) {
    // The id is entered last, after the other conditions have passed, so a skipped case does not
    // block a later one with the same id. Cases of type "error" are left out because the suite
    // lets a parser either report them or not.
    if (!isXml10(c) || c.type == "error" || !seen.insert(c.id).second) continue;
    // Both roads check well-formedness: the verdict is the same on each.
    const std::string bytes = readFile(c.file);
    auto verdictOn = [&](bool validating) {
      std::string why;
      const bool accepted = weAccept(bytes, c.file, &why, validating);
      const std::string road = validating ? "" : " (without validation)";
      // Agreement means that exactly one of the two holds: the case is not-wf, or we accepted it.
      // A refused not-wf case and an accepted valid one agree. An invalid case must be accepted
      // too, since it is well-formed and only breaks validity.
      return Verdict{(c.type == "not-wf") != accepted, (accepted ? "accepted" : why) + road};
    };
    const Verdict withDtd = verdictOn(true), without = verdictOn(false);
    const bool agrees = withDtd.agrees && without.agrees;
    std::string group = editionGroup(c);
    Tally& t = tallies[c.type + ", " + group];
    ++t.cases;
    t.agreed += agrees;
    if (group == "5th") {
      ++fifth.cases;
      fifth.agreed += agrees;
    }
    const bool listed = expected.count(c.id) != 0;
    const bool listedWithout = expectedWithout.count(c.id) != 0;
    // The road to report: the validating one if it failed, otherwise the other. When both agree
    // the value is not used.
    const Verdict& failed = withDtd.agrees ? without : withDtd;
    if (listAll && !agrees) std::printf("%s\t%s %s\n", c.id.c_str(), c.type.c_str(), failed.why.c_str());
    // The first list excuses a failure on either road. The second excuses one only while the
    // validating road agrees, so a case listed there still counts as new when validation goes
    // wrong.
    const bool excused = listed || (withDtd.agrees && listedWithout);
    if (!agrees && !excused) unexpected.push_back(c.id + " (" + c.type + "): " + failed.why);
    // An entry of the first list is outdated once both roads agree, one of the second as soon as
    // the road without validation does. Either fails the test below, which keeps the lists from
    // hiding a later relapse.
    if ((agrees && listed) || (without.agrees && listedWithout)) fixed.push_back(c.id);
  }
  for (const auto& [name, t] : tallies)
    std::printf("xmlconf %-32s %5d of %5d agree (%.1f %%)\n", name.c_str(), t.agreed, t.cases,
                t.cases ? 100.0 * t.agreed / t.cases : 0.0);
  std::printf("xmlconf XML 1.0 fifth edition: %d of %d agree (%.1f %%)\n", fifth.agreed, fifth.cases,
              fifth.cases ? 100.0 * fifth.agreed / fifth.cases : 0.0);
  std::string list;
  for (const std::string& u : unexpected) list += u + "\n";
  EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " new disagreements:\n" << list;
  EXPECT_TRUE(fixed.empty()) << "listed as known failures but agree now (drop them from the list): "
                             << joinIds(fixed);
}

// The validating verdict, on the road documents open by (the document type
// chosen at parse time): whether an error (severity 2 or fatal) was reported
// and, when one was, the first.
bool weFindValidityErrors(const fs::path& path, std::string* why) {
  // Unlike weAccept, this reads the file itself and builds a document, then takes its answer from
  // the messages stored in that document.
  const std::u16string documentPath = path.u16string();
  PVDocument document;
  PVDocTypeBuilder builder(true);
  bool parsed = false;
  try {
    PVFileStream stream(documentPath.c_str(), PVStream::kReadBinary);
    parsed = builder.ParseStream(&document, stream, documentPath.c_str());
  } catch (Failure* failure) {
    // The failure is released here and parsed stays false, so the messages collected before it are
    // still looked through below.
    pvDiscardFailure(failure);
  }
  if (const PVValidationErrors* messages = document.GetValidationErrors())
    for (PVInt32 i = 0; i < messages->Count(); ++i)
      if (messages->Item(i)->IsError()) {
        *why = std::to_string(messages->Item(i)->code) + " " + pvToUtf8(messages->Item(i)->message);
        return true;
      }
  // Reached when no stored message is an error. A parse that failed without leaving one still
  // counts as an error, while *why is left alone when the answer is false.
  if (!parsed) *why = "the parse failed";
  return !parsed;
}

// Valid cases must validate without errors, invalid cases must report one.
TEST(XmlConformance, ValidityVerdicts) {
  const char* dir = std::getenv("QN_XMLCONF_DIR");
  if (!dir) GTEST_SKIP() << "QN_XMLCONF_DIR not set (the suite is fetched by the xmlconf CTest fixture)";
  fs::path suite = fs::path(dir) / "package" / "xmlconf" / "xmlconf.xml";
  if (!fs::exists(suite)) GTEST_SKIP() << "conformance suite not fetched: " << suite;
  auto expected = readExpected(kTestsDir / "xmlconf-validity-expected-failures.txt");
  // Errors in a DTD are reported when it is compiled: rules left by an
  // earlier run would hide them.
  for (const auto& entry : fs::recursive_directory_iterator(suite.parent_path()))
    if (entry.path().extension() == ".rlx" || entry.path().extension() == ".rls") fs::remove(entry.path());
  std::map<std::string, std::pair<int, int>> tallies;
  std::vector<std::string> unexpected, fixed;
  std::set<std::string> seen;
  const bool listAll = std::getenv("QN_XMLCONF_LIST") != nullptr;
  for (const ConformanceCase& c : conformanceCases(suite)) {
    // Cases of type not-wf and error are left to SuiteVerdicts, as they say nothing about
    // validity.
    if (!isXml10(c) || (c.type != "valid" && c.type != "invalid") || !seen.insert(c.id).second) continue;
    if (editionGroup(c) != "5th") continue;
    std::string why;
    const bool errors = weFindValidityErrors(c.file, &why);
    // A valid case agrees when nothing was reported, an invalid one when anything was; which error
    // it was is not compared.
    const bool agrees = c.type == "valid" ? !errors : errors;
    // The names bind to the pair inside the map, so the increments below change the tally itself:
    // first is agreed, second is cases.
    auto& [agreed, cases] = tallies[c.type];
    ++cases;
    agreed += agrees;
    const bool listed = expected.count(c.id) != 0;
    if (listAll && !agrees) std::printf("%s\t%s %s\n", c.id.c_str(), c.type.c_str(), errors ? why.c_str() : "no error reported");
    if (!agrees && !listed) unexpected.push_back(c.id + " (" + c.type + "): " + (errors ? why : "no error reported"));
    // A listed case that agrees now fails the test as well, so the list can only hold cases that
    // still differ.
    if (agrees && listed) fixed.push_back(c.id);
  }
  for (const auto& [type, t] : tallies)
    std::printf("xmlconf validating, %-8s %5d of %5d agree (%.1f %%)\n", type.c_str(), t.first, t.second,
                t.second ? 100.0 * t.first / t.second : 0.0);
  std::string list;
  for (const std::string& u : unexpected) list += u + "\n";
  EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " new disagreements:\n" << list;
  EXPECT_TRUE(fixed.empty()) << "listed as known failures but agree now (drop them from the list): "
                             << joinIds(fixed);
}

}  // namespace
