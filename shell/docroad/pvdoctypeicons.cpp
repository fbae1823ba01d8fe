/*
 * Finds the icon sets that belong to a document type and has the program's switcher show those of
 * the active document. The switcher asks by type name; the installed finder looks for an open
 * document of that type, takes the path of its rules file and reads the icon file found for it.
 * Results are kept by rules path in one static map, which installing a finder empties.
 */
#include "shell/docroad/pvdoctypeicons.h"

#include "engine/settings/pvcustomizationfiles.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/rules/pvrules.h"
#include "platform/text/pvutf.h"
#include "shell/app/pvappdocuments.h"
#include "shell/pviconindex.h"
#include "shell/pviconswitcher.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

namespace {

constexpr char16_t kIconFileExtension[] = u".icons";

std::u16string typeNameOf(const PVDocument& document) {
  const PVWChar* name = document.GetDocTypeName();
  return name ? std::u16string(name) : std::u16string();
}

std::vector<std::string> filesOf(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  // The error-code forms do not throw: a missing or unreadable folder ends the loop and leaves the
  // list empty or partial.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file(error)) files.push_back(it->path().string());
  // Directory order is the file system's: sorted, a strip named twice loads alike everywhere.
  std::sort(files.begin(), files.end());
  return files;
}

// The customizations read so far by rules file; none for rules without an icon file.
std::map<std::u16string, std::optional<PVIconCustomization>, std::less<>>& readCustomizations() {
  static std::map<std::u16string, std::optional<PVIconCustomization>, std::less<>> read;
  return read;
}

const PVIconCustomization* customizationOf(const std::u16string& rulesPath) {
  auto& read = readCustomizations();
  auto found = read.find(rulesPath);
  // A rules file without icons is stored as an empty entry, so it is not searched for again. Map
  // entries do not move, so the returned pointer holds until the map is cleared.
  if (found == read.end()) found = read.emplace(rulesPath, pvReadDocTypeIcons(rulesPath)).first;
  return found->second ? &*found->second : nullptr;
}

}  // namespace

std::optional<PVIconCustomization> pvReadDocTypeIcons(const std::u16string& rulesPath) {
  if (rulesPath.empty()) return std::nullopt;
  const std::string iconFile = pvToUtf8(pvFindRulesFile(rulesPath, kIconFileExtension));
  std::error_code error;
  if (iconFile.empty() || !std::filesystem::is_regular_file(iconFile, error)) return std::nullopt;
  PVIconCustomization customization;
  customization.name = rulesPath;
  customization.iconGroups = pvReadIconSetEntries(iconFile);
  customization.iconIndex = iconFile;
  // Dropping the six characters of ".icons" turns "doc.icons" into the folder "doc". The extension
  // is plain ASCII, so its UTF-16 length is also its length in the UTF-8 path.
  customization.files = filesOf(iconFile.substr(0, iconFile.size() - std::char_traits<char16_t>::length(kIconFileExtension)));
  return customization;
}

std::u16string pvIconCustomizationName(const PVDocument& document) {
  const PVRules* rules = document.GetRules();
  const PVWChar* path = rules ? rules->GetId().GetRulesFileName() : nullptr;
  return path ? std::u16string(path) : std::u16string();
}

void pvInstallDocTypeIconFinder(const PVAppDocuments& documents) {
  // Another set of documents: what was read or loaded for the last one is stale.
  readCustomizations().clear();
  pvIconSetSwitcher().Forget();
  // The finder keeps a reference, so the documents must outlive it. The first open document with
  // the type name decides, even when its rules have no icons.
  pvSetIconCustomizationFinder([&documents](std::u16string_view docTypeName) -> const PVIconCustomization* {
    for (int i = 0; i < documents.GetCount(); ++i) {
      const PVDocEditor* editor = documents.GetEditor(i);
      const PVDocument* document = editor ? editor->GetDocument() : nullptr;
      if (document && typeNameOf(*document) == docTypeName)
        return customizationOf(pvIconCustomizationName(*document));
    }
    return nullptr;
  });
}

void pvIconSetsFollow(const PVDocument* active) {
  if (!active) {
    pvIconSetSwitcher().SwitchTo(u"", u"");
    return;
  }
  pvIconSetSwitcher().SwitchTo(pvIconCustomizationName(*active), typeNameOf(*active));
}
