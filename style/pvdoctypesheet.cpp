/*
 * Chooses the style sheet file for a document and for one of its views. A sheet named by the
 * customization's resources is preferred; failing that, file names built from the document are
 * looked up in a list of folders. The view lookup starts from the type sheet its caller passes in,
 * derives the view's file name from it and falls back to that same sheet. Nothing is cached:
 * settings, folders and names are gathered anew on each call.
 */
#include "style/pvdoctypesheet.h"

#include "base/streams/pvfilesys.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvinigetters.h"
#include "model/customization/pvcustomizationfolders.h"
#include "model/document/pvdocument.h"
#include "model/rules/pvrules.h"
#include "platform/text/pvutf.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace {

std::u16string sheetExtension() {
  PVWChar* value = pvGetIniString(u"styles_ext", u".css");
  // The text is copied before the buffer is freed. The extension carries its own dot, as it is
  // appended to a stem unchanged.
  std::u16string text(pvU16View(value));
  pvFree(value);
  return text;
}

// Both lists are in order of preference, the first entry being the best.
struct SheetCandidates {
  std::vector<std::u16string> places;
  std::vector<std::u16string> names;
};

// The author's own sheets in the per-user folder come first when asked for.
SheetCandidates sheetCandidates(const PVDocument& document, bool withUserFolder) {
  const std::u16string extension = sheetExtension();
  SheetCandidates candidates;
  if (withUserFolder && !pvPerUserFolder().empty()) candidates.places.push_back(pvNormalizeSeparators(pvPerUserFolder()));
  for (std::u16string& folder : pvStyleSheetFolders()) candidates.places.push_back(std::move(folder));
  std::u16string customizationName;
  if (const PVRules* rules = document.GetRules(); rules && rules->GetRulesPath()) {
    const std::u16string rulesPath = pvNormalizeSeparators(pvU16View(rules->GetRulesPath()));
    // The folder of the rules file is the last place to be searched; a path without a slash adds
    // none.
    if (const std::size_t slash = rulesPath.find_last_of(u'/'); slash != std::u16string::npos)
      candidates.places.push_back(rulesPath.substr(0, slash));
    customizationName = rules->GetCustomizationName();
  }
  // Empty stems are left out. With the extension .css and the stems "", book and article, the
  // names are book.css and article.css.
  for (const std::u16string& stem : {customizationName, pvFileStem(pvU16View(document.GetSystemId())),
                                     pvFileStem(pvU16View(document.GetDocTypeName()))}) {
    if (!stem.empty()) candidates.names.push_back(stem + extension);
  }
  return candidates;
}

// The first sheet of the kinds that the type's customization names.
std::u16string customizationSheet(const PVDocument& document, std::initializer_list<std::u16string_view> kinds) {
  PVDocTypeResources* resources = document.GetDocTypeResources().get();
  for (std::u16string_view kind : kinds) {
    // An empty kind comes from viewSheetKind for a suffix it does not list, and means that there
    // is nothing to ask for.
    if (!resources || kind.empty()) break;
    if (std::optional<std::u16string> sheet = resources->FindResource(kind); sheet && !sheet->empty()) return *sheet;
  }
  return {};
}

// The kind of a view's own sheet in a customization.
std::u16string_view viewSheetKind(std::u16string_view viewSuffix) {
  if (viewSuffix == u"_structure") return u"QUENTA_CSS_STRUCT";
  if (viewSuffix == u"_tagson") return u"QUENTA_CSS_TAGSON";
  if (viewSuffix == u"_normal") return u"QUENTA_CSS_NORMAL";
  return {};
}

// The type's own sheet, found among its files as if it had no customization.
std::u16string shippedTypeSheet(const PVDocument& document) {
  const SheetCandidates candidates = sheetCandidates(document, true);
  // The name counts before the folder: a better name in the last folder beats a lesser one in the
  // first.
  for (const std::u16string& name : candidates.names)
    if (std::u16string found = pvFindFileInFolders(candidates.places, name); !found.empty()) return found;
  return {};
}

// The view's sheet named after the type sheet; none when there is none.
std::u16string viewSheetBeside(const PVDocument& document, const std::u16string& typeSheet,
                               std::u16string_view viewSuffix) {
  if (typeSheet.empty()) return {};
  std::vector<std::u16string> places = sheetCandidates(document, true).places;
  // Separators are made uniform first because the folder is split off at the last '/'.
  const std::u16string sheet = pvNormalizeSeparators(typeSheet);
  const std::size_t slash = sheet.find_last_of(u'/');
  // The type sheet's own folder is searched after the usual places, so a view sheet in one of
  // those comes first.
  if (slash != std::u16string::npos) places.push_back(sheet.substr(0, slash));
  return pvFindFileInFolders(places, pvViewSheetName(slash == std::u16string::npos ? sheet : sheet.substr(slash + 1), viewSuffix));
}

}  // namespace

std::u16string pvDocTypeStyleSheet(const PVDocument& document) {
  if (std::u16string own = customizationSheet(document, {u"QUENTA_CSS_NORMAL", u"QUENTA_CSS_DEFAULT"}); !own.empty())
    return own;
  return shippedTypeSheet(document);
}

std::u16string pvDocTypeStyleSheetPath(const PVDocument& document) {
  if (std::u16string found = pvDocTypeStyleSheet(document); !found.empty()) return found;
  // Nothing was found, so this builds the path where a sheet would be expected. The per-user
  // folder is left out, and the result need not exist; it is empty when there is no folder or no
  // name.
  const SheetCandidates candidates = sheetCandidates(document, false);
  if (candidates.places.empty() || candidates.names.empty()) return {};
  return candidates.places.front() + u"/" + candidates.names.front();
}

std::u16string pvViewStyleSheet(const PVDocument& document, const std::u16string& typeSheet,
                                std::u16string_view viewSuffix) {
  if (std::u16string own = customizationSheet(document, {viewSheetKind(viewSuffix)}); !own.empty()) return own;
  if (std::u16string view = viewSheetBeside(document, typeSheet, viewSuffix); !view.empty()) return view;
  // A customization's sheet without a view sheet of its own leaves the view
  // to the type's shipped one.
  if (document.GetDocTypeResources())
    if (std::u16string view = viewSheetBeside(document, shippedTypeSheet(document), viewSuffix); !view.empty())
      return view;
  // Without any view sheet the view shares the type sheet, which may itself be empty.
  return typeSheet;
}
