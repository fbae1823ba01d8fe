#pragma once

#include "base/memory/pvnametable.h"
#include "style/pvcolor.h"

#include <string>
#include <string_view>
#include <vector>

// The program's one colour table: colours by name (the sixteen HTML names
// and every colour text met in settings and style sheets) and small ids for
// colour pairs (a foreground and a background used together), each pair
// entry holding the colour value of one side.
//
// A defined colour has its plain RGB value when colour mapping is on
// (colormap_segment_size not 0); otherwise, and for names that are not
// colours, an entry takes the system's window-text colour (foreground side)
// or window colour (background side).
class PVColorTable {
public:
  static constexpr PVUInt16 kNoEntry = 0xFFFF;
  // The system colours in place of the platform's: window text and window.
  static constexpr PVColorRef kWindowTextColor = 0x000000;
  static constexpr PVColorRef kWindowColor = 0xFFFFFF;

  struct Settings {
    bool invert = false;    // highlight_mode "Invert"
    bool colorMap = true;   // colormap_segment_size not 0
  };
  // The settings read from the configuration variables.
  static Settings SettingsFromConfiguration();

  // Becomes the current table (see Current).
  explicit PVColorTable(const Settings& settings);
  PVColorTable(const PVColorTable&) = delete;
  PVColorTable& operator=(const PVColorTable&) = delete;
  ~PVColorTable();

  // The table made last and still alive, or null.
  static PVColorTable* Current();

  // A colour text (pvParseColor) becomes a defined name unless the first
  // defined name of that colour is already exactly this text.
  void RegisterColorName(std::u16string_view text);
  // The entry ids of the pair of two colour texts (empty counts as absent);
  // see the .cpp for the steps. With both absent nothing is written but the
  // two flags (false).
  void DefinePair(std::u16string_view foreground, std::u16string_view background, PVUInt16* foregroundId,
                  PVUInt16* backgroundId, bool* foregroundGiven, bool* backgroundGiven);
  // The colour value of an entry (resolved on first use); 0 for an unused id.
  PVColorRef ColorOf(PVUInt16 id);
  PVColorRef DefaultForeground() { return ColorOf(defaultForeground_); }
  PVUInt16 DefaultForegroundId() const { return defaultForeground_; }
  PVUInt16 DefaultBackgroundId() const { return defaultBackground_; }
  bool IsWhite(PVUInt16 id) { return ColorOf(id) == 0xFFFFFF; }
  // A setting that is not a hexadecimal colour becomes the six hexadecimal
  // digits of the system colour of its side.
  void NormalizeSetting(std::u16string& setting, bool foreground) const;

  // The name table: the id of a name (added undefined when new; 0xFFFF when
  // it cannot be added), a name defined with a colour, the first defined name
  // in name order with a colour (null when none).
  PVUInt16 AddName(std::u16string_view name);
  void DefineName(std::u16string_view name, const PVRgb& rgb);
  const PVWChar* FindDefinedName(const PVRgb& rgb) const;
  std::size_t EntryCount() const { return entries_.size(); }

private:
  struct NameRecord {
    PVUInt16 red, green, blue;
    PVUInt8 defined;
    PVUInt8 spare;
  };
  struct Entry {
    PVUInt16 foregroundName;
    PVUInt16 backgroundName;
    bool foregroundSide;
    bool resolved;
    PVColorRef color;
  };

  NameRecord* Record(PVUInt16 nameId) const;
  PVColorRef ValueOfName(PVUInt16 nameId, bool foregroundSide) const;
  // A new entry id, or kNoEntry when the table is full.
  PVUInt16 NewEntry(const Entry& entry);
  void Resolve(PVUInt16 id);

  PVNameTable names_;
  std::vector<Entry> entries_;
  PVUInt16 defaultForeground_ = kNoEntry;
  PVUInt16 defaultBackground_ = kNoEntry;
  Settings settings_;
};

// The current colour table; one made from the configuration when none exists.
PVColorTable& pvColorTable();
