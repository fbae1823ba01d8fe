/*
 * Gathers catalog names from the command line in Take, then loads them in Apply, so Take must have
 * seen every option first. With no names gathered, Apply tries the system's catalogs and succeeds
 * whether or not they load.
 */
#include "tools/qntool/catalogoption.h"

#include "base/streams/pvfilesys.h"
#include "base/core/pvmessages.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/catalogs/pvresolversettings.h"
#include "parser/catalogs/pvxmlcatalogs.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr PVUInt16 kMsgNoCatalog = 8953;
constexpr const char16_t* kSystemCatalog = u"/etc/sgml/catalog";

}  // namespace

int QnCatalogOptions::Take(int& i, int argc, char** argv) {
  if (std::strcmp(argv[i], "--catalog") != 0) return 0;
  if (i + 1 >= argc) return -1;
  files_.push_back(pvFromUtf8(argv[++i]));
  return 1;
}

bool QnCatalogOptions::Apply() const {
  const bool override = pvResolverSettings().oasisOverride;
  if (files_.empty()) {
    // The system's catalogs: the SGML ones, then the XML ones.
    if (pvIsRegularFile(kSystemCatalog)) pvDefaultCatalog().LoadFiles({kSystemCatalog}, override);
    pvXmlCatalogs().Load({kPVSystemXmlCatalog});
    return true;
  }
  std::vector<std::u16string> sgml;
  std::vector<std::u16string> xml;
  for (const std::u16string& file : files_) (pvIsXmlCatalogFile(file) ? xml : sgml).push_back(file);
  // An empty SGML list must not count as read. The two loaders report differently, 0 against a
  // count above 0, and one kind that loads is enough.
  const bool sgmlRead = !sgml.empty() && pvDefaultCatalog().LoadFiles(sgml, override) == 0;
  const bool xmlRead = pvXmlCatalogs().Load(xml) > 0;
  if (sgmlRead || xmlRead) return true;
  std::fprintf(stderr, "%s\n", pvToUtf8(pvLoadMessage(kMsgNoCatalog)).c_str());
  return false;
}
