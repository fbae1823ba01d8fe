#pragma once

#include "layout/fonts/pvfontcache.h"
#include "layout/lines/pvwordwidths.h"
#include "style/pvtextdecoration.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A font key: family index (the program's numbering of pvFontFamilyResolver;
// -1 the system font), size in points, quality
// (1 proof, anything else draft) and style (bits 0-3 the weight class, bit 4
// italic).
struct PVFontKey {
  PVInt16 family = -1;
  PVInt16 size = 0;
  PVInt32 quality = 0;
  PVUInt16 style = 0;
  bool operator==(const PVFontKey&) const = default;
};

struct PVFontMetrics {
  PVInt32 ascent = 0, descent = 0, externalLeading = 0;
};

// What the font cache is set up with: the configured default face and size.
struct PVFontSettings {
  std::u16string defaultFontName = u"Courier New";
  PVInt16 defaultFontSize = 10;
};

// A font cache of fifteen font slots reused least recently used first, a
// table of the families it can show (by the program's family numbering,
// filled as families are named) and a width cache of the characters 0-127
// per slot. The window system's side (making, selecting, measuring
// and deleting fonts, listing faces) is left to a subclass, which calls
// Initialize at the end of its constructor.
class PVSlotFontCache : public PVFontCache {
public:
  static constexpr int kSlotCount = 15;
  static constexpr int kCachedChars = 128;

  struct Family {
    std::u16string name;  // as the sheets and the settings name it
    std::u16string face;  // what the window system is asked for; empty: not in the table
  };

  explicit PVSlotFontCache(PVFontSettings settings) : settings_(std::move(settings)) {}
  ~PVSlotFontCache() override = default;

  // Adds every installed family to the table.
  void EnumerateFamilies();
  void SelectFont(PVInt16 family, PVInt16 size, PVInt32 quality, PVUInt16 style) override;
  void SelectDefaultFont();
  PVFontKey GetCurrentFont() const;
  PVInt32 TextWidth(const PVWChar* text, PVInt32 count) override;
  void PartialTextExtents(const PVWChar* text, PVInt32 count, PVInt32* extents) override;
  // Tabs stop at the given positions, then every 8 average characters.
  PVInt32 TabbedTextWidth(const PVWChar* text, PVInt32 count, PVInt32 tabCount, const PVInt32* tabs);
  // One character is measured each time; CachedCharWidth keeps the first 128.
  PVInt32 CharWidth(PVWChar c) override { return MeasureText(&c, 1); }
  PVInt32 CachedCharWidth(PVWChar c) override;
  PVFontMetrics FontMetrics(const PVFontKey& key);
  PVFontMetrics CurrentMetrics();
  // What the decorations of the current font are placed by. A font that
  // gives no outline metrics borrows the default family's at the same size
  // and style, with the underscore on the baseline; the selection stays.
  PVDecorationMetrics DecorationMetrics();
  PVInt32 CurrentAscent() override { return CurrentMetrics().ascent; }
  PVInt32 CurrentDescent() override { return CurrentMetrics().descent; }
  PVInt32 LineHeight(PVInt16 family, PVInt16 size, PVUInt16 style) override;
  PVInt16 GetDefaultFamilyIndex() const override { return defaultFamily_; }
  PVInt16 GetDefaultFontSize() const override { return settings_.defaultFontSize; }
  std::u16string FamilyName(PVInt16 index) const;
  PVInt16 FindFamily(std::u16string_view name) const;
  // The first family of a comma-separated list that the table knows.
  PVInt16 FindFamilyList(std::u16string_view list) const;
  // Deletes every font; the system font becomes current.
  void ReleaseAll();
  int CurrentSlot() const { return current_; }

  // Weight by the style's bits 0-3: 0 and 10-15 normal (400), 1-9 100-900.
  static int WeightOf(PVUInt16 style);

protected:
  void Initialize();
  // The window system's side. A slot's font is made for a family, a size
  // in points, a weight, italics and a quality; false when it cannot be.
  virtual std::vector<std::u16string> InstalledFaces() = 0;
  virtual bool CreateSlotFont(int slot, const Family& family, PVInt16 size, int weight, bool italic,
                              bool proof) = 0;
  virtual void DeleteSlotFont(int slot) = 0;
  // Makes a slot's font (-1: the system font) the one measured and drawn.
  virtual void UseFont(int slot) = 0;
  virtual PVInt32 MeasureText(const PVWChar* text, PVInt32 count) = 0;
  virtual PVFontMetrics MeasureMetrics() = 0;
  // The outline metrics of the font in use; none when the font gives none.
  virtual std::optional<PVDecorationMetrics> MeasureDecorationMetrics() { return std::nullopt; }
  // The face that stands for a face name not installed; empty for none.
  virtual std::u16string FallbackFace(std::u16string_view name) const;

private:
  struct Slot {
    PVFontKey key;
    bool used = false;
    PVUInt32 stamp = 0;
    PVFontMetrics metrics;
    std::optional<PVDecorationMetrics> decoration;  // measured at the first decorated run
    std::array<PVInt32, kCachedChars> widths{};
    // Measured words: text repeats, and asking the window system is slow.
    PVWordWidths words;
  };
  // Adds the family of a name (installed or its fallback) under its index in
  // the program's numbering; that index, -1 when it has no face.
  PVInt16 AddFamily(std::u16string_view name);
  // The family of an index, added from the program's numbering when the
  // sheets named it first; null when it has no face.
  const Family* FamilyAt(PVInt16 family);
  // The font's own outline metrics, else the default family's at its size.
  PVDecorationMetrics MeasureOwnOrSubstitute();
  int FindSlot(const PVFontKey& key) const;
  int ChooseSlot() const;
  void ReleaseSlot(int slot);

  PVFontSettings settings_;
  std::vector<std::u16string> installed_;
  std::vector<Family> families_;
  std::array<Slot, kSlotCount> slots_;
  int current_ = -1;
  PVUInt32 clock_ = 0;
  PVInt16 defaultFamily_ = -1;
  PVFontMetrics systemMetrics_;
};
