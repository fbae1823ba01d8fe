#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The process-wide settings the engine reads at start-up, one member per
// configuration variable, named as the variable. The meaning of each belongs
// to the code that uses it. Before start-up every member holds its default,
// so that settings asked for early never come back empty.
using PVSettingText = std::optional<std::u16string>;  // none: unset, without default

// The pretty-printer's tag lists, each read as a numbered list and split at
// every ";" (untrimmed) into items.
enum PVTagList : int {
  kIndentTags, kNewLineBeforeStartTags, kNewLineBeforeEndTags, kNewLineAfterStartTags,
  kNewLineAfterEndTags, kBlankLineBeforeStartTags, kBlankLineBeforeEndTags,
  kBlankLineAfterStartTags, kBlankLineAfterEndTags, kParagraphChildElms, kTagListCount
};

struct PVStartupSettings {
  PVStartupSettings();  // every member at its default

  // Base level.
  PVSettingText default_macro_language;
  int undo_limit;
  int export_eol;
  bool show_rules_check_off_dialog, use_local_color_defs;
  PVSettingText highlight_mode;
  int colormap_segment_size;
  PVSettingText default_font_name;
  int default_font_size;
  PVSettingText mswindows_dde_app_name;
  bool active_thumb_scrolling;
  int context_area_width;
  bool fix_image_urls_on_export, fix_sysid_url_on_export;
  std::array<PVSettingText, 10> cursor_file;  // cursor_file0 ... cursor_file9

  // Folders.
  PVSettingText styles_path, rules_path, import_path, document_path, save_path, templates_path,
      macro_path, custom_macro_path, entity_path, tbr_path, ctm_path, qft_path, toolbar_icon_path;

  // Files and extensions.
  PVSettingText macro_ext, custom_macro_ext, macro_file, extid_map, default_template, document_ext,
      template_ext, import_ext, export_ext, rules_ext, backup_ext, styles_ext, entity_ext,
      default_save_as_ext, xml_file_extensions, schema_file_extensions, dtd_file_extensions,
      default_author_name;

  // Editing and saving.
  bool show_head_element, restore_last_open_docs, icons_in_menus, use_inline_IME;
  PVSettingText IME_font_name;
  int IME_font_size;
  bool prompt_for_attrs, include_required_elements, rules_checking_always_off, warn_before_saving;
  int max_changes_between_saves, max_time_between_saves;
  bool make_backup_file;

  // Tags-on view, entities and tables.
  PVSettingText tag_font_name;
  int tag_font_size;
  PVSettingText tag_icon_color, tag_icon_background_color;
  bool minimize_tag_icons;
  PVSettingText entity_font_name;
  int entity_font_size;
  PVSettingText entity_icon_color, entity_icon_background_color;
  bool size_text_to_window, size_table_to_parent, insert_NBSP_into_new_table_cell_if_empty,
      display_place_marker_for_float, import_tables_as_graphical, import_cals_tables_as_graphical,
      show_structure_view_by_default, keep_sv_mv_in_sync_by_default;

  // Pictures standing in for images that cannot be shown, and for empty elements.
  PVSettingText unavailable_image, unsupported_image, empty_element_image;

  // User identity.
  PVSettingText user_name, user_initials, user_role, organization;

  // Source view colours and options.
  PVSettingText source_color_foreground, source_color_background, source_color_start_tag,
      source_color_end_tag, source_color_script, source_color_quote, source_color_comment,
      source_color_decl, source_color_sub_decl, source_color_proc_inst, source_color_cdata,
      source_color_table_tag, source_color_main_tag, source_color_anchor_tag, source_color_image_tag,
      source_color_other_tag, source_color_script_comment, source_color_script_quote,
      source_color_script_keyword, source_color_other_markup, source_color_entity_ref;
  int source_view_wrap, source_view_tab_size;
  bool source_view_use_tabs, source_view_expand_tabs_on_save, source_view_auto_indent,
      source_view_line_numbering, source_view_color_html, source_view_color_script,
      source_view_dont_wrap_in_tags, color_entity_refs_in_text;

  // Outside image tools.
  PVSettingText extensions, ulead_key, ulead_product, ulead_viewer, ulead_editor, ulead_thumbnail,
      ulead_ani, ulead_ani_key, default_image_viewer, default_image_editor, thumbnail_browser,
      viewer_gif, viewer_png, viewer_jpg, editor_gif, editor_png, editor_jpg,
      default_animated_image_editor, animated_gif_viewer, animated_gif_editor;

  // Views and accessibility.
  int view_for_open;
  bool open_as_wellformed, enable_edit_as_wellformed;
  std::vector<std::u16string> wysiwyg_nodes_to_hide;
  bool format_tags, show_comments, show_ignored_marked_sections,
      expand_entities_in_tags_on_view_too, show_urls, one_line_context_view, activate_acctools,
      on_screen_keyboard, pin_acctools;
  int accessibility_prompting;
  PVSettingText accessibility_description_file;

  // Export and pretty-printing.
  bool export_doc_type_dec, export_sgml_dec, export_add_line_breaks;
  int export_max_line_len;
  bool validate_before_export, fix_URLs_on_remotesave, pretty_printing_enabled;
  int export_indent_spaces, xml_export_indent_spaces;
  std::array<std::vector<std::u16string>, kTagListCount> export_tag_lists, xml_export_tag_lists;

  // Help, find, printing, document management, tips.
  PVSettingText help_file, help_context_file, help_on_help_file;
  bool use_htmlhelp;
  PVSettingText info_mgr, info_mgr_topic;
  bool find_whole_words, find_case_sensitive, find_backward, find_wrap, find_patterns;
  PVSettingText print_filter, print_left_header, print_middle_header, print_right_header,
      print_left_footer, print_middle_footer, print_right_footer, print_letter_bbox,
      print_legal_bbox, print_a4_bbox, print_b5_bbox, wysiwg_printer_font_name;
  int wysiwg_printer_font_size;
  bool own_menu_items_for_dms, access_dms_files, local_only_autosave_of_dms_file,
      edit_url_uses_dms, use_open_market, show_tooltips, show_tag_tips,
      show_fixed_attrs_in_tag_tips, max_first_doc;
  PVSettingText css_styles_editor;

  // After the command line.
  PVSettingText action_on_space_typed_in_element_content;
  bool spaces_typed_as_data_chars;  // action_on_space_typed_in_element_content is "insert_as_data_char"
  bool OASIS_override, use_extid_mapping, make_catalog_dump_file;
  PVSettingText log_file;
  bool make_log_file, draw_grid_on_borderless_tables, tags_on_graphical_tables,
      CALS_table_auto_layout;
  PVSettingText about_rtf_file;
  bool enable_toolbar_customization;

  // The HTML tools, read by the most derived level after everything above.
  int unique_attribute_value_max_tries;
  PVSettingText map_editor, map_editor_app_name, wd_map_app_name, map_editor_topic, map_editor_ping,
      map_editor_terminate, wd_map_editor_terminate, extra_wdpro_exts;
  bool enable_mapping;  // local paths of map_exts files become URLs of the local server
  PVSettingText map_exts;
  bool override_server_mappings;  // map_site and map_from instead of the local server's own
  PVSettingText map_site, map_from, miva_key, miva_dir_key_name, miva_port_key_name, miva_site_url,
      miva_open_dialog_exts, miva_open_dialog_title, miva_open_show_checkbox_text, miva_open_text_1,
      miva_open_text_2, miva_open_text_3, miva_open_text_4, miva_open_text_5, miva_open_text_6,
      miva_open_text_7, miva_open_help_text;
  int miva_open_help_id;
  bool miva_open_show_dialog;
  PVSettingText fx_chooser_viewer, assets_path, source_view_keywords_path, fx_chooser_root_page,
      ISMAP_path, ISMAP_ext, ISMAP_type, image_ext, image_exts, image_path, url_file_ext, url_file_path,
      hotlist_path, applet_ext, applet_path;
  bool urls_default_to_relative;
  PVSettingText rules_file;
  bool show_inline_images;
  PVSettingText publish_change_from, publish_change_to, structure_view_opened_node_image,
      structure_view_closed_node_image, structure_view_leaf_node_image, internet_session_agent;
  int internet_session_proxy_access;
  PVSettingText internet_session_proxy, internet_session_proxy_bypass;
  bool internet_session_cache;
  PVSettingText internet_session_http_request_header;
  int internet_session_dialog_delay;  // milliseconds
  PVSettingText html_browser_path, image_viewer_path, img_ext, net_img_ext, drop_images_as;
  // Read for the configuration's sake only: no library is loaded from it.
  PVSettingText infuse_dll, infuse_proc;
};

// The settings in force; usable from the first call, before any engine exists.
PVStartupSettings& pvSettings();

// The name of a tag list's variable, without the "xml_" of the XML set.
std::u16string_view pvTagListName(PVTagList list);
// The UI font of the system, the default of IME_font_name.
inline constexpr char16_t kSystemUiFontName[] = u"Sans";

// What the readers need that the configuration does not hold.
struct PVSettingsContext {
  std::u16string documentsDir;  // the user's documents folder
  std::u16string productName;   // the program's base name, for the default macro file
  std::u16string ddeAppName;    // the application's default of mswindows_dde_app_name
  std::u16string loginName;     // the user's login name
  std::u16string rulesFile;     // the application's default of rules_file
};

// The readers of the engine's levels, in the order start-up calls them.
void pvReadBaseSettings(PVStartupSettings& settings);
// The services level up to the command line.
void pvReadServicesSettings(PVStartupSettings& settings, const PVSettingsContext& context);
// The services level after the command line was read.
void pvReadLateServicesSettings(PVStartupSettings& settings);
// The HTML level's table (the parent levels' overlapping variables read
// again, their defaults the ones in force), then what follows from it.
void pvReadApplicationSettings(PVStartupSettings& settings, const PVSettingsContext& context);
// The user identity: user_name (default the login name), user_initials (default
// built from user_name), user_role and organization.
void pvReadUserIdentity(PVStartupSettings& settings, std::u16string_view loginName);

// The first non-blank character of each blank-separated word, in order.
std::u16string pvInitialsOf(std::u16string_view name);
// Whether the extension (with or without its ".") is an item of the list
// setting, compared without regard to case and with double quotes removed.
bool pvIsXmlFileExtension(const char16_t* extension);
bool pvIsSchemaFileExtension(const char16_t* extension);
// The names of the three file-kind lists.
std::u16string_view pvXmlFileExtensionsName();
std::u16string_view pvSchemaFileExtensionsName();
std::u16string_view pvDtdFileExtensionsName();
// Appends a name to wysiwyg_nodes_to_hide and stores the list back.
void pvAddWysiwygNodeToHide(std::u16string_view name);
