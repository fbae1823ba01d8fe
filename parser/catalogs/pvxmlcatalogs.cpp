#include "parser/catalogs/pvxmlcatalogs.h"

#include "base/streams/pvfilesys.h"
#include "base/urls/pvnameresolve.h"
#include "parser/input/pvlookuplog.h"
#include "platform/text/pvutf.h"

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/xmlmemory.h>

#include <fstream>
#include <map>
#include <iterator>

namespace {


const xmlChar* xmlText(const std::string& text) {
  return text.empty() ? nullptr : reinterpret_cast<const xmlChar*>(text.c_str());
}

// The head of a file, enough to see its first element past a prolog.
std::string headOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

// Each XML catalog file is read once per run and kept: libxml2 shares the
// catalogs that nextCatalog entries lead to between the catalogs it loaded,
// so one is never freed while the program runs.
struct LoadedCatalogs {
  std::map<std::u16string, xmlCatalogPtr> byPath;
  ~LoadedCatalogs() {
    for (auto& [path, catalog] : byPath)
      if (catalog) xmlFreeCatalog(catalog);
  }
};

xmlCatalogPtr loadedCatalog(const std::u16string& path) {
  static LoadedCatalogs loaded;
  const auto found = loaded.byPath.find(path);
  if (found != loaded.byPath.end()) return found->second;
  xmlCatalogPtr catalog = xmlLoadACatalog(pvToUtf8(path).c_str());
  loaded.byPath.emplace(path, catalog);
  return catalog;
}

}  // namespace

struct PVXmlCatalogs::Catalog {
  std::u16string path;
  xmlCatalogPtr catalog = nullptr;
};

PVXmlCatalogs::PVXmlCatalogs() { xmlInitParser(); }
PVXmlCatalogs::~PVXmlCatalogs() = default;

std::size_t PVXmlCatalogs::Load(const std::vector<std::u16string>& files) {
  Clear();
  for (const std::u16string& given : files) {
    // libxml2 gives a relative entry's URI against the catalog's name: a
    // full name makes every answer a full one.
    const std::u16string file = pvResolveAgainstFolder(pvGetCurrentDir(), given);
    if (!pvIsRegularFile(file.c_str())) continue;
    if (xmlCatalogPtr catalog = loadedCatalog(file))
      catalogs_.push_back(std::make_unique<Catalog>(Catalog{file, catalog}));
  }
  return catalogs_.size();
}

void PVXmlCatalogs::Clear() { catalogs_.clear(); }

bool PVXmlCatalogs::Empty() const { return catalogs_.empty(); }

std::optional<std::u16string> PVXmlCatalogs::Resolve(const std::u16string& publicId,
                                                     const std::u16string& systemId) const {
  if (publicId.empty() && systemId.empty()) return std::nullopt;
  const std::string pub = pvToUtf8(publicId);
  const std::string sys = pvToUtf8(systemId);
  for (const auto& entry : catalogs_) {
    pvLookupLog().Write(u"Searching XML catalog " + pvLogQuoted(entry->path) + u" for a match...\n");
    xmlChar* answer = xmlACatalogResolve(entry->catalog, xmlText(pub), xmlText(sys));
    if (!answer) continue;
    const std::u16string uri = pvFromUtf8(reinterpret_cast<const char*>(answer));
    xmlFree(answer);
    pvLookupLog().Write(u"Found Match: XML catalog " + pvLogQuoted(entry->path) + u": " + pvLogQuoted(uri) + u"\n");
    return uri;
  }
  return std::nullopt;
}

PVXmlCatalogs& pvXmlCatalogs() {
  static PVXmlCatalogs catalogs;
  return catalogs;
}

bool pvIsXmlCatalogFile(const std::u16string& path) {
  if (!pvIsRegularFile(path.c_str())) return false;
  const std::string head = headOf(pvToUtf8(path));
  // Past the XML declaration, comments and a DOCTYPE, the first element.
  std::size_t at = 0;
  while ((at = head.find('<', at)) != std::string::npos) {
    const char next = at + 1 < head.size() ? head[at + 1] : '\0';
    if (next != '?' && next != '!') break;
    if (head.compare(at, 4, "<!--") == 0) {
      at = head.find("-->", at);
      if (at == std::string::npos) return false;
    } else {
      at = head.find('>', at);
      if (at == std::string::npos) return false;
    }
  }
  if (at == std::string::npos) return false;
  std::size_t name = at + 1;
  const std::size_t colon = head.find_first_of(": \t\r\n>/", name);
  if (colon != std::string::npos && head[colon] == ':') name = colon + 1;
  return head.compare(name, 7, "catalog") == 0 &&
         (name + 7 >= head.size() || std::string(" \t\r\n>/").find(head[name + 7]) != std::string::npos);
}
