/*
 * Holds a wxFont for each slot and measures text with the current one, on a context lent by the
 * caller or on a private memory context. A lent context gets a font as soon as UseFont chooses it;
 * the private one gets it only when a measurement needs it, so switching between fonts stays
 * cheap. Both paths note the slot last set, and taking another context clears that note.
 */
#include "layout/wx/pvwxfontcache.h"

#include "layout/fonts/pvinstalledfamilies.h"
#include "layout/lines/pvwordwidths.h"
#include "layout/wx/pvwxoutlinemetrics.h"
#include "layout/wx/pvwxscreenwidths.h"
#include "platform/text/pvutf.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/fontenum.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>

namespace {

wxString toWx(std::u16string_view text) {
  std::wstring wide;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    wide += wchar_t(c);
  }
  return wxString(wide);
}

std::u16string fromWx(const wxString& text) {
  std::u16string out;
  for (wxUniChar c : text) pvAppendUtf16(out, c.GetValue());
  return out;
}

std::vector<std::u16string> installedFaces() {
  std::vector<std::u16string> faces;
  for (const wxString& face : wxFontEnumerator::GetFacenames()) faces.push_back(fromWx(face));
  return faces;
}

std::u16string fallbackFace(std::u16string_view name) {
  if (name == u"Arial") return u"sans-serif";
  if (name == u"Courier New") return u"monospace";
  if (name == u"Times New Roman") return u"serif";
  return {};
}

const wxFont& systemFont() {
  static const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  return font;
}

}  // namespace

PVWxFontCache::PVWxFontCache(wxDC* dc, bool lent, PVFontSettings settings) : PVSlotFontCache(std::move(settings)) {
  TakeDC(dc, lent);
  Initialize();
}

PVWxFontCache::~PVWxFontCache() {
  ReleaseAll();
  // The context goes before the bitmap selected into it, whatever the order of the members.
  ownDC_.reset();
}

void PVWxFontCache::TakeDC(wxDC* dc, bool lent) {
  inContext_ = kNoSlotInContext;
  if (lent && dc) {
    ownDC_.reset();
    dc_ = dc;
    return;
  }
  // Text is measured on a memory context with a small bitmap of its own.
  if (!surface_) surface_ = std::make_unique<wxBitmap>(1, 1);
  // The assignment destroys any former private context, which lets go of the bitmap before the new
  // one selects it: a bitmap can be in one memory context at a time.
  ownDC_ = std::make_unique<wxMemoryDC>();
  ownDC_->SelectObject(*surface_);
  // Measures kept under an earlier number, such as the drawing surface's label sizes, are thereby
  // known to be out of date.
  ++ownContextNumber_;
  dc_ = ownDC_.get();
}

void PVWxFontCache::SetDC(wxDC* dc, bool lent) {
  ReleaseAll();
  TakeDC(dc, lent);
}

std::vector<std::u16string> PVWxFontCache::InstalledFaces() { return installedFaces(); }

std::u16string PVWxFontCache::FallbackFace(std::u16string_view name) const { return fallbackFace(name); }

void pvUseInstalledFontFamilies() {
  // Static, because the resolver is given its address; the faces are listed once, at the first
  // call.
  static PVInstalledFamilies families(installedFaces(), fallbackFace);
  pvSetFontFamilyResolver(&families);
}

bool PVWxFontCache::CreateSlotFont(int slot, const Family& family, PVInt16 size, int weight, bool italic, bool) {
  const PVInt16 points = size > 0 ? size : GetDefaultFontSize();
  auto font = std::make_unique<wxFont>(wxFontInfo(points).FaceName(toWx(family.face)).Weight(weight).Italic(italic));
  if (!font->IsOk()) return false;
  fonts_[std::size_t(slot)] = std::move(font);
  // The display's resolution is part of the key, since the same point size gives other pixel
  // widths at another one.
  keptWidths_[std::size_t(slot)] = &pvWxScreenWidths({family.face, points, weight, italic, wxGetDisplayPPI().y});
  return true;
}

void PVWxFontCache::DeleteSlotFont(int slot) {
  // A slot number can be used again: if 3 stayed noted here, a new font in slot 3 would look
  // already set and text would be measured with the old one.
  if (inContext_ == slot) inContext_ = kNoSlotInContext;
  if (current_ == slot) UseFont(-1);
  fonts_[std::size_t(slot)].reset();
  keptWidths_[std::size_t(slot)] = nullptr;
}

const wxFont& PVWxFontCache::CurrentFont() const {
  return current_ >= 0 && fonts_[std::size_t(current_)] ? *fonts_[std::size_t(current_)] : systemFont();
}

void PVWxFontCache::UseFont(int slot) {
  current_ = slot;
  if (!ownDC_) PutFontInContext();
}

void PVWxFontCache::PutFontInContext() {
  dc_->SetFont(CurrentFont());
  inContext_ = current_;
}

void PVWxFontCache::PrepareToMeasure() {
  if (ownDC_ && inContext_ != current_) PutFontInContext();
}

PVWordWidths* PVWxFontCache::KeptWidths() const {
  // A lent context may measure at another resolution than the screen, so the kept widths serve the
  // private context only.
  return ownDC_ && current_ >= 0 ? keptWidths_[std::size_t(current_)] : nullptr;
}

PVInt32 PVWxFontCache::MeasureText(const PVWChar* text, PVInt32 count) {
  const std::u16string_view key(text, std::size_t(count));
  const auto measure = [&] {
    PrepareToMeasure();
    return PVInt32(dc_->GetTextExtent(toWx(key)).GetWidth());
  };
  PVWordWidths* kept = count > 0 ? KeptWidths() : nullptr;
  return kept ? kept->WidthOf(key, measure) : measure();
}

std::optional<PVDecorationMetrics> PVWxFontCache::MeasureDecorationMetrics() {
  // The system font stands in for a family that has no font.
  if (current_ < 0 || !fonts_[std::size_t(current_)]) return std::nullopt;
  return pvWxOutlineMetrics(CurrentFont());
}

PVFontMetrics PVWxFontCache::MeasureMetrics() {
  PrepareToMeasure();
  wxCoord width = 0, height = 0, descent = 0, leading = 0;
  dc_->GetTextExtent("Xg", &width, &height, &descent, &leading);
  // The ascent is what the descent leaves of the height: 19 and 4 give 15.
  return {PVInt32(height - descent), PVInt32(descent), PVInt32(leading)};
}
