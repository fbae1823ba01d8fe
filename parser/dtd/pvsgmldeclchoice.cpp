/*
 * Builds an ordered list of possible declaration files for a DTD and loads them in turn until one
 * settles the matter. A file that fails to load becomes a notice and the loop moves on, while
 * success or an XML declaration ends it. The document type name lives in a global buffer that
 * loading disturbs, so it is saved before each attempt, put back after it, and folded only once a
 * declaration has been accepted.
 */
#include "parser/dtd/pvsgmldeclchoice.h"

#include "base/streams/pvfilesys.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvurlkinds.h"
#include "parser/catalogs/pvcatalog.h"
#include "parser/catalogs/pventityresolver.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvsgmldecl.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr PVInt32 kDeclarationUnusable = 205;
constexpr PVInt32 kAuxUnusable = 273;     // "%1, named by %2: %3"
constexpr PVInt32 kAuxUnreadable = 274;
constexpr PVInt32 kAuxNotADeclaration = 275;
constexpr PVInt32 kAuxBesideDtd = 276;
constexpr PVInt32 kAuxCatalogEntry = 277;

struct Candidate {
  std::u16string file;
  std::u16string namedBy;  // for messages
};

// The DTD's name with its extension replaced by each of the declaration
// extensions, when it has an extension.
std::vector<std::u16string> besideDtd(std::u16string_view dtd) {
  const std::size_t dot = dtd.find_last_of(u'.');
  const std::size_t slash = dtd.find_last_of(u'/');
  // A dot before the last slash belongs to a directory: "sgml.d/book" yields nothing, while
  // "sgml.d/book.dtd" yields "sgml.d/book.dec" and "sgml.d/book.dcl".
  if (dot == std::u16string_view::npos || (slash != std::u16string_view::npos && dot < slash)) return {};
  const std::u16string stem(dtd.substr(0, dot));
  return {stem + u".dec", stem + u".dcl"};
}

// The catalog's file is listed without checking that it exists, so a missing one ends in a notice;
// absent files beside the DTD are skipped silently.
std::vector<Candidate> candidates(const PVCatalog& catalog, const PVWChar* publicId, const PVWChar* dtdFile) {
  std::vector<Candidate> list;
  if (const auto entry = catalog.FindSgmlDecl(publicId))
    list.push_back({entry->file, sgmlFormatAux(kAuxCatalogEntry, entry->entry.c_str(), entry->catalog.c_str())});
  if (pvHasText(dtdFile))
    for (std::u16string& file : besideDtd(dtdFile))
      if (pvIsRegularFile(file.c_str())) list.push_back({std::move(file), sgmlAuxText(kAuxBesideDtd)});
  return list;
}

void reportUnusable(const Candidate& c, PVInt32 code) {
  const std::u16string code_text = pvFromUtf8(std::to_string(code));
  const std::u16string why =
      code == 202 ? sgmlAuxText(kAuxUnreadable) : sgmlFormatAux(kAuxNotADeclaration, code_text.c_str());
  sgmlReport(kDeclarationUnusable,
             sgmlFormatAux(kAuxUnusable, c.file.c_str(), c.namedBy.c_str(), why.c_str()).c_str(), kNotice);
}

// Cuts the name to the NAMELEN now in force: with 8, a 10-character name keeps its first 8. The
// buffer must hold namelen + 1 characters.
void restoreDoctypeName(const std::u16string& name) {
  if (!gDoctypeName) return;
  const std::size_t room = static_cast<std::size_t>(gQuantity.namelen);
  const std::size_t n = std::min(name.size(), room);
  std::copy_n(name.begin(), n, gDoctypeName);
  gDoctypeName[n] = 0;
}

// A declaration that folds names folds the document type name read before it.
void foldDoctypeName() {
  if (!gSGMLDec || !gSGMLDec->namecaseGeneral || !gDoctypeName) return;
  for (PVWChar* c = gDoctypeName; *c; ++c) *c = static_cast<PVWChar>(foldNameChar(*c));
}

}  // namespace

void sgmlChooseDeclaration(const PVCatalog& catalog, const PVWChar* publicId, const PVWChar* dtdFile) {
  if (sgmlDeclarationRead()) return;
  for (const Candidate& c : candidates(catalog, publicId, dtdFile)) {
    // Loading a declaration re-sizes the parser's name buffers.
    const std::u16string doctypeName = gDoctypeName ? gDoctypeName : u"";
    const PVInt32 code = sgmlTryDeclarationFile(c.file.c_str());
    // Done before the code is looked at, so that the name is back on every path, failures
    // included.
    restoreDoctypeName(doctypeName);
    // Ends the search, so a later candidate is not tried.
    if (code == kDeclarationDescribesXml) return;
    if (code != 0) {
      reportUnusable(c, code);
      continue;
    }
    foldDoctypeName();
    return;
  }
}

// A known file name takes precedence over resolving the value; the value still serves as the
// catalog key either way.
void sgmlChooseDeclarationFor(const PVWChar* value, const PVWChar* fileName) {
  std::unique_ptr<PVWChar, PVFreeDeleter> dtd;
  if (pvHasText(fileName))
    dtd.reset(searchFile(fileName, kResolveDocType, true, true));
  else if (pvHasText(value))
    dtd.reset(pvResolveExternalEntityFile(kResolveDocType, nullptr, value, nullptr, nullptr));
  sgmlChooseDeclaration(pvDefaultCatalog(), value, dtd.get());
}
