#include "engine/settings/pvoptionregistry.h"

#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/pvrc.h"
#include "engine/host/pvenginealerts.h"
#include "platform/ui/pvmessageboxes.h"
#include "resources/pvresources.h"

#include <algorithm>
#include <span>

namespace {

using S = PVStartupSettings;
using K = PVOptionKind;

// One registered option of the table: a member of the start-up settings, or
// none when the registry keeps the value itself.
struct OptionRow {
  int id;
  const char16_t* name;  // null: no variable
  K kind;
  PVSettingText S::*text = nullptr;
  bool S::*flag = nullptr;
  int S::*number = nullptr;
  int minimum = 0, maximum = 0;
};

constexpr OptionRow Str(int id, const char16_t* name, PVSettingText S::*member = nullptr) {
  return {id, name, K::kString, member};
}
constexpr OptionRow Bool(int id, const char16_t* name, bool S::*member = nullptr) {
  return {id, name, K::kBool, nullptr, member};
}
constexpr OptionRow Int(int id, const char16_t* name, int S::*member, int minimum = 0, int maximum = 0) {
  return {id, name, K::kInt, nullptr, nullptr, member, minimum, maximum};
}

// Option 1544, the recent-file menu length, has no variable.
constexpr int kRecentLengthOption = 1544;
// Option 2561 keeps its variable unwritten: the accessibility link stores it.
constexpr int kUnwrittenOption = 2561;

// In registration order.
const OptionRow kOptionTable[] = {
    Str(324, u"user_name", &S::user_name),
    Str(325, u"user_initials", &S::user_initials),
    Bool(272, u"show_tooltips", &S::show_tooltips),
    Bool(273, u"show_tag_tips", &S::show_tag_tips),
    Bool(280, u"restore_last_open_docs", &S::restore_last_open_docs),
    Bool(281, u"icons_in_menus", &S::icons_in_menus),
    Bool(276, u"rules_checking_always_off", &S::rules_checking_always_off),
    Bool(275, u"enable_edit_as_wellformed", &S::enable_edit_as_wellformed),
    Bool(277, nullptr),
    Bool(279, nullptr),
    Int(kRecentLengthOption, nullptr, nullptr, 0, 15),
    Str(323, u"remote_edit_temp_dir"),
    Int(289, u"accessibility_prompting", &S::accessibility_prompting),
    Bool(305, u"activate_acctools", &S::activate_acctools),
    Bool(304, u"pin_acctools", &S::pin_acctools),
    Bool(kUnwrittenOption, u"on_screen_keyboard", &S::on_screen_keyboard),
    Str(320, u"ISMAP_type"),
    Int(512, u"view_for_open", &S::view_for_open),
    Bool(529, u"show_inline_images", &S::show_inline_images),
    Bool(530, u"show_comments", &S::show_comments),
    Bool(531, u"show_urls", &S::show_urls),
    Bool(532, u"show_head_element", &S::show_head_element),
    Bool(533, u"size_text_to_window", &S::size_text_to_window),
    Bool(278, nullptr),
    Bool(534, u"show_structure_view_by_default", &S::show_structure_view_by_default),
    Bool(535, u"keep_sv_mv_in_sync_by_default", &S::keep_sv_mv_in_sync_by_default),
    Bool(536, u"minimize_tag_icons", &S::minimize_tag_icons),
    Str(770, u"tag_icon_color", &S::tag_icon_color),
    Str(771, u"tag_icon_background_color", &S::tag_icon_background_color),
    Str(768, u"tag_font_name", &S::tag_font_name),
    Int(769, u"tag_font_size", &S::tag_font_size, 4, 200),
    Str(784, u"default_font_name", &S::default_font_name),
    Int(785, u"default_font_size", &S::default_font_size, 4, 200),
    Str(2562, u"entity_icon_color", &S::entity_icon_color),
    Str(2579, u"entity_icon_background_color", &S::entity_icon_background_color),
    Str(2563, u"entity_font_name", &S::entity_font_name),
    Int(2564, u"entity_font_size", &S::entity_font_size, 4, 200),
    Bool(2565, u"expand_entities_in_tags_on_view_too", &S::expand_entities_in_tags_on_view_too),
    Str(786, u"source_color_foreground", &S::source_color_foreground),
    Str(787, u"source_color_background", &S::source_color_background),
    Str(801, u"source_color_start_tag", &S::source_color_start_tag),
    Str(802, u"source_color_end_tag", &S::source_color_end_tag),
    Str(803, u"source_color_quote", &S::source_color_quote),
    Str(804, u"source_color_comment", &S::source_color_comment),
    Str(805, u"source_color_other_markup", &S::source_color_other_markup),
    Str(817, u"source_color_script", &S::source_color_script),
    Str(820, u"source_color_script_comment", &S::source_color_script_comment),
    Str(819, u"source_color_script_quote", &S::source_color_script_quote),
    Str(818, u"source_color_script_keyword", &S::source_color_script_keyword),
    Int(832, u"source_view_tab_size", &S::source_view_tab_size, 1, 16),
    Int(835, u"source_view_wrap", &S::source_view_wrap),
    Bool(833, u"source_view_use_tabs", &S::source_view_use_tabs),
    Bool(841, u"source_view_expand_tabs_on_save", &S::source_view_expand_tabs_on_save),
    Bool(834, u"source_view_auto_indent", &S::source_view_auto_indent),
    Bool(839, u"source_view_dont_wrap_in_tags", &S::source_view_dont_wrap_in_tags),
    Bool(840, u"source_view_line_numbering", &S::source_view_line_numbering),
    Bool(800, u"source_view_color_html", &S::source_view_color_html),
    Bool(816, u"source_view_color_script", &S::source_view_color_script),
    Int(1030, u"export_eol", &S::export_eol),
    Str(1291, u"default_image_viewer", &S::default_image_viewer),
    Str(1292, u"default_image_editor", &S::default_image_editor),
    Str(1289, u"animated_gif_viewer", &S::animated_gif_viewer),
    Str(1290, u"animated_gif_editor", &S::animated_gif_editor),
    Str(1288, u"extensions", &S::extensions),
    Str(1537, u"default_template", &S::default_template),
    Bool(1538, u"make_backup_file", &S::make_backup_file),
    Bool(1539, u"warn_before_saving", &S::warn_before_saving),
    Str(1540, u"backup_ext", &S::backup_ext),
    Str(1543, u"default_save_as_ext", &S::default_save_as_ext),
    Int(1541, u"max_changes_between_saves", &S::max_changes_between_saves, 1, 65535),
    Int(1542, u"max_time_between_saves", &S::max_time_between_saves, 1, 1090),
    Int(2049, nullptr, nullptr),
    Int(2053, nullptr, nullptr),
    Str(2057, nullptr),
    Str(2058, nullptr),
    Bool(2064, nullptr),
    Bool(2065, nullptr),
    Bool(2066, nullptr),
    Str(2067, nullptr),
    Bool(2305, u"enable_mapping"),
    Bool(2307, u"override_server_mappings"),
    Str(2306, u"map_exts"),
    Str(2310, u"miva_site_url"),
    Str(2308, u"map_from"),
    Str(2309, u"map_site"),
    Str(2566, u"document_path", &S::document_path),
    Str(2567, u"rules_path", &S::rules_path),
    Str(2568, u"import_path", &S::import_path),
    Str(2569, u"save_path", &S::save_path),
    Str(2570, u"templates_path", &S::templates_path),
    Str(2571, u"styles_path", &S::styles_path),
    Str(2572, u"document_ext", &S::document_ext),
    Str(2573, u"rules_ext", &S::rules_ext),
    Str(2574, u"export_ext", &S::export_ext),
    Str(2575, u"import_ext", &S::import_ext),
    Str(2576, u"styles_ext", &S::styles_ext),
    Str(2577, u"template_ext", &S::template_ext),
    Str(2578, u"entity_ext", &S::entity_ext),
};

// The file-open panes of the shell that follow a folder or extension option.
struct PaneLink {
  int option;
  int panes[2];  // 0 after the first: one pane only
};
const PaneLink kFolderPanes[] = {{2566, {0, -1}}, {2567, {1, -1}}, {2568, {5, -1}}, {2571, {32, 33}}};
const PaneLink kFilterPanes[] = {{2572, {0, -1}}, {2573, {1, -1}}, {2574, {5, -1}}, {2576, {32, 33}}};

constexpr int kRestartNotice = 3175;
constexpr int kIconsInMenusNote = 3387;
constexpr int kRecentLengthNote = 3321;

std::u16string ResourceText(int number) {
  const auto text = pvResourceString(static_cast<std::uint16_t>(number));
  return text ? std::u16string(*text) : std::u16string();
}

std::u16string_view TextOf(const PVSettingText* setting) {
  return setting && *setting ? std::u16string_view(**setting) : std::u16string_view();
}

bool IsIn(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

const PaneLink* FindLink(std::span<const PaneLink> links, int id) {
  for (const PaneLink& link : links) {
    if (link.option == id) return &link;
  }
  return nullptr;
}

// The initial value of an option the start-up settings do not hold.
PVSettingText ReadText(const char16_t* name) {
  if (!name) return std::nullopt;
  PVWChar* value = pvGetIniString(name, nullptr);
  if (!value) return std::nullopt;
  std::u16string text(value);
  pvFree(value);
  return text;
}

}  // namespace

std::u16string pvMakeViewerVarName(std::u16string_view extension) {
  std::u16string name(u"viewer_");
  for (char16_t c : extension) name += (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
  return name;
}

std::u16string pvMakeEditorVarName(std::u16string_view extension) {
  std::u16string name(u"editor_");
  for (char16_t c : extension) name += (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
  return name;
}

PVOptionRegistry::PVOptionRegistry(PVOptionReactions& reactions) : reactions_(reactions) {
  recentLength_ = std::clamp(reactions_.GetRecentFileMenuLength(), 0, 15);
  RegisterTable();
}

PVOptionRegistry::~PVOptionRegistry() = default;

void PVOptionRegistry::RegisterTable() {
  S& settings = pvSettings();
  for (const OptionRow& row : kOptionTable) {
    const std::u16string_view name = row.name ? std::u16string_view(row.name) : std::u16string_view();
    switch (row.kind) {
      case K::kString:
      case K::kList: {
        PVSettingText* text = row.text ? &(settings.*row.text) : &ownTexts_.emplace_back(ReadText(row.name));
        RegisterStringOption(row.id, name, text);
        break;
      }
      case K::kBool: {
        bool* flag = row.flag ? &(settings.*row.flag)
                              : &ownFlags_.emplace_back(row.name && pvGetIniBool(row.name, false));
        RegisterBoolOption(row.id, name, flag);
        break;
      }
      case K::kInt: {
        int* number = row.number ? &(settings.*row.number)
                                 : &ownNumbers_.emplace_back(row.id == kRecentLengthOption ? recentLength_ : 0);
        RegisterIntOption(row.id, name, number, row.minimum, row.maximum);
        break;
      }
    }
  }
}

PVOption& PVOptionRegistry::Append(PVOption option) {
  PVOption& entry = entries_.emplace_back(std::move(option));
  if (last_)
    last_->next = &entry;
  else
    first_ = &entry;
  last_ = &entry;
  return entry;
}

PVOption* PVOptionRegistry::Find(int id) {
  for (PVOption* option = first_; option; option = option->next) {
    if (option->id == id) return option;
  }
  return nullptr;
}

PVOption* PVOptionRegistry::RegisterStringOption(int id, std::u16string_view name, PVSettingText* setting) {
  return &Append({.id = id, .name = std::u16string(name), .kind = K::kString, .text = setting});
}

PVOption* PVOptionRegistry::RegisterListOption(int id, std::u16string_view name, PVSettingText* setting) {
  return &Append({.id = id, .name = std::u16string(name), .kind = K::kList, .text = setting});
}

PVOption* PVOptionRegistry::RegisterBoolOption(int id, std::u16string_view name, bool* setting) {
  return &Append({.id = id, .name = std::u16string(name), .kind = K::kBool, .flag = setting});
}

PVOption* PVOptionRegistry::RegisterIntOption(int id, std::u16string_view name, int* setting, int minimum,
                                              int maximum) {
  return &Append({.id = id, .name = std::u16string(name), .kind = K::kInt, .number = setting,
                  .minimum = minimum, .maximum = maximum});
}

void PVOptionRegistry::SetOptionString(PVOption& option, std::u16string_view text) {
  if ((option.kind != K::kString && option.kind != K::kList) || !option.text) return;
  if (TextOf(option.text) == text) return;
  *option.text = text.empty() ? PVSettingText() : PVSettingText(std::u16string(text));
  option.changed = true;
}

void PVOptionRegistry::SetOptionBool(PVOption& option, bool value) {
  if (option.kind != K::kBool || !option.flag || *option.flag == value) return;
  *option.flag = value;
  option.changed = true;
}

void PVOptionRegistry::SetOptionInt(PVOption& option, int value) {
  if (option.kind != K::kInt || !option.number || *option.number == value) return;
  *option.number = value;
  option.changed = true;
}

PVExtraOption& PVOptionRegistry::RegisterExtraOption(std::u16string_view name, int id) {
  if (PVExtraOption* known = FindExtraOption(name)) {
    known->kept = ReadText(known->name.c_str());
    return *known;
  }
  PVExtraOption& extra = extras_.emplace_back();
  extra.name = std::u16string(name);
  extra.value = ReadText(extra.name.c_str());
  extra.kept = extra.value;
  extra.option = RegisterStringOption(id, name, &extra.value);
  return extra;
}

void PVOptionRegistry::RegisterFileToolOptions(std::u16string_view extension) {
  RegisterExtraOption(pvMakeViewerVarName(extension), 1281);
  RegisterExtraOption(pvMakeEditorVarName(extension), 1282);
}

PVExtraOption* PVOptionRegistry::FindExtraOption(std::u16string_view name) {
  for (PVExtraOption& extra : extras_) {
    if (extra.name == name) return &extra;
  }
  return nullptr;
}

void PVOptionRegistry::RevertExtraOptions() {
  for (PVExtraOption& extra : extras_) {
    if (!extra.option->changed) continue;
    extra.value = extra.kept;
    extra.option->changed = false;
  }
}

void PVOptionRegistry::WriteVariable(const PVOption& option) {
  if (option.name.empty()) return;
  const PVWChar* name = option.name.c_str();
  switch (option.kind) {
    case K::kString:
      setrc(name, std::u16string(TextOf(option.text)).c_str());
      break;
    case K::kBool:
      if (option.id != kUnwrittenOption) setrc(name, *option.flag ? u"true" : u"false");
      break;
    case K::kInt: {
      const std::string digits = std::to_string(*option.number);
      setrc(name, std::u16string(digits.begin(), digits.end()).c_str());
      break;
    }
    case K::kList:
      pvSetIniList(name, option.text && *option.text ? (*option.text)->c_str() : nullptr);
      break;
  }
}

void PVOptionRegistry::React(const PVOption& option) {
  const int id = option.id;
  if (id == 272) {
    reactions_.ShowToolTips(*option.flag);
  } else if (id == 276) {
    reactions_.BringRulesCheckingInLine(*option.flag);
  } else if (id == 281) {
    restartNotes_ += ResourceText(kIconsInMenusNote) + u", ";
  } else if (id == 529) {
    reactions_.ShowInlineImages(*option.flag);
    restyle_ = relayout_ = true;
    reactions_.UpdateCommandStates();
  } else if (id == 275 || id == 305) {
    reactions_.UpdateCommandStates();
  } else if (id == 530) {
    reactions_.ShowComments(*option.flag);
    restyle_ = relayout_ = true;
  } else if (id == 532) {
    reactions_.ShowHeadElement(*option.flag);
    relayout_ = true;
  } else if (id == 533) {
    reactions_.ResetCaretVisibility();
  } else if (id == 536) {
    reactions_.SetMinimizedTagIcons(*option.flag);
    restyle_ = true;
  } else if (id == 768 || id == 769) {
    if (id == 768) reactions_.RecomputeFontFamilies();
    restyle_ = true;
    reactions_.RemakeTagLabelFont();
  } else if (IsIn(id, {770, 771, 2562, 2579})) {
    reactions_.RecomputeTagIcons();
    relayout_ = true;
  } else if (IsIn(id, {784, 785, 832, 835, 839, 840})) {
    restyle_ = relayout_ = true;
  } else if (IsIn(id, {786, 787, 800, 801, 802, 803, 804, 805, 816, 817, 818, 819, 820})) {
    if (reactions_.SourceColorsAffectView()) restyle_ = relayout_ = true;
  } else if (IsIn(id, {833, 834, 841})) {
    sourceRefresh_ = true;
  } else if (id == kRecentLengthOption) {
    recentLength_ = std::clamp(*option.number, 0, 15);
    reactions_.StoreRecentFileMenuLength(recentLength_);
    restartNotes_ += ResourceText(kRecentLengthNote) + u", ";
  } else if (id == 2563 || id == 2564) {
    if (id == 2563) reactions_.RecomputeFontFamilies();
    restyle_ = true;
  } else if (const PaneLink* folder = FindLink(kFolderPanes, id)) {
    for (int pane : folder->panes) {
      if (pane >= 0) reactions_.SetPaneFolder(pane, TextOf(option.text));
    }
    if (id == 2567) reactions_.SetRulesRegistryPath(TextOf(option.text));
  } else if (const PaneLink* filter = FindLink(kFilterPanes, id)) {
    const std::u16string pattern = u"*" + std::u16string(TextOf(option.text));
    for (int pane : filter->panes) {
      if (pane >= 0) reactions_.SetPaneFilter(pane, pattern);
    }
  }
}

int PVOptionRegistry::ApplyOptions() {
  restyle_ = relayout_ = sourceView_ = sourceRefresh_ = false;
  restartNotes_.clear();
  for (PVOption* option = first_; option; option = option->next) {
    if (!option->changed) continue;
    WriteVariable(*option);
    React(*option);
    option->changed = false;
  }
  reactions_.RefreshViews(restyle_, relayout_, sourceView_, sourceRefresh_, false);
  if (!restartNotes_.empty()) {
    restartNotes_.resize(restartNotes_.size() - 2);
    const std::u16string format = ResourceText(kRestartNotice);
    const PVFormatArg args[] = {PVFormatArg(pvGetMessageCaption()), PVFormatArg(restartNotes_)};
    const std::u16string notice = pvFormatMessageToString(format.c_str(), args);
    pvInfoBox(notice.c_str());
  }
  return saverc();
}
