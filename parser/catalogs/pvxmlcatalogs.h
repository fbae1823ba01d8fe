#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The OASIS XML Catalogs that identifier resolution consults after the SGML
// catalogs (Debian registers XHTML, SVG and MathML only there). They are read
// and searched by libxml2; this class keeps them for the run.
class PVXmlCatalogs {
public:
  PVXmlCatalogs();
  ~PVXmlCatalogs();
  PVXmlCatalogs(const PVXmlCatalogs&) = delete;
  PVXmlCatalogs& operator=(const PVXmlCatalogs&) = delete;

  // Reads each XML catalog file, in order, in place of the ones kept; the
  // number that could be read.
  std::size_t Load(const std::vector<std::u16string>& files);
  void Clear();
  bool Empty() const;

  // The URI the first catalog gives for the identifiers (public first, as
  // the catalogs' prefer setting decides), or none. The lookup log names the
  // catalog that answered.
  std::optional<std::u16string> Resolve(const std::u16string& publicId, const std::u16string& systemId) const;

private:
  struct Catalog;
  std::vector<std::unique_ptr<Catalog>> catalogs_;
};

PVXmlCatalogs& pvXmlCatalogs();

// The system's XML catalog, "/etc/xml/catalog".
inline constexpr const char16_t* kPVSystemXmlCatalog = u"/etc/xml/catalog";

// True when the file is an XML catalog rather than an SGML one, told apart
// by its content: an XML catalog is an XML document whose root is "catalog".
bool pvIsXmlCatalogFile(const std::u16string& path);
