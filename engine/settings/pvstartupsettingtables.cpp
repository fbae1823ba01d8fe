/*
 * Builds the ordered tables of defaults for the start-up settings, one row per configuration
 * variable, joining its name to the member it fills through a pointer to member. Nothing is read
 * or stored here: a reader walks the spans handed out at the end and writes through each row's
 * field. The order of rows and tables carries meaning, because some rows take their default from a
 * setting read earlier, and the HTML table repeats variables of earlier tables to replace their
 * defaults. The tag lists for pretty-printing are kept out of the tables and come from a function
 * of their own.
 */
#include "engine/settings/pvstartupsettingtables.h"

namespace {

using F = PVStartupSettings;
using E = PVSettingEntry;
using R = PVRuntimeDefault;

// Makes a row for a text setting. Leaving out the text keeps a null pointer, which the entry takes
// as no default at all; default_template is such a row. The parameter type admits text members
// alone, so a number or switch passed here does not compile. The name and the member are two
// separate spellings that the compiler cannot compare, so change both together. The row keeps the
// bare pointer, hence the text must be a literal or live as long.
E S(const char16_t* name, PVSettingText F::*field, const char16_t* text = nullptr) {
  return {name, field, text};
}
// Makes a text row whose default is another setting, named by a member pointer and therefore
// looked up when the row is read, not when the table is built. For example tbr_path names
// rules_path: if the configuration sets rules_path to another folder, tbr_path follows it there
// instead of falling back to the shipped Rules folder. The source must stand in an earlier row or
// table, or the copy would be taken before it is filled. The zeros only pad the number fields to
// reach the seventh one.
E From(const char16_t* name, PVSettingText F::*field, PVSettingText F::*from) {
  return {name, field, nullptr, 0, 0, 0, from};
}
// Makes a text row whose default is known only on the running machine; the row holds just the
// kind, and the reader has to work out the value. The optional text is a second choice beside it:
// assets_path carries both kAssetsRoot and the shipped Assets folder, while document_path carries
// kDocumentsDir and no text. A new kind needs an enumerator in PVRuntimeDefault and handling in
// the reader.
E Run(const char16_t* name, PVSettingText F::*field, R runtime, const char16_t* text = nullptr) {
  return {name, field, text, 0, 0, 0, nullptr, runtime};
}
// Makes a row for a whole number with its range. The three numbers have one type, so swapping them
// still compiles: the order is default, minimum, maximum, as in 10, 0, 65535 for undo_limit.
// Nothing here checks that the default lies in the range. Both ends count as allowed values, since
// view_for_open defaults to its maximum 2 and internet_session_dialog_delay to its minimum 1000.
E I(const char16_t* name, int F::*field, int value, int minimum, int maximum) {
  return {name, field, nullptr, value, minimum, maximum};
}
// Makes a row for a switch, kept as 1 or 0 in the same number field that whole numbers use. The
// range stays 0 to 0 and means nothing for a switch: limiting a default of 1 to it would give 0. A
// reader must therefore tell the kinds apart by the type held in the field variant before it looks
// at the range.
E B(const char16_t* name, bool F::*field, bool value) { return {name, field, nullptr, value ? 1 : 0}; }

// The first table read. Its rows hold plain defaults and depend on no other setting, so their
// order among themselves is free. Two of them are given again in the HTML table: undo_limit goes
// from 10 to 30, and mswindows_dde_app_name gets a runtime default. Changing those two here has no
// effect on the defaults in force once the HTML level has been read.
const E kBase[] = {
    S(u"default_macro_language", &F::default_macro_language, u"VBScript"),
    I(u"undo_limit", &F::undo_limit, 10, 0, 65535),
    I(u"export_eol", &F::export_eol, 0, 0, 3),
    B(u"show_rules_check_off_dialog", &F::show_rules_check_off_dialog, false),
    B(u"use_local_color_defs", &F::use_local_color_defs, true),
    S(u"highlight_mode", &F::highlight_mode, u"Default"),
    I(u"colormap_segment_size", &F::colormap_segment_size, 16, 0, 65535),
    S(u"default_font_name", &F::default_font_name, u"Courier New"),
    I(u"default_font_size", &F::default_font_size, 10, 6, 32767),
    S(u"mswindows_dde_app_name", &F::mswindows_dde_app_name, u"PVGA"),
    B(u"active_thumb_scrolling", &F::active_thumb_scrolling, true),
    I(u"context_area_width", &F::context_area_width, 120, 0, 65535),
    B(u"fix_image_urls_on_export", &F::fix_image_urls_on_export, true),
    B(u"fix_sysid_url_on_export", &F::fix_sysid_url_on_export, true),
};

// Row order matters here: document_path must precede save_path, rules_path must precede tbr_path
// and ctm_path, and import_ext must precede export_ext, because the later ones copy the earlier.
// The ${PVDIR} mark is stored as it stands and is not expanded in this table. The HTML table later
// replaces the defaults of document_ext, import_ext, rules_ext and size_text_to_window. Keep
// numbers inside their ranges when editing: max_time_between_saves starts at 1000 with a maximum
// of 1090, so a default of 1100 would also need a higher maximum.
const E kServices[] = {
    // Folders.
    S(u"styles_path", &F::styles_path, u"${PVDIR}\\Display"),
    S(u"rules_path", &F::rules_path, u"${PVDIR}\\Rules"),
    S(u"import_path", &F::import_path, u"."),
    Run(u"document_path", &F::document_path, R::kDocumentsDir),
    From(u"save_path", &F::save_path, &F::document_path),
    S(u"templates_path", &F::templates_path, u"${PVDIR}\\Template"),
    S(u"macro_path", &F::macro_path, u"${PVDIR}\\Macros"),
    S(u"custom_macro_path", &F::custom_macro_path, u"${PVDIR}\\Startup"),
    S(u"entity_path", &F::entity_path, u"${PVDIR}\\Rules\\entities"),
    From(u"tbr_path", &F::tbr_path, &F::rules_path),
    From(u"ctm_path", &F::ctm_path, &F::rules_path),
    S(u"qft_path", &F::qft_path, u"${PVDIR}\\Forms"),
    S(u"toolbar_icon_path", &F::toolbar_icon_path, u"${PVDIR}\\Icons"),
    // Files and extensions.
    S(u"macro_ext", &F::macro_ext, u".mcr"),
    S(u"custom_macro_ext", &F::custom_macro_ext, u".mcr"),
    Run(u"macro_file", &F::macro_file, R::kMacroFile),
    S(u"extid_map", &F::extid_map, u"${PVDIR}/extid.map"),
    S(u"default_template", &F::default_template),
    S(u"document_ext", &F::document_ext, u".ts"),
    S(u"template_ext", &F::template_ext, u".xml"),
    S(u"import_ext", &F::import_ext, u".sgm"),
    From(u"export_ext", &F::export_ext, &F::import_ext),
    S(u"rules_ext", &F::rules_ext, u".rls"),
    S(u"backup_ext", &F::backup_ext, u".bak"),
    S(u"styles_ext", &F::styles_ext, u".css"),
    S(u"entity_ext", &F::entity_ext, u".ent"),
    S(u"default_save_as_ext", &F::default_save_as_ext, u".xml"),
    S(u"xml_file_extensions", &F::xml_file_extensions, u"xml;ux;ent"),
    S(u"schema_file_extensions", &F::schema_file_extensions, u"xsd;rld"),
    S(u"dtd_file_extensions", &F::dtd_file_extensions, u"dtd;rlx"),
    S(u"default_author_name", &F::default_author_name),
    // Editing and saving.
    B(u"show_head_element", &F::show_head_element, true),
    B(u"restore_last_open_docs", &F::restore_last_open_docs, true),
    B(u"icons_in_menus", &F::icons_in_menus, true),
    B(u"use_inline_IME", &F::use_inline_IME, false),
    S(u"IME_font_name", &F::IME_font_name, kSystemUiFontName),
    I(u"IME_font_size", &F::IME_font_size, 10, 2, 64),
    B(u"prompt_for_attrs", &F::prompt_for_attrs, false),
    B(u"include_required_elements", &F::include_required_elements, true),
    B(u"rules_checking_always_off", &F::rules_checking_always_off, false),
    B(u"warn_before_saving", &F::warn_before_saving, true),
    I(u"max_changes_between_saves", &F::max_changes_between_saves, 64000, 1, 65535),
    I(u"max_time_between_saves", &F::max_time_between_saves, 1000, 1, 1090),
    B(u"make_backup_file", &F::make_backup_file, false),
    // Tags-on view, entities and tables.
    S(u"tag_font_name", &F::tag_font_name, u"Arial"),
    I(u"tag_font_size", &F::tag_font_size, 8, 4, 200),
    S(u"tag_icon_color", &F::tag_icon_color, u"000000"),
    S(u"tag_icon_background_color", &F::tag_icon_background_color, u"DEDEDE"),
    B(u"minimize_tag_icons", &F::minimize_tag_icons, false),
    S(u"entity_font_name", &F::entity_font_name, u"Arial"),
    I(u"entity_font_size", &F::entity_font_size, 8, 4, 200),
    S(u"entity_icon_color", &F::entity_icon_color, u""),
    S(u"entity_icon_background_color", &F::entity_icon_background_color, u""),
    B(u"size_text_to_window", &F::size_text_to_window, false),
    B(u"size_table_to_parent", &F::size_table_to_parent, true),
    B(u"insert_NBSP_into_new_table_cell_if_empty", &F::insert_NBSP_into_new_table_cell_if_empty, true),
    B(u"display_place_marker_for_float", &F::display_place_marker_for_float, true),
    B(u"import_tables_as_graphical", &F::import_tables_as_graphical, true),
    B(u"import_cals_tables_as_graphical", &F::import_cals_tables_as_graphical, false),
    B(u"show_structure_view_by_default", &F::show_structure_view_by_default, true),
    B(u"keep_sv_mv_in_sync_by_default", &F::keep_sv_mv_in_sync_by_default, false),
};

// Rows here stand alone, with no copied or runtime defaults, so they can be moved freely within
// the table. Colours are texts of six hex digits without a leading sign, and a new one should keep
// that form. The view and export rows near the end come back in the HTML table; of those,
// format_tags is the one whose default differs, false here and true there. The rows without a text
// leave their tool or viewer unset.
const E kServicesLater[] = {
    // Source view colours.
    S(u"source_color_foreground", &F::source_color_foreground, u"000000"),
    S(u"source_color_background", &F::source_color_background, u"FFFFFF"),
    S(u"source_color_start_tag", &F::source_color_start_tag, u"FF0000"),
    S(u"source_color_end_tag", &F::source_color_end_tag, u"FF0000"),
    S(u"source_color_script", &F::source_color_script, u"008000"),
    S(u"source_color_quote", &F::source_color_quote, u"0000FF"),
    S(u"source_color_comment", &F::source_color_comment, u"800080"),
    S(u"source_color_decl", &F::source_color_decl, u"008080"),
    S(u"source_color_sub_decl", &F::source_color_sub_decl, u"000080"),
    S(u"source_color_proc_inst", &F::source_color_proc_inst, u"000080"),
    S(u"source_color_cdata", &F::source_color_cdata, u"000080"),
    S(u"source_color_table_tag", &F::source_color_table_tag, u"8000FF"),
    S(u"source_color_main_tag", &F::source_color_main_tag, u"0000A0"),
    S(u"source_color_anchor_tag", &F::source_color_anchor_tag, u"008000"),
    S(u"source_color_image_tag", &F::source_color_image_tag, u"808000"),
    S(u"source_color_other_tag", &F::source_color_other_tag, u"804000"),
    S(u"source_color_script_comment", &F::source_color_script_comment, u"FF9900"),
    S(u"source_color_script_quote", &F::source_color_script_quote, u"009900"),
    S(u"source_color_script_keyword", &F::source_color_script_keyword, u"000099"),
    S(u"source_color_other_markup", &F::source_color_other_markup, u"008080"),
    S(u"source_color_entity_ref", &F::source_color_entity_ref, u"808080"),
    // Source view options.
    I(u"source_view_wrap", &F::source_view_wrap, 0, 0, 2),
    I(u"source_view_tab_size", &F::source_view_tab_size, 3, 1, 16),
    B(u"source_view_use_tabs", &F::source_view_use_tabs, true),
    B(u"source_view_expand_tabs_on_save", &F::source_view_expand_tabs_on_save, false),
    B(u"source_view_auto_indent", &F::source_view_auto_indent, true),
    B(u"source_view_line_numbering", &F::source_view_line_numbering, true),
    B(u"source_view_color_html", &F::source_view_color_html, true),
    B(u"source_view_color_script", &F::source_view_color_script, true),
    B(u"source_view_dont_wrap_in_tags", &F::source_view_dont_wrap_in_tags, false),
    B(u"color_entity_refs_in_text", &F::color_entity_refs_in_text, true),
    // Outside image tools: the tools' own folders are searched for by the
    // variables below; what nobody set stays unset.
    S(u"extensions", &F::extensions, u""),
    S(u"ulead_key", &F::ulead_key, u"Software\\Ulead Systems"),
    S(u"ulead_product", &F::ulead_product, u"Ulead PhotoImpact"),
    S(u"ulead_viewer", &F::ulead_viewer, u"viewer3.exe"),
    S(u"ulead_editor", &F::ulead_editor, u"iedit3l.exe"),
    S(u"ulead_thumbnail", &F::ulead_thumbnail, u"pe42.exe;pe3.exe"),
    S(u"ulead_ani", &F::ulead_ani, u"ga_main.exe"),
    S(u"ulead_ani_key", &F::ulead_ani_key,
      u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ga_main.exe\\1.5\\Full"),
    S(u"default_image_viewer", &F::default_image_viewer),
    S(u"default_image_editor", &F::default_image_editor),
    S(u"thumbnail_browser", &F::thumbnail_browser),
    S(u"viewer_gif", &F::viewer_gif),
    S(u"viewer_png", &F::viewer_png),
    S(u"viewer_jpg", &F::viewer_jpg),
    S(u"editor_gif", &F::editor_gif),
    S(u"editor_png", &F::editor_png),
    S(u"editor_jpg", &F::editor_jpg),
    S(u"default_animated_image_editor", &F::default_animated_image_editor),
    S(u"animated_gif_viewer", &F::animated_gif_viewer),
    S(u"animated_gif_editor", &F::animated_gif_editor),
    // Views and accessibility (wysiwyg_nodes_to_hide is an array, read apart).
    I(u"view_for_open", &F::view_for_open, 2, 0, 2),
    B(u"open_as_wellformed", &F::open_as_wellformed, false),
    B(u"enable_edit_as_wellformed", &F::enable_edit_as_wellformed, true),
    B(u"format_tags", &F::format_tags, false),
    B(u"show_comments", &F::show_comments, true),
    B(u"show_ignored_marked_sections", &F::show_ignored_marked_sections, true),
    B(u"expand_entities_in_tags_on_view_too", &F::expand_entities_in_tags_on_view_too, false),
    B(u"show_urls", &F::show_urls, false),
    B(u"one_line_context_view", &F::one_line_context_view, false),
    B(u"activate_acctools", &F::activate_acctools, false),
    B(u"on_screen_keyboard", &F::on_screen_keyboard, false),
    B(u"pin_acctools", &F::pin_acctools, false),
    I(u"accessibility_prompting", &F::accessibility_prompting, 0, 0, 2),
    S(u"accessibility_description_file", &F::accessibility_description_file),
    // Export and pretty-printing (the tag lists are read apart).
    B(u"export_doc_type_dec", &F::export_doc_type_dec, true),
    B(u"export_sgml_dec", &F::export_sgml_dec, false),
    B(u"export_add_line_breaks", &F::export_add_line_breaks, true),
    I(u"export_max_line_len", &F::export_max_line_len, 80, 0, 65535),
    B(u"validate_before_export", &F::validate_before_export, true),
    B(u"fix_URLs_on_remotesave", &F::fix_URLs_on_remotesave, true),
    B(u"pretty_printing_enabled", &F::pretty_printing_enabled, true),
    I(u"export_indent_spaces", &F::export_indent_spaces, 2, 0, 16),
    I(u"xml_export_indent_spaces", &F::xml_export_indent_spaces, 2, 0, 16),
};

// The page headers and footers have no default text, so they stay unset unless configured. Each
// bbox is one text of four numbers parted by spaces, not four settings, so a change has to keep
// all four in place. help_file appears again in the HTML table with the same text; a new help file
// name has to be entered in both.
const E kHelpAndPrinting[] = {
    S(u"help_file", &F::help_file, u"${PVDIR}\\quenta.chm"),
    S(u"help_context_file", &F::help_context_file, u"${PVDIR}\\quenta.chm"),
    S(u"help_on_help_file", &F::help_on_help_file, u"${PVDIR}\\viewhlp.chm"),
    B(u"use_htmlhelp", &F::use_htmlhelp, true),
    S(u"info_mgr", &F::info_mgr, u"infomgr"),
    S(u"info_mgr_topic", &F::info_mgr_topic, u"exec"),
    B(u"find_whole_words", &F::find_whole_words, false),
    B(u"find_case_sensitive", &F::find_case_sensitive, false),
    B(u"find_backward", &F::find_backward, false),
    B(u"find_wrap", &F::find_wrap, false),
    B(u"find_patterns", &F::find_patterns, false),
    S(u"print_filter", &F::print_filter, u"lpr"),
    S(u"print_left_header", &F::print_left_header),
    S(u"print_middle_header", &F::print_middle_header),
    S(u"print_right_header", &F::print_right_header),
    S(u"print_left_footer", &F::print_left_footer),
    S(u"print_middle_footer", &F::print_middle_footer),
    S(u"print_right_footer", &F::print_right_footer),
    S(u"print_letter_bbox", &F::print_letter_bbox, u".25 .25 8.25 10.75"),
    S(u"print_legal_bbox", &F::print_legal_bbox, u".25 .25 8.25 13.75"),
    S(u"print_a4_bbox", &F::print_a4_bbox, u".25 .25 8.00 11.42"),
    S(u"print_b5_bbox", &F::print_b5_bbox, u".25 .25 7.00 10.00"),
    S(u"wysiwg_printer_font_name", &F::wysiwg_printer_font_name, u"Arial"),
    I(u"wysiwg_printer_font_size", &F::wysiwg_printer_font_size, 10, 4, 200),
    B(u"own_menu_items_for_dms", &F::own_menu_items_for_dms, false),
    B(u"access_dms_files", &F::access_dms_files, false),
    B(u"local_only_autosave_of_dms_file", &F::local_only_autosave_of_dms_file, false),
    B(u"edit_url_uses_dms", &F::edit_url_uses_dms, false),
    B(u"use_open_market", &F::use_open_market, false),
    B(u"show_tooltips", &F::show_tooltips, true),
    B(u"show_tag_tips", &F::show_tag_tips, true),
    B(u"show_fixed_attrs_in_tag_tips", &F::show_fixed_attrs_in_tag_tips, true),
    B(u"max_first_doc", &F::max_first_doc, true),
    S(u"css_styles_editor", &F::css_styles_editor, u"cssedit"),
};

// None of these variables is repeated in the HTML table, so the defaults given here stay in force.
// log_file has a path even though make_log_file is off: the two are separate rows, and turning the
// switch on is enough to have a file name ready.
const E kLate[] = {
    S(u"action_on_space_typed_in_element_content", &F::action_on_space_typed_in_element_content,
      u"insert_directly"),
    B(u"OASIS_override", &F::OASIS_override, true),
    B(u"use_extid_mapping", &F::use_extid_mapping, true),
    B(u"make_catalog_dump_file", &F::make_catalog_dump_file, false),
    S(u"log_file", &F::log_file, u"${PVDIR}\\qn_lookup.log"),
    B(u"make_log_file", &F::make_log_file, false),
    B(u"draw_grid_on_borderless_tables", &F::draw_grid_on_borderless_tables, true),
    B(u"tags_on_graphical_tables", &F::tags_on_graphical_tables, true),
    B(u"CALS_table_auto_layout", &F::CALS_table_auto_layout, false),
    S(u"about_rtf_file", &F::about_rtf_file, u"${PVDIR}/Quenta.rtf"),
    B(u"enable_toolbar_customization", &F::enable_toolbar_customization, true),
};

// The HTML tools' level, read last: the variables it shares with the levels
// above are read again, and its defaults are the ones in force.
const E kHtml[] = {
    Run(u"mswindows_dde_app_name", &F::mswindows_dde_app_name, R::kDdeAppName),
    S(u"help_file", &F::help_file, u"${PVDIR}\\quenta.chm"),
    S(u"document_ext", &F::document_ext, u".htm"),
    S(u"import_ext", &F::import_ext, u".htm"),
    From(u"export_ext", &F::export_ext, &F::import_ext),
    S(u"rules_ext", &F::rules_ext, u".mtl"),
    I(u"undo_limit", &F::undo_limit, 30, 0, 65535),
    I(u"unique_attribute_value_max_tries", &F::unique_attribute_value_max_tries, 1000, 10, 65535),
    // The outside image-map editor.
    S(u"map_editor", &F::map_editor, u"RODAZ"),
    S(u"map_editor_app_name", &F::map_editor_app_name, u"Z42App"),
    S(u"wd_map_app_name", &F::wd_map_app_name, u"pvwd"),
    S(u"map_editor_topic", &F::map_editor_topic, u"Z42_OpenImageMap"),
    S(u"map_editor_ping", &F::map_editor_ping, u"Z42_MapPing"),
    S(u"map_editor_terminate", &F::map_editor_terminate, u"Z42_MapTerminate"),
    S(u"wd_map_editor_terminate", &F::wd_map_editor_terminate, u"Z42_AppTerminating"),
    // Server mapping and the local web server.
    S(u"extra_wdpro_exts", &F::extra_wdpro_exts, u"mv"),
    B(u"enable_mapping", &F::enable_mapping, true),
    S(u"map_exts", &F::map_exts, u"mv"),
    B(u"override_server_mappings", &F::override_server_mappings, false),
    S(u"map_site", &F::map_site),
    S(u"map_from", &F::map_from),
    S(u"miva_key", &F::miva_key, u"SOFTWARE\\Parvello\\Wendamar Personal Server"),
    S(u"miva_dir_key_name", &F::miva_dir_key_name, u"Document Root"),
    S(u"miva_port_key_name", &F::miva_port_key_name, u"Port"),
    S(u"miva_site_url", &F::miva_site_url, u"http://127.0.0.1"),
    S(u"miva_open_dialog_exts", &F::miva_open_dialog_exts, u"mv"),
    S(u"miva_open_dialog_title", &F::miva_open_dialog_title, u"Opening Miva document"),
    S(u"miva_open_show_checkbox_text", &F::miva_open_show_checkbox_text,
      u"Show this dialog when opening Miva documents"),
    S(u"miva_open_text_1", &F::miva_open_text_1,
      u"The document you are opening contains Miva tags. Wendamar PRO expects"),
    S(u"miva_open_text_2", &F::miva_open_text_2,
      u"such documents to be well-formed SGML-compliant files; if your content is"),
    S(u"miva_open_text_3", &F::miva_open_text_3,
      u"not well-formed, Wendamar will modify your markup to ensure compliance."),
    S(u"miva_open_text_4", &F::miva_open_text_4,
      u"Since this process may affect your program logic or your layout, we"),
    S(u"miva_open_text_5", &F::miva_open_text_5,
      u"suggest that you backup your original files before you continue."),
    S(u"miva_open_text_6", &F::miva_open_text_6,
      u"Click on [More...] to read guidelines for writing compliant Miva code."),
    S(u"miva_open_text_7", &F::miva_open_text_7, u""),
    S(u"miva_open_help_text", &F::miva_open_help_text, u"More..."),
    I(u"miva_open_help_id", &F::miva_open_help_id, 108, 0, 65535),
    B(u"miva_open_show_dialog", &F::miva_open_show_dialog, true),
    // Assets, choosers and their folders.
    S(u"fx_chooser_viewer", &F::fx_chooser_viewer),
    // The user's own asset root, else the shipped one.
    Run(u"assets_path", &F::assets_path, R::kAssetsRoot, u"${PVDIR}\\Assets"),
    S(u"source_view_keywords_path", &F::source_view_keywords_path, u"${PVDIR}\\Keywords.ini"),
    S(u"fx_chooser_root_page", &F::fx_chooser_root_page, u"${PVDIR}/wdfx/wdfx.htm"),
    From(u"ISMAP_path", &F::ISMAP_path, &F::document_path),
    S(u"ISMAP_ext", &F::ISMAP_ext, u".map"),
    S(u"ISMAP_type", &F::ISMAP_type, u"NCSA"),
    S(u"image_ext", &F::image_ext, u".gif"),
    S(u"image_exts", &F::image_exts, u"gif;jpg;png;bmp;tif"),
    From(u"image_path", &F::image_path, &F::document_path),
    S(u"url_file_ext", &F::url_file_ext,
      u"Web Documents (*.htm*,*.mv,*.shtm)|*.htm*;*.mv;*.shtm|HTML Documents (*.htm,*.html)|*.htm;*.html|"
      u"Miva Documents (*.mv)|*.mv|Server Includes (*.shtm,*.shtml)|*.shtm;*.shtml|All Files (*.*)|*.*||"),
    From(u"url_file_path", &F::url_file_path, &F::document_path),
    From(u"hotlist_path", &F::hotlist_path, &F::document_path),
    S(u"applet_ext", &F::applet_ext, u".class"),
    From(u"applet_path", &F::applet_path, &F::document_path),
    // Views and export.
    I(u"view_for_open", &F::view_for_open, 2, 0, 2),
    B(u"format_tags", &F::format_tags, true),
    B(u"expand_entities_in_tags_on_view_too", &F::expand_entities_in_tags_on_view_too, false),
    B(u"export_doc_type_dec", &F::export_doc_type_dec, true),
    B(u"export_sgml_dec", &F::export_sgml_dec, false),
    B(u"export_add_line_breaks", &F::export_add_line_breaks, true),
    I(u"export_max_line_len", &F::export_max_line_len, 80, 0, 65535),
    B(u"size_text_to_window", &F::size_text_to_window, true),
    B(u"size_table_to_parent", &F::size_table_to_parent, true),
    B(u"urls_default_to_relative", &F::urls_default_to_relative, true),
    Run(u"rules_file", &F::rules_file, R::kRulesFile),
    B(u"show_inline_images", &F::show_inline_images, true),
    S(u"publish_change_from", &F::publish_change_from, u""),
    S(u"publish_change_to", &F::publish_change_to, u""),
    // Pictures.
    S(u"unavailable_image", &F::unavailable_image, u"${PVDIR}\\noimg.gif"),
    S(u"unsupported_image", &F::unsupported_image, u"${PVDIR}\\badform.gif"),
    S(u"structure_view_opened_node_image", &F::structure_view_opened_node_image,
      u"${PVDIR}\\Icons\\Structure View\\openbook.gif"),
    S(u"structure_view_closed_node_image", &F::structure_view_closed_node_image,
      u"${PVDIR}\\Icons\\Structure View\\book.gif"),
    S(u"structure_view_leaf_node_image", &F::structure_view_leaf_node_image,
      u"${PVDIR}\\Icons\\Structure View\\page.gif"),
    // The internet session.
    S(u"internet_session_agent", &F::internet_session_agent),
    I(u"internet_session_proxy_access", &F::internet_session_proxy_access, 0, 0, 3),
    S(u"internet_session_proxy", &F::internet_session_proxy),
    S(u"internet_session_proxy_bypass", &F::internet_session_proxy_bypass),
    B(u"internet_session_cache", &F::internet_session_cache, false),
    S(u"internet_session_http_request_header", &F::internet_session_http_request_header,
      u"Accept: */*\r\n"),
    I(u"internet_session_dialog_delay", &F::internet_session_dialog_delay, 1000, 1000, 15000),
    S(u"empty_element_image", &F::empty_element_image, u"${PVDIR}\\empty.gif"),
    // Outside programs (the program lists themselves are read apart).
    S(u"html_browser_path", &F::html_browser_path, u"."),
    S(u"image_viewer_path", &F::image_viewer_path, u"."),
    S(u"img_ext", &F::img_ext, u"BMP;GIF;EPS;PCX;TIF;WMF;KVG;SDW;CGM;TGA;JPG;PNG;PIC"),
    S(u"net_img_ext", &F::net_img_ext, u"GIF;JPG;PNG"),
    S(u"drop_images_as", &F::drop_images_as, u"IMG"),
    S(u"infuse_dll", &F::infuse_dll, u"isbuild.dll"),
    S(u"infuse_proc", &F::infuse_proc, u"_InfuseProc"),
};

// The Miva tag names shared by two of the tag lists below, so that a new name reaches both from
// one place. It has no semicolon at either end; each user adds its own, giving MULTICOL;MVADD at
// the front join and MVWHILESTOP;OBJECT or MVWHILESTOP;NOEMBED at the back. It is a string object
// and not a literal because the joins with + need one. It must be constructed before
// pvTagListDefault runs, so do not call that from another file's static initialisers.
const std::u16string kMivaTags =
    u"MVADD;MVASSIGN;MVCALL;MVCALLSTOP;MVCLOSE;MVCLOSEVIEW;MVCOMMERCE;MVCREATE;MVDELETE;MVDO;MVELSE;"
    u"MVEXIT;MVEXPORT;MVFILTER;MVFIND;MVFUNCRETURN;MVFUNCTION;MVGO;MVHIDE;MVIF;MVIMPORT;MVIMPORTSTOP;"
    u"MVLOCKFILE;MVMAKEINDEX;MVOPEN;MVOPENVIEW;MVPACK;MVPOP;MVPOPDELETE;MVPOPSTOP;MVPRIMARY;MVQUERY;"
    u"MVREINDEX;MVREVEALSTRUCTURE;MVSETINDEX;MVSKIP;MVSMTP;MVUNDELETE;MVUPDATE;MVWHILE;MVWHILESTOP";

}  // namespace

// The spans view the arrays above without copying them. They stay valid for the rest of the run,
// and their length follows the array, so adding a row needs no count to be changed.
std::span<const PVSettingEntry> pvBaseSettingTable() { return kBase; }
// Read this before the HTML table, whose ISMAP_path, image_path, url_file_path, hotlist_path and
// applet_path copy the document_path filled here.
std::span<const PVSettingEntry> pvServicesSettingTable() { return kServices; }
// Split from the table before it so that the reader can do other work between the two; no row here
// needs a value from that one.
std::span<const PVSettingEntry> pvServicesLaterSettingTable() { return kServicesLater; }
std::span<const PVSettingEntry> pvHelpSettingTable() { return kHelpAndPrinting; }
std::span<const PVSettingEntry> pvLateSettingTable() { return kLate; }
// Has to be read last. Read before the services table, its .htm default for document_ext would be
// replaced by .ts, and the paths copied from document_path would be taken too early.
std::span<const PVSettingEntry> pvHtmlSettingTable() { return kHtml; }

// Gives the default as one text of tag names parted by semicolons, in capitals and with no
// semicolon at the end. It returns a string by value because two of the lists are joined at run
// time, so the caller owns the result and can change it freely.
std::u16string pvTagListDefault(PVTagList list) {
  // There is no default label, which lets a compiler that checks switches over enums warn when a
  // new list has no case here.
  switch (list) {
    // TABLE and TR are listed but TBODY, THEAD and TFOOT are not, so a row group is no indent tag
    // by default. The Miva names are written out here, so a name added to kMivaTags does not reach
    // this list.
    case kIndentTags:
      return u"A;APPLET;BLOCKQUOTE;BODY;CENTER;DD;DIV;DL;DT;HEAD;HTML;LAYER;LH;LI;MENU;MVCALL;MVCOMMENT;"
             u"MVEXPORT;MVFUNCTION;MVIF;MVIMPORT;MVPOP;MVQUERY;MVSMTP;MVWHILE;OBJECT;OL;OPTGROUP;P;PRE;"
             u"SELECT;TABLE;TD;TR;UL;XML";
    // Read the four newline lists together, since one element's layout depends on all of them. P
    // and TD stand here and in kNewLineAfterEndTags but in neither of the two inner lists, so a
    // paragraph or cell gets a line of its own with no break added next to its content.
    case kNewLineBeforeStartTags:
      return u"APPLET;AREA;BASE;BASEFONT;BGSOUND;BLOCKQUOTE;BODY;CAPTION;CENTER;DD;DIR;DIV;DL;DT;EMBED;"
             u"FIELDSET;FORM;FRAME;FRAMESET;H1;H2;H3;H4;H5;H6;HR;LAYER;LH;LI;LINK;MAP;MARQUEE;MENU;META;"
             u"MIVA;MULTICOL;" + kMivaTags +
             u";NOEMBED;NOFRAME;NOFRAMES;NOSCRIPT;OBJECT;OL;OPTGROUP;OPTION;P;PARAM;PRE;SCRIPT;SELECT;"
             u"SERVER;STYLE;TABLE;TBODY;TD;TEXTAREA;TFOOT;TH;THEAD;TITLE;TR;UL;XML";
    // Names nine Miva tags one by one instead of using kMivaTags, so single tags such as MVASSIGN
    // are left out. The same nine stand in kNewLineAfterEndTags; a new Miva tag that has an end
    // tag must be added to both by hand.
    case kNewLineBeforeEndTags:
      return u"APPLET;BODY;CAPTION;CENTER;DIR;DIV;DL;EMBED;FIELDSET;FORM;FRAME;FRAMESET;HEAD;HTML;LAYER;"
             u"MAP;MENU;MULTICOL;MVCALL;MVEXPORT;MVFUNCTION;MVIF;MVIMPORT;MVPOP;MVQUERY;MVSMTP;MVWHILE;"
             u"OBJECT;OL;OPTGROUP;SERVER;TABLE;TBODY;TR;UL;XML";
    // BR is here but not in the list for breaks before start tags, so the line breaks after it and
    // it stays on the line of the text it ends. This list takes the whole of kMivaTags.
    case kNewLineAfterStartTags:
      return u"APPLET;BODY;BR;CENTER;DIR;DIV;DL;EMBED;FIELDSET;FORM;FRAME;FRAMESET;HEAD;HR;HTML;LAYER;"
             u"MAP;MENU;MULTICOL;" + kMivaTags +
             u";OBJECT;OL;OPTGROUP;PARAM;SERVER;TABLE;TBODY;TR;UL;XML";
    // APPLET, HEAD and HTML are missing here because they stand in kBlankLineAfterEndTags instead;
    // look in both lists before moving a tag from one to the other.
    case kNewLineAfterEndTags:
      return u"AREA;BLOCKQUOTE;BODY;CENTER;DD;DIR;DIV;DL;DT;EMBED;FIELDSET;FORM;FRAME;FRAMESET;H1;H2;H3;"
             u"H4;H5;H6;LAYER;LH;LI;LINK;MAP;MARQUEE;MENU;META;MIVA;MULTICOL;MVCALL;MVEXPORT;MVFUNCTION;"
             u"MVIF;MVIMPORT;MVPOP;MVQUERY;MVSMTP;MVWHILE;NOEMBED;NOFRAME;NOFRAMES;NOSCRIPT;OBJECT;OL;"
             u"OPTGROUP;P;PARAM;PRE;SCRIPT;SELECT;SERVER;STYLE;TABLE;TBODY;TD;TEXTAREA;TFOOT;TH;THEAD;"
             u"TITLE;TR;UL;XML";
    // HEAD and HTML stand here and not in kNewLineBeforeStartTags, while BODY is in both.
    case kBlankLineBeforeStartTags: return u"BODY;HEAD;HTML";
    case kBlankLineAfterEndTags: return u"APPLET;HEAD;HTML";
    // Elements that occur inside running text, such as A, EM and SPAN. Unlike the layout lists
    // this one is not in alphabetical order.
    case kParagraphChildElms:
      return u"A;IMG;BR;NOBR;WBR;EM;STRONG;CODE;SAMP;KBD;VAR;CITE;DFN;BLINK;TT;B;I;U;FONT;SUB;SUP;SPAN";
    case kBlankLineBeforeEndTags:
    case kBlankLineAfterStartTags:
    case kTagListCount: break;
  }
  // Reached by the two blank-line lists without a default, by kTagListCount, which is a count and
  // no list, and by a value outside the enum. The caller gets a string in each case and has no
  // null to test for.
  return u"";
}
