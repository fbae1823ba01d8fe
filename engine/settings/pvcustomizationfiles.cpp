/*
 * Works out which files belong to a document type and enters them in the document's customization
 * record. pvFillCustomizationDefaults first takes the names from the type's own resources, then
 * fills fields still unset from the rules path. Style sheets and toolbars are looked up through
 * pvFindCustomizationFile: the per-user copy, then the file beside the model, then the one in the
 * first configured folder. Macro files skip the per-user step and must first pass the location
 * check. A returned path need not exist, because the look-ups also answer where a missing file
 * would belong.
 */
#include "engine/settings/pvcustomizationfiles.h"

#include "base/streams/pvfilesys.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvinigetters.h"
#include "base/urls/pvremoteeditmgr.h"
#include "base/urls/pvurlkinds.h"
#include "base/urls/pvurlpaths.h"
#include "engine/settings/pvresourcekinds.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/customization/pvcustomizationfolders.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/rules/pvrules.h"
#include "platform/text/pvcase.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace {

// The default document type of toolbars; without a folder of its own its
// toolbar lies in the toolbar folder.
constexpr char16_t kDefaultToolbarType[] = u"default.dtd";
constexpr char16_t kToolbarExtension[] = u".tbr";

// The view points into the setting and is valid only while that text is unchanged; an unset
// setting reads as empty.
std::u16string_view SettingOr(const PVSettingText& setting) {
  return setting ? std::u16string_view(*setting) : std::u16string_view();
}

// Both separators count, so this serves Windows paths, other paths and URLs; a bare name starts at
// 0.
std::size_t NamePartStart(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"/\\");
  return slash == std::u16string_view::npos ? 0 : slash + 1;
}

// Without a ";" find gives npos and substr returns the whole text: "a;b" gives "a", "a" gives "a".
std::u16string_view FirstFolder(std::u16string_view folders) { return folders.substr(0, folders.find(u';')); }

// The separator is dropped: "dir/book.dtd" gives "dir", a bare name gives an empty folder.
std::u16string_view FolderPart(std::u16string_view path) {
  const std::size_t start = NamePartStart(path);
  return start == 0 ? std::u16string_view() : path.substr(0, start - 1);
}

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name) {
  std::u16string joined(folder);
  joined += u'/';
  joined += name;
  return joined;
}

bool Exists(const std::u16string& path) { return !path.empty() && pvIsRegularFile(path.c_str()); }

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && pvEqualNoCase(text.substr(0, prefix.size()), prefix);
}

// The local file of a model given as a URL; false when a fetch failed.
bool Localize(std::u16string& beside, bool mayFetch) {
  // On a false result the text is still the URL. False also covers a copy not yet made when
  // fetching is not allowed.
  if (StartsWithNoCase(beside, u"http:") || StartsWithNoCase(beside, u"https:")) {
    PVRemoteEditMgr& remote = PVRemoteEditMgr::GetInstance();
    if (const PVWChar* copy = remote.GetLocalCopy(beside.c_str())) {
      beside = copy;
      return true;
    }
    if (!mayFetch) return false;
    PVWChar* fetched = nullptr;
    if (remote.TryFetchLocalCopy(&fetched, beside.c_str(), nullptr, 0, 0, 0) != 0 || !fetched) return false;
    beside = fetched;
    // The fetched name belongs to this function, so it is freed, but only after its text has been
    // copied.
    pvFree(fetched);
    return true;
  }
  if (pvIsFileUrl(beside.c_str())) {
    const std::unique_ptr<PVWChar, PVFreeDeleter> local(pvUrlToFilePath(beside.c_str()));
    // A file URL that cannot be converted stays unchanged and the result is still true; the
    // caller's existence test then decides.
    if (local) beside = local.get();
  }
  return true;
}

// On an error last_write_time returns the earliest possible time, so a file whose time cannot be
// read counts as oldest.
std::filesystem::file_time_type ModifiedTime(const std::u16string& path) {
  std::error_code ignored;
  return std::filesystem::last_write_time(pvNativePath(path), ignored);
}

}  // namespace

// Only the name part is kept, so models with the same file name in different folders share one
// per-user copy.
std::u16string pvPerUserCopy(std::u16string_view path) {
  const std::u16string& folder = pvPerUserFolder();
  if (path.empty() || folder.empty()) return {};
  return JoinPath(folder, path.substr(NamePartStart(path)));
}

// A dot counts only within the name part: "a.b/book" with "css" gives "a.b/book.css", and
// "book.dtd" gives "book.css". An empty extension just removes the old one.
std::u16string pvReplaceExtension(std::u16string_view path, std::u16string_view extension) {
  const std::size_t nameStart = NamePartStart(path);
  const std::size_t dot = path.rfind(u'.');
  std::u16string result(dot == std::u16string_view::npos || dot < nameStart ? path : path.substr(0, dot));
  if (!extension.empty() && extension.front() != u'.') result += u'.';
  result += extension;
  return result;
}

std::u16string pvFileBesideOrInFolder(std::u16string_view extension, std::u16string_view model,
                                      std::u16string_view folders, bool mayFetch) {
  // The extension is replaced before localizing, so for a remote model the wanted file itself is
  // fetched, not the model.
  std::u16string beside = pvReplaceExtension(model, extension);
  const std::u16string inFolder =
      JoinPath(FirstFolder(folders), pvReplaceExtension(model.substr(NamePartStart(model)), extension));
  const bool fetched = Localize(beside, mayFetch);
  if (Exists(beside)) return beside;
  const std::u16string_view modelFolder = FolderPart(model);
  const std::u16string_view rulesPath = FirstFolder(SettingOr(pvSettings().rules_path));
  // A model without a folder, or an unset rules_path, counts as lying in the rules folder.
  // Separators are normalized and case is ignored, so differently written forms of one folder
  // match.
  const bool sameAsRules = modelFolder.empty() || rulesPath.empty() ||
                           pvEqualNoCase(pvNormalizeSeparators(modelFolder), pvNormalizeSeparators(rulesPath));
  // Neither file may exist here. With styles folder "c:/styles" and rules_path "c:/rules", the
  // model "d:/job/book.dtd" gives "d:/job/book.css", while "c:/rules/book.dtd" gives
  // "c:/styles/book.css". After a failed fetch the folder's path is returned, since the other is
  // still a URL.
  if (!Exists(inFolder) && fetched && !sameAsRules) return beside;
  return inFolder;
}

std::u16string pvFindCustomizationFile(std::u16string_view folders, std::u16string_view model,
                                       std::u16string_view extension) {
  const std::u16string userCopy = pvPerUserCopy(pvReplaceExtension(model, extension));
  // This test comes first so that an existing user copy also spares fetching a remote file.
  if (Exists(userCopy)) return userCopy;
  return pvFileBesideOrInFolder(extension, model, folders);
}

std::u16string pvStyleSheetFor(std::u16string_view rulesPath, std::u16string_view viewSuffix) {
  const PVStartupSettings& settings = pvSettings();
  const std::u16string_view folders = SettingOr(settings.styles_path);
  const std::u16string_view extension = SettingOr(settings.styles_ext);
  const std::u16string model(rulesPath);
  // For remote rules the view goes into the name before the look-up, because the look-up may fetch
  // and must ask for that view's own sheet.
  if (!viewSuffix.empty() && pvIsRemoteUrl(model.c_str())) {
    return pvFindCustomizationFile(folders, pvViewSheetName(rulesPath, viewSuffix), extension);
  }
  // For local rules the default sheet is located first and the view's name is derived from it.
  // Whether the view's sheet exists is not tested.
  const std::u16string found = pvFindCustomizationFile(folders, rulesPath, extension);
  return viewSuffix.empty() ? found : pvViewSheetName(found, viewSuffix);
}

std::u16string pvFindRulesFile(std::u16string_view model, std::u16string_view extension) {
  return pvFindCustomizationFile(SettingOr(pvSettings().rules_path), model, extension);
}

std::u16string pvToolbarFile(std::optional<std::u16string_view> typeFile, bool userCopy) {
  std::u16string path = pvFindCustomizationFile(SettingOr(pvSettings().tbr_path),
                                                typeFile.value_or(kDefaultToolbarType), kToolbarExtension);
  // The mark goes before the name part, so "t/book.tbr" becomes "t/~book.tbr"; that file need not
  // exist.
  if (userCopy) path.insert(NamePartStart(path), u"~");
  return path;
}

std::u16string pvSharedToolbarFile(std::optional<std::u16string_view> typeFile) {
  return pvFileBesideOrInFolder(kToolbarExtension, typeFile.value_or(kDefaultToolbarType),
                                SettingOr(pvSettings().tbr_path));
}

std::u16string pvChooseToolbarFile(std::optional<std::u16string_view> typeFile, bool userCopy,
                                   bool* readOnly) {
  std::u16string package = pvToolbarFile(typeFile, userCopy);
  // This return leaves readOnly unwritten, so a caller must give its variable a value beforehand.
  if (userCopy || !Exists(package)) return package;
  const bool packageReadOnly = !pvFileIsWritable(package.c_str());
  if (readOnly) *readOnly = packageReadOnly;
  std::u16string user = pvToolbarFile(typeFile, true);
  // Equal times favour the user's copy. A writable package file wins whatever the times are.
  if (Exists(user) && packageReadOnly && ModifiedTime(user) >= ModifiedTime(package)) return user;
  return package;
}

bool pvIsAllowedMacroLocation(std::u16string_view path) {
  const std::u16string text(path);
  // The https test stands beside pvIsRemoteUrl so that such locations need a list entry whatever
  // that function answers.
  if (!pvIsRemoteUrl(text.c_str()) && !StartsWithNoCase(path, u"https:")) return true;
  PVWChar** allowed = pvGetIniArray(u"remote_macro_locations", nullptr);
  if (!allowed) return false;
  bool found = false;
  for (PVWChar** item = allowed; *item && !found; ++item) {
    const std::u16string_view prefix(*item);
    // An empty item is skipped because an empty prefix would match every location. The loop ends
    // through found rather than returning, so that the array is freed below.
    found = !prefix.empty() && StartsWithNoCase(path, prefix);
  }
  pvFreeIniArray(allowed);
  return found;
}

std::u16string pvMacroFileFor(std::u16string_view rulesPath) {
  // The check precedes the look-up because the look-up may already fetch the file.
  if (!pvIsAllowedMacroLocation(rulesPath)) return {};
  const PVStartupSettings& settings = pvSettings();
  return pvFileBesideOrInFolder(SettingOr(settings.macro_ext), rulesPath, SettingOr(settings.macro_path));
}

namespace {

// The value comes as a function so that file look-ups and fetches run only for unset fields. An
// empty result still marks the field as set.
void setUnset(std::optional<std::u16string>& field, const std::function<std::u16string()>& value) {
  if (!field) field = value();
}

// The dot must lie in the name part: "book.RLX" matches, "rules.rls/book" does not.
bool isCompiledRulesName(std::u16string_view path) {
  const std::size_t dot = path.rfind(u'.');
  if (dot == std::u16string_view::npos || dot < NamePartStart(path)) return false;
  const std::u16string_view extension = path.substr(dot);
  for (std::u16string_view compiled : {u".rls", u".rlx", u".mtl", u".rld"})
    if (pvEqualNoCase(extension, compiled)) return true;
  return false;
}

// The files the type's customization names come before the defaults; its
// macro file only from a location macros may run from.
void fillFromTypeResources(PVDocument& document) {
  PVDocTypeResources* resources = document.GetDocTypeResources().get();
  if (!resources) return;
  PVDocCustomizationRecord& record = document.GetCustomizationRecord();
  const auto take = [&](std::optional<std::u16string>& field, std::u16string_view kind) {
    std::optional<std::u16string> file = resources->FindResource(kind);
    // A field already set is kept, and an empty name is ignored so that the default can still fill
    // the field.
    if (!field && file && !file->empty()) field = std::move(file);
  };
  take(record.structureStyleSheet, pvkind::kCssStruct);
  take(record.tagsOnStyleSheet, pvkind::kCssTagsOn);
  take(record.normalStyleSheet, pvkind::kCssNormal);
  take(record.defaultStyleSheet, pvkind::kCssDefault);
  // A macro file from a location not allowed leaves the field unset; the default for the rules is
  // then tried, with its own check.
  if (const std::optional<std::u16string> macros = resources->FindResource(pvkind::kMacros);
      macros && pvIsAllowedMacroLocation(*macros))
    take(record.macroFile, pvkind::kMacros);
}

}  // namespace

void pvFillCustomizationDefaults(PVDocument& document) {
  // This must run first, since the steps below fill only what is still unset.
  fillFromTypeResources(document);
  const PVRules* rules = document.GetRules();
  const PVWChar* path = rules ? rules->GetRulesPath() : nullptr;
  // Without a rules path nothing more is filled, not even the document type's name.
  if (!path || !*path) return;
  const std::u16string rulesPath(path);
  PVDocCustomizationRecord& record = document.GetCustomizationRecord();
  setUnset(record.structureStyleSheet, [&] { return pvStyleSheetFor(rulesPath, u"_structure"); });
  setUnset(record.tagsOnStyleSheet, [&] { return pvStyleSheetFor(rulesPath, u"_tagson"); });
  setUnset(record.normalStyleSheet, [&] { return pvStyleSheetFor(rulesPath, u"_normal"); });
  setUnset(record.defaultStyleSheet, [&] { return pvStyleSheetFor(rulesPath, {}); });
  setUnset(record.macroFile, [&] { return pvMacroFileFor(rulesPath); });
  setUnset(record.docTypeName, [&] {
    const PVWChar* name = document.GetDocTypeName();
    return std::u16string(name ? name : u"");
  });
  // One location field at most is filled: the document type's kind decides first, then the
  // extension. Without a schema type "book.rls" goes to rulesLocation and "book.dtd" to
  // dtdLocation.
  const PVDocType* doctype = document.GetDocType();
  if (doctype && doctype->GetKind() == PVDocType::kSchema) setUnset(record.schemaLocation, [&] { return rulesPath; });
  else if (isCompiledRulesName(rulesPath)) setUnset(record.rulesLocation, [&] { return rulesPath; });
  else setUnset(record.dtdLocation, [&] { return rulesPath; });
  setUnset(record.folder, [&] {
    const std::size_t slash = rulesPath.find_last_of(u"\\/");
    return slash == std::u16string::npos ? std::u16string() : rulesPath.substr(0, slash);
  });
}

// Only the last extension goes: "a/book.v2.rls" gives "book.v2".
std::u16string pvRulesBaseName(std::u16string_view rulesPath) {
  const std::u16string_view name = rulesPath.substr(NamePartStart(rulesPath));
  return std::u16string(name.substr(0, name.rfind(u'.')));
}

std::u16string pvTipsFileName(std::u16string_view installDir, std::u16string_view productName) {
  return JoinPath(installDir, std::u16string(productName) + u".tip");
}
