// The public identifiers of Debian's DocBook, XHTML and HTML packages resolve
// through /etc/sgml/catalog to the files that xmlcatalog finds.
#include "parser/catalogs/pvcatalog.h"
#include "parser/catalogs/pventityresolver.h"
#include "parser/catalogs/pvresolversettings.h"
#include "parser/tests/catalogtestsupport.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr const char* kSgmlCatalog = "/etc/sgml/catalog";
constexpr const char* kXmlCatalog = "/etc/xml/catalog";
// The XHTML DTDs' package has an SGML catalog of its own, not listed in /etc/sgml/catalog.
constexpr const char* kXhtmlCatalog = "/usr/share/xml/w3c-sgml-lib/schema/dtd/xml.soc";

// xmlcatalog's answer as a local path; none when it has no entry.
std::optional<std::string> xmlcatalogAnswer(const std::string& publicId) {
  // The identifier goes to the shell in single quotes because it contains spaces; it must not
  // contain a single quote itself.
  const std::string command = std::string("xmlcatalog ") + kXmlCatalog + " '" + publicId + "' 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  char line[4096] = "";
  const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
  // The pipe is closed before the result is judged, so that no early return leaks it, and because
  // the exit status comes from pclose.
  const int status = pclose(pipe);
  if (!read || status != 0) return std::nullopt;
  std::string answer(line);
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
  if (answer.rfind("file://", 0) == 0) answer.erase(0, 7);
  if (answer.empty() || answer.rfind("No entry", 0) == 0) return std::nullopt;
  return answer;
}

// Resolves by public identifier alone and returns the file as UTF-8, or nothing. The check on how
// must be an EXPECT: an ASSERT returns without a value, which does not compile in a function with
// a result.
std::optional<std::string> ours(PVCatalog& catalog, const std::string& publicId) {
  PVResolveRecord record;
  record.publicId = pvFromUtf8(publicId);
  int how = kNotFound;
  auto file = takeText(resolveExternalIdentifier(&catalog, kResolveDocType, &record, true, &how));
  if (!file) return std::nullopt;
  EXPECT_EQ(how, kFoundInCatalog) << publicId;
  return pvToUtf8(*file);
}

TEST(ResolverDebian, PublicIdentifiersResolveAsXmlcatalogFindsThem) {
  if (!std::filesystem::exists(kSgmlCatalog) || !std::filesystem::exists(kXmlCatalog) ||
      std::system("command -v xmlcatalog >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs Debian's catalogs and xmlcatalog (packages docbook-xml w3c-sgml-lib docbook sgml-data "
                    "xml-core libxml2-utils)";
  // Resolver settings and remembered catalog files outlive a single test, so both are reset before
  // the catalog is loaded.
  pvForgetCatalogFilesForTesting();
  pvSetResolverSettings(PVResolverSettings{});
  std::vector<std::u16string> catalogs = {pvFromUtf8(kSgmlCatalog)};
  if (std::filesystem::exists(kXhtmlCatalog)) catalogs.push_back(pvFromUtf8(kXhtmlCatalog));
  PVCatalog catalog;
  ASSERT_EQ(catalog.LoadFiles(catalogs, true), 0);

  const char* const ids[] = {
      "-//OASIS//DTD DocBook XML V4.5//EN",     "-//W3C//DTD XHTML 1.0 Strict//EN",
      "-//W3C//DTD XHTML 1.0 Transitional//EN", "-//W3C//DTD XHTML 1.0 Frameset//EN",
      "-//W3C//DTD HTML 4.01//EN",
  };
  // Counts the identifiers that xmlcatalog knows. If it stays 0, nothing was compared with
  // xmlcatalog, and the test reports a skip rather than a pass.
  int compared = 0;
  for (const char* id : ids) {
    const auto expected = xmlcatalogAnswer(id);
    const auto answer = ours(catalog, id);
    if (!expected) {
      // Not an XML catalog entry (HTML 4.01 is SGML only): what we find must exist.
      if (answer) {
        EXPECT_TRUE(std::filesystem::is_regular_file(*answer)) << id;
      }
      continue;
    }
    ++compared;
    // This has to be an ASSERT, since the next line dereferences the answer.
    ASSERT_TRUE(answer) << id << " is unresolved; xmlcatalog finds " << *expected;
    // The two catalogs may name one file by different routes; weakly_canonical resolves symbolic
    // links and ".." so that the same file compares equal.
    EXPECT_EQ(std::filesystem::weakly_canonical(*answer), std::filesystem::weakly_canonical(*expected)) << id;
  }
  if (compared == 0) GTEST_SKIP() << "xmlcatalog knows none of the identifiers: are the DTD packages installed?";
  pvForgetCatalogFilesForTesting();
}

}  // namespace
