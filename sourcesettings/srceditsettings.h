#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>

// The editor settings a source buffer is made with, each fed by a
// configuration variable (the engine fills the record from its start-up
// settings); the defaults are those of the variables.
struct SrcEditSettings {
  PVInt32 tabSize = 3;               // source_view_tab_size, 1 to 16
  bool useTabs = true;               // source_view_use_tabs
  bool expandTabsOnSave = false;     // source_view_expand_tabs_on_save (read by the controller)
  PVInt32 wrapMode = 0;              // source_view_wrap: 0 none, 1 window width, 2 markup-aware
  bool dontWrapInTags = false;       // source_view_dont_wrap_in_tags
  bool autoIndent = true;            // source_view_auto_indent
  bool lineNumbering = true;         // source_view_line_numbering
  bool viewSwitch = false;
  bool secondViewSwitch = true;
  bool colourHtml = true;            // source_view_color_html
  bool colourScript = true;          // source_view_color_script
  bool colourEntityRefs = true;      // color_entity_refs_in_text
  std::u16string fontName = u"Courier New";  // default_font_name
  PVInt32 fontSize = 10;             // default_font_size
  PVInt32 exportEol = 0;             // export_eol: the line ends of a file without a break
  // source_view_keywords_path, unresolved.
  std::u16string keywordsPath = u"${PVDIR}\\Keywords.ini";
};

// The application profile as the source buffer reads it: string and integer
// values by section and key. The plain reader answers every default.
class SrcEditProfileReader {
public:
  virtual ~SrcEditProfileReader() = default;
  virtual std::u16string GetString(std::u16string_view section, std::u16string_view key,
                                   std::u16string_view defaultValue) const {
    (void)section, (void)key;
    return std::u16string(defaultValue);
  }
  virtual PVInt32 GetInt(std::u16string_view section, std::u16string_view key, PVInt32 defaultValue) const {
    (void)section, (void)key;
    return defaultValue;
  }
};

// The names of the two profile values the buffer keeps.
inline constexpr char16_t kSrcEditOptionKey[] = u"Source Option";       // default 1, only kept
inline constexpr char16_t kSrcEditLineEndKey[] = u"Source Line Ends";   // default 0 (CR LF)
