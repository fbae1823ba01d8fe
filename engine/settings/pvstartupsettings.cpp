/*
 * Fills the process-wide settings from tables of entries, each naming a variable, the member it
 * goes to and its default. The constructor runs the tables without consulting the configuration,
 * so defaults are in place at once; the pvRead functions then run them again with look-up, level
 * by level. Order matters throughout, because a default may be taken from a member filled by an
 * earlier entry. Values that depend on others, such as the initials, the space flag and the colour
 * table, are worked out after their sources.
 */
#include "engine/settings/pvstartupsettings.h"

#include "base/memory/pvheap.h"
#include "base/streams/pvfilesys.h"
#include "base/urls/pvpath.h"
#include "base/urls/pvurlpaths.h"
#include "base/urls/pvurlservices.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/host/pvshellfolders.h"
#include "engine/settings/pvsourceeditsettings.h"
#include "engine/settings/pvstartupsettingtables.h"
#include "model/customization/pvcustomizationfolders.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <memory>

namespace {

using HeapText = std::unique_ptr<PVWChar, PVFreeDeleter>;

// Null stands for "no default" on the way in and "no value" on the way out, so an unset setting
// stays distinct from an empty one. The heap text is copied and then freed.
PVSettingText readText(const char16_t* name, const PVSettingText& fallback) {
  const HeapText value(pvGetIniString(name, fallback ? fallback->c_str() : nullptr));
  if (!value) return std::nullopt;
  return std::u16string(value.get());
}

// Picks the default in a fixed order: the runtime kind, then another member, then the entry's
// literal text, else none.
PVSettingText runtimeDefault(const PVSettingEntry& entry, const PVStartupSettings& settings,
                             const PVSettingsContext& context) {
  switch (entry.runtime) {
    case PVRuntimeDefault::kDocumentsDir: return context.documentsDir;
    case PVRuntimeDefault::kDdeAppName: return context.ddeAppName;
    case PVRuntimeDefault::kRulesFile: return context.rulesFile;
    case PVRuntimeDefault::kMacroFile:
      // With macro_path "m", product name "quenta" and macro_ext ".x" this gives "m/quenta.x".
      // Both members are read as they stand now, so their own entries must come earlier.
      return settings.macro_path.value_or(u"") + u'/' + context.productName + settings.macro_ext.value_or(u"");
    case PVRuntimeDefault::kAssetsRoot:
      if (!pvPerUserFolder().empty()) return pvPerUserFolder() + u"/Assets";
      // Without a per-user folder the entry falls back on its from or text default below.
      break;
    case PVRuntimeDefault::kNone: break;
  }
  // Copies the member's present value, unset included; in that case the literal text is not tried.
  if (entry.from) return settings.*entry.from;
  if (entry.text) return std::u16string(entry.text);
  return std::nullopt;
}

// Reads the entries in order; with lookUp false every setting takes its
// default (the range applied) without asking the configuration.
void readTable(std::span<const PVSettingEntry> table, PVStartupSettings& settings,
               const PVSettingsContext& context, bool lookUp = true) {
  for (const PVSettingEntry& entry : table) {
    // The member pointer's type selects the reader; an entry whose field is none of the three
    // types is passed over.
    if (auto* text = std::get_if<PVSettingText PVStartupSettings::*>(&entry.field)) {
      const PVSettingText fallback = runtimeDefault(entry, settings, context);
      settings.**text = lookUp ? readText(entry.name, fallback) : fallback;
    } else if (auto* number = std::get_if<int PVStartupSettings::*>(&entry.field)) {
      // The default is clamped too, so minimum must not exceed maximum: std::clamp is undefined
      // otherwise.
      settings.**number = lookUp ? pvGetIniInt(entry.name, entry.number, entry.minimum, entry.maximum)
                                 : std::clamp(entry.number, entry.minimum, entry.maximum);
    } else if (auto* flag = std::get_if<bool PVStartupSettings::*>(&entry.field)) {
      settings.**flag = lookUp ? pvGetIniBool(entry.name, entry.number != 0) : entry.number != 0;
    }
  }
}

void readCursorFiles(PVStartupSettings& settings, bool lookUp) {
  for (int digit = 0; digit < 10; ++digit) {
    const std::u16string number(1, static_cast<char16_t>(u'0' + digit));
    // Digit 3 gives "${PVDIR}/Cursors/Cursor3.cur"; without look-up the text is stored with its
    // ${PVDIR} as written.
    const std::u16string fallback = u"${PVDIR}/Cursors/Cursor" + number + u".cur";
    settings.cursor_file[digit] = lookUp ? readText((u"cursor_file" + number).c_str(), fallback) : fallback;
  }
}

// Cut at every ";", keeping empty items: "" gives one empty item.
std::vector<std::u16string> splitAtSemicolons(std::u16string_view text) {
  std::vector<std::u16string> items;
  for (std::size_t start = 0;;) {
    // A failed find returns npos, which min turns into the text's end, so the last item is cut
    // like the others. "a;;b" gives "a", "" and "b"; "a;" gives "a" and "".
    const std::size_t end = std::min(text.find(u';', start), text.size());
    items.emplace_back(text.substr(start, end - start));
    if (end == text.size()) return items;
    start = end + 1;
  }
}

void readTagLists(PVStartupSettings& settings, bool lookUp) {
  for (int list = 0; list < kTagListCount; ++list) {
    const auto which = static_cast<PVTagList>(list);
    const std::u16string fallback = pvTagListDefault(which);
    for (const bool xml : {false, true}) {
      // Both sets share one default and differ in the prefix: export_indent_tags and
      // xml_export_indent_tags.
      const std::u16string name = (xml ? u"xml_" : u"") + std::u16string(pvTagListName(which));
      const HeapText value(lookUp ? pvGetIniList(name.c_str(), fallback.c_str()) : nullptr);
      auto& target = xml ? settings.xml_export_tag_lists : settings.export_tag_lists;
      target[list] = splitAtSemicolons(value ? pvU16View(value.get()) : std::u16string_view(fallback));
    }
  }
}

std::vector<std::u16string> readArray(const char16_t* name) {
  std::vector<std::u16string> items;
  PVWChar** array = pvGetIniArray(name, nullptr);
  // The array ends with a null pointer, and a null array gives an empty list. The texts are copied
  // before the array is freed.
  for (PVWChar** item = array; item && *item; ++item) items.emplace_back(*item);
  pvFreeIniArray(array);
  return items;
}

void readSpaceAction(PVStartupSettings& settings) {
  // The flag is derived, so this must run again whenever the text is read; an unset text gives
  // false.
  settings.spaces_typed_as_data_chars = settings.action_on_space_typed_in_element_content &&
      pvEqualNoCase(*settings.action_on_space_typed_in_element_content, u"insert_as_data_char");
}

// Stands in for the start-up context before one exists; the login name and rules file are empty.
PVSettingsContext earlyContext() {
  return {pvFromUtf8(pvGetDocumentsDir()), u"quenta", u"PVGA", u"", u""};
}

}  // namespace

// The int and bool members have no initialisers, so they depend on the tables and readSpaceAction
// for a value. The order is that of the pvRead functions, so that defaults taken from other
// members find them filled. The identity is not read here.
PVStartupSettings::PVStartupSettings() {
  const PVSettingsContext context = earlyContext();
  readTable(pvBaseSettingTable(), *this, context, false);
  readCursorFiles(*this, false);
  readTable(pvServicesSettingTable(), *this, context, false);
  readTable(pvServicesLaterSettingTable(), *this, context, false);
  readTagLists(*this, false);
  readTable(pvHelpSettingTable(), *this, context, false);
  readTable(pvLateSettingTable(), *this, context, false);
  readSpaceAction(*this);
  readTable(pvHtmlSettingTable(), *this, context, false);
}

PVStartupSettings& pvSettings() {
  // Built on the first call. Nothing the constructor runs may call pvSettings(), since re-entering
  // the initialisation of a local static is undefined.
  static PVStartupSettings settings;
  return settings;
}

std::u16string_view pvTagListName(PVTagList list) {
  // Indexed by PVTagList, so the names must keep the enumerators' order.
  static constexpr std::u16string_view kNames[kTagListCount] = {
      u"export_indent_tags", u"export_new_line_before_start_tags", u"export_new_line_before_end_tags",
      u"export_new_line_after_start_tags", u"export_new_line_after_end_tags",
      u"export_blank_line_before_start_tags", u"export_blank_line_before_end_tags",
      u"export_blank_line_after_start_tags", u"export_blank_line_after_end_tags",
      u"export_paragraph_child_elms"};
  return list >= 0 && list < kTagListCount ? kNames[list] : std::u16string_view();
}

void pvReadBaseSettings(PVStartupSettings& settings) {
  // The context is empty here, so a default drawn from it would be empty text, not unset.
  readTable(pvBaseSettingTable(), settings, {});
  readCursorFiles(settings, true);
}

void pvReadServicesSettings(PVStartupSettings& settings, const PVSettingsContext& context) {
  readTable(pvServicesSettingTable(), settings, context);
  pvReadUserIdentity(settings, context.loginName);
  readTable(pvServicesLaterSettingTable(), settings, context);
  // Comes after both services tables, so that the colour table is built from configured values.
  pvBuildSourceColourTableFrom(settings);
  settings.wysiwyg_nodes_to_hide = readArray(u"wysiwyg_nodes_to_hide");
  readTagLists(settings, true);
  readTable(pvHelpSettingTable(), settings, context);
}

void pvReadLateServicesSettings(PVStartupSettings& settings) {
  readTable(pvLateSettingTable(), settings, {});
  readSpaceAction(settings);
}

void pvReadApplicationSettings(PVStartupSettings& settings, const PVSettingsContext& context) {
  // The service name is read again only when the base level produced one.
  const bool hadDdeAppName = settings.mswindows_dde_app_name.has_value();
  readTable(pvHtmlSettingTable(), settings, context);
  if (!hadDdeAppName) settings.mswindows_dde_app_name.reset();
  PVSettingText& rootPage = settings.fx_chooser_root_page;
  // Only a path to an existing regular file becomes a file URL. Other text stays as it is, and so
  // does the path if the conversion gives null.
  if (rootPage && pvIsRegularFile(rootPage->c_str())) {
    const HeapText url(pvPathToFileUrl(rootPage->c_str()));
    if (url) rootPage = std::u16string(url.get());
  }
  // A copy: changing the setting later does not change the global.
  gUrlsDefaultToRelative = settings.urls_default_to_relative;
}

std::u16string pvInitialsOf(std::u16string_view name) {
  std::u16string initials;
  // Starts true so that the first word counts without a blank before it. "red  green blue" gives
  // "rgb": repeated blanks add nothing, and case is kept.
  bool atWordStart = true;
  for (const char16_t c : name) {
    if (c == u' ' || c == u'\t') {
      atWordStart = true;
    } else if (atWordStart) {
      initials += c;
      atWordStart = false;
    }
  }
  return initials;
}

void pvReadUserIdentity(PVStartupSettings& settings, std::u16string_view loginName) {
  settings.user_name = readText(u"user_name", std::u16string(loginName));
  // Built from the user_name just read, not from the login name, so the line above must come
  // first.
  settings.user_initials = readText(u"user_initials", pvInitialsOf(settings.user_name.value_or(u"")));
  settings.user_role = readText(u"user_role", std::nullopt);
  settings.organization = readText(u"organization", std::nullopt);
}

namespace {

bool listHoldsExtension(const PVSettingText& list, const char16_t* extension) {
  if (!extension || !list) return false;
  std::u16string_view wanted(extension);
  // Drops one leading dot from the wanted extension only: ".XML" matches the item xml, but an item
  // written .xml matches nothing given as "xml" or ".xml".
  if (!wanted.empty() && wanted.front() == u'.') wanted.remove_prefix(1);
  for (int index = 0;; ++index) {
    const HeapText item(pvListItem(list->c_str(), index));
    if (!item) return false;
    std::u16string unquoted(item.get());
    // Quotes go first, so that blanks they enclosed at the end are trimmed as well.
    std::erase(unquoted, u'"');
    while (!unquoted.empty() && unquoted.back() == u' ') unquoted.pop_back();  // the item reader trims only its front
    if (pvEqualNoCase(unquoted, wanted)) return true;
  }
}

}  // namespace

bool pvIsXmlFileExtension(const char16_t* extension) {
  return listHoldsExtension(pvSettings().xml_file_extensions, extension);
}

bool pvIsSchemaFileExtension(const char16_t* extension) {
  return listHoldsExtension(pvSettings().schema_file_extensions, extension);
}

std::u16string_view pvXmlFileExtensionsName() { return u"xml_file_extensions"; }
std::u16string_view pvSchemaFileExtensionsName() { return u"schema_file_extensions"; }
std::u16string_view pvDtdFileExtensionsName() { return u"dtd_file_extensions"; }

void pvAddWysiwygNodeToHide(std::u16string_view name) {
  // A reference to the settings in force, so the name takes effect there at once; a name already
  // listed is added again.
  std::vector<std::u16string>& names = pvSettings().wysiwyg_nodes_to_hide;
  names.emplace_back(name);
  std::vector<const PVWChar*> items;
  // The pointers lead into the strings of names, which must not change until the array is stored.
  // The null added below marks its end.
  for (const std::u16string& item : names) items.push_back(item.c_str());
  items.push_back(nullptr);
  pvSetIniArray(u"wysiwyg_nodes_to_hide", items.data());
}
