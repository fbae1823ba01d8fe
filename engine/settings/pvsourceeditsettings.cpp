/*
 * Translates the start-up settings into the two structures the source view takes, one for its
 * options and one for its colours, and feeds the colours to the shared colour table. Both
 * structures are copies, so a later change of a setting reaches the view only when these functions
 * run again.
 */
#include "engine/settings/pvsourceeditsettings.h"

#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/settings/pvstartupsettings.h"

#include <memory>

SrcEditSettings pvSourceEditSettings(const PVStartupSettings& s) {
  SrcEditSettings settings;
  settings.tabSize = s.source_view_tab_size;
  settings.useTabs = s.source_view_use_tabs;
  settings.expandTabsOnSave = s.source_view_expand_tabs_on_save;
  settings.wrapMode = s.source_view_wrap;
  settings.dontWrapInTags = s.source_view_dont_wrap_in_tags;
  settings.autoIndent = s.source_view_auto_indent;
  settings.lineNumbering = s.source_view_line_numbering;
  settings.colourHtml = s.source_view_color_html;
  settings.colourScript = s.source_view_color_script;
  settings.colourEntityRefs = s.color_entity_refs_in_text;
  // The fallback serves an unset name only; a name set to empty text stays empty.
  settings.fontName = s.default_font_name.value_or(u"Courier New");
  settings.fontSize = s.default_font_size;
  settings.exportEol = s.export_eol;
  // Asked of the configuration on each call, unlike the fields above, which come from s. The
  // returned text is heap memory that the unique_ptr frees, and a null result becomes an empty
  // path.
  const std::unique_ptr<PVWChar, PVFreeDeleter> keywords(
      pvGetIniString(u"source_view_keywords_path", u"${PVDIR}\\Keywords.ini"));
  settings.keywordsPath = keywords ? keywords.get() : u"";
  return settings;
}

SrcEditColourTexts pvSourceColourTexts(const PVStartupSettings& s) {
  SrcEditColourTexts texts;
  // An unset colour leaves the field as SrcEditColourTexts initialised it, while one set to empty
  // text overwrites it.
  const auto take = [](std::u16string& field, const PVSettingText& value) {
    if (value) field = *value;
  };
  take(texts.foreground, s.source_color_foreground);
  take(texts.background, s.source_color_background);
  take(texts.comment, s.source_color_comment);
  take(texts.quote, s.source_color_quote);
  take(texts.startTag, s.source_color_start_tag);
  take(texts.endTag, s.source_color_end_tag);
  take(texts.tableTag, s.source_color_table_tag);
  take(texts.mainTag, s.source_color_main_tag);
  take(texts.anchorTag, s.source_color_anchor_tag);
  take(texts.imageTag, s.source_color_image_tag);
  take(texts.otherTag, s.source_color_other_tag);
  take(texts.script, s.source_color_script);
  take(texts.scriptComment, s.source_color_script_comment);
  take(texts.scriptQuote, s.source_color_script_quote);
  take(texts.scriptKeyword, s.source_color_script_keyword);
  take(texts.otherMarkup, s.source_color_other_markup);
  take(texts.entityRef, s.source_color_entity_ref);
  return texts;
}

// Has to run after the colour settings are read, as pvReadServicesSettings does; otherwise the
// table is built from the defaults.
void pvBuildSourceColourTableFrom(const PVStartupSettings& settings) {
  pvBuildSourceColourTable(pvSourceColourTexts(settings));
}
