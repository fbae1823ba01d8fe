#pragma once

#include "layout/fonts/pvslotfontcache.h"

#include <array>
#include <memory>

class PVWordWidths;
class wxBitmap;
class wxDC;
class wxFont;
class wxMemoryDC;

// The font cache of a display over wxWidgets fonts and a device context:
// its own memory context, or one lent by its owner (never deleted then).
// The faces the sheets and settings name but that Linux does not install
// (Arial, Courier New, Times New Roman) stand for fontconfig's generic
// families (sans-serif, monospace, serif).
class PVWxFontCache : public PVSlotFontCache {
public:
  // A null dc without lending: a memory context of the screen.
  PVWxFontCache(wxDC* dc, bool lent, PVFontSettings settings = {});
  ~PVWxFontCache() override;

  // Releases every font and measures on another context from now on.
  void SetDC(wxDC* dc, bool lent);
  wxDC& GetDC() const { return *dc_; }
  // A number of the context while it is one of the cache's own, which
  // measures alike for as long as it lives; 0 while the context is lent.
  // Each own context gets a new number, so a measure kept with the number
  // belongs to that context.
  PVUInt32 OwnContextNumber() const { return ownDC_ ? ownContextNumber_ : 0; }
  // The current font; the system font while none is current.
  const wxFont& CurrentFont() const;

protected:
  std::vector<std::u16string> InstalledFaces() override;
  bool CreateSlotFont(int slot, const Family& family, PVInt16 size, int weight, bool italic, bool proof) override;
  void DeleteSlotFont(int slot) override;
  void UseFont(int slot) override;
  PVInt32 MeasureText(const PVWChar* text, PVInt32 count) override;
  PVFontMetrics MeasureMetrics() override;
  std::optional<PVDecorationMetrics> MeasureDecorationMetrics() override;
  std::u16string FallbackFace(std::u16string_view name) const override;

private:
  void TakeDC(wxDC* dc, bool lent);
  // Setting a font into a context is slow and most measures are answered
  // from the cached widths: a context of the cache's own takes the current
  // font only when it measures. A lent one takes each font at once, since
  // its owner draws with it and may set fonts of its own.
  void PutFontInContext();
  void PrepareToMeasure();
  // The widths the process keeps for the current font, when the cache
  // measures on a context of its own; null otherwise (a lent context may
  // be scaled, or a printer's).
  PVWordWidths* KeptWidths() const;
  static constexpr int kNoSlotInContext = -2;

  wxDC* dc_ = nullptr;
  std::unique_ptr<wxBitmap> surface_;
  std::unique_ptr<wxMemoryDC> ownDC_;
  std::array<std::unique_ptr<wxFont>, kSlotCount> fonts_;
  std::array<PVWordWidths*, kSlotCount> keptWidths_{};
  PVUInt32 ownContextNumber_ = 0;
  int current_ = -1;
  // The slot whose font the context holds; kNoSlotInContext when unknown.
  int inContext_ = kNoSlotInContext;
};

// Numbers font families over the machine's installed faces for the whole
// program, with the fallbacks of the font cache: at start-up, before any
// style sheet is read, so sheets and displays agree on indices, and by each
// display surface for displays made without the start-up. The faces are
// listed once; calling again installs the same numbering.
void pvUseInstalledFontFamilies();
