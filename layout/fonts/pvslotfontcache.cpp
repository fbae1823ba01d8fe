/*
 * Keeps a fixed number of created fonts in slots, each with measures taken of it, and reuses the
 * least recently used slot when they run out. SelectFont finds or fills a slot and makes it
 * current_; widths and metrics then come from that slot's stored values or are measured on the
 * font in use. A current_ of -1 means that no slot's font is in use. Family numbers are those of
 * pvFontFamilyResolver.
 */
#include "layout/fonts/pvslotfontcache.h"

#include "layout/fonts/pvinstalledfamilies.h"

#include "platform/text/pvcase.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxListLength = 255;

}  // namespace

int PVSlotFontCache::WeightOf(PVUInt16 style) {
  const int index = style & 0xF;
  return index >= 1 && index <= 9 ? index * 100 : 400;
}

std::u16string PVSlotFontCache::FallbackFace(std::u16string_view) const { return {}; }

void PVSlotFontCache::Initialize() {
  installed_ = InstalledFaces();
  PVInt16 family = AddFamily(settings_.defaultFontName);
  if (family < 0) family = AddFamily(u"Arial");
  if (family >= 0) {
    defaultFamily_ = family;
    SelectDefaultFont();
    return;
  }
  UseFont(-1);
  systemMetrics_ = MeasureMetrics();
}

PVInt16 PVSlotFontCache::AddFamily(std::u16string_view name) {
  name = pvGenericFamilyFace(name);
  // A name with a comma would be read as a list by the numbering.
  if (name.find(u',') != std::u16string_view::npos) return -1;
  std::u16string face =
      pvFaceOfFamily(name, installed_, [this](std::u16string_view missing) { return FallbackFace(missing); });
  if (face.empty()) return -1;
  const int index = pvFontFamilyResolver().FindFamilyList(name);
  if (index < 0 || index > 0x7FFF) return -1;
  // Indexes come from the shared numbering, so families_ has gaps, marked by an empty face.
  // Growing can move the entries, so a pointer from FamilyAt holds just until the next AddFamily.
  if (families_.size() <= std::size_t(index)) families_.resize(std::size_t(index) + 1);
  Family& family = families_[std::size_t(index)];
  if (family.face.empty()) family = {std::u16string(name), std::move(face)};
  return PVInt16(index);
}

const PVSlotFontCache::Family* PVSlotFontCache::FamilyAt(PVInt16 family) {
  if (family < 0) return nullptr;
  // A family numbered elsewhere, by a style sheet for one, is added here when it is first used.
  if (std::size_t(family) >= families_.size() || families_[std::size_t(family)].face.empty())
    family = AddFamily(pvFontFamilyResolver().FamilyName(family));
  return family >= 0 ? &families_[std::size_t(family)] : nullptr;
}

void PVSlotFontCache::EnumerateFamilies() {
  installed_ = InstalledFaces();
  for (const std::u16string& face : installed_) AddFamily(face);
}

int PVSlotFontCache::FindSlot(const PVFontKey& key) const {
  for (int i = 0; i < kSlotCount; ++i)
    if (slots_[std::size_t(i)].used && slots_[std::size_t(i)].key == key) return i;
  return -1;
}

int PVSlotFontCache::ChooseSlot() const {
  int oldest = -1;
  for (int i = 0; i < kSlotCount; ++i) {
    const Slot& slot = slots_[std::size_t(i)];
    if (!slot.used) return i;
    // The current slot is passed over: SelectFont releases the chosen slot before it switches
    // fonts, and must not delete the one in use.
    if (i != current_ && (oldest < 0 || slot.stamp < slots_[std::size_t(oldest)].stamp)) oldest = i;
  }
  return oldest;
}

void PVSlotFontCache::ReleaseSlot(int slot) {
  Slot& s = slots_[std::size_t(slot)];
  if (!s.used) return;
  DeleteSlotFont(slot);
  // Drops the cached widths and metrics too, which would be wrong for the next font in this slot.
  s = Slot{};
}

void PVSlotFontCache::SelectFont(PVInt16 family, PVInt16 size, PVInt32 quality, PVUInt16 style) {
  const PVFontKey key{family, size, quality, style};
  // Runs of one font ask for it again and again.
  if (current_ >= 0 && slots_[std::size_t(current_)].key == key) {
    slots_[std::size_t(current_)].stamp = clock_++;
    return;
  }
  int slot = FindSlot(key);
  bool made = false;
  if (slot >= 0) {
    slots_[std::size_t(slot)].stamp = clock_++;
    if (slot == current_) return;
    current_ = slot;
  } else {
    slot = ChooseSlot();
    ReleaseSlot(slot);
    const Family* known = FamilyAt(family);
    if (known && CreateSlotFont(slot, *known, size, WeightOf(style), (style & 0x10) != 0, quality == 1)) {
      Slot& s = slots_[std::size_t(slot)];
      s.key = key;
      s.used = true;
      s.stamp = clock_++;
      current_ = slot;
      made = true;
    } else {
      // The failed key is in no slot, so the next request for it tries to create the font again.
      current_ = -1;
    }
  }
  // Has to precede MeasureMetrics, which measures the font in use.
  UseFont(current_);
  // A slot's font keeps its metrics: they are measured once, when it is made.
  if (made) slots_[std::size_t(current_)].metrics = MeasureMetrics();
}

void PVSlotFontCache::SelectDefaultFont() { SelectFont(defaultFamily_, settings_.defaultFontSize, 1, 4); }

PVFontKey PVSlotFontCache::GetCurrentFont() const {
  if (current_ < 0) return {defaultFamily_, settings_.defaultFontSize, 1, 4};
  return slots_[std::size_t(current_)].key;
}

PVInt32 PVSlotFontCache::TextWidth(const PVWChar* text, PVInt32 count) {
  if (count <= 0) return 0;
  if (current_ < 0) return MeasureText(text, count);
  return slots_[std::size_t(current_)].words.WidthOf({text, std::size_t(count)},
                                                     [&] { return MeasureText(text, count); });
}

void PVSlotFontCache::PartialTextExtents(const PVWChar* text, PVInt32 count, PVInt32* extents) {
  // Each prefix is measured whole, since the width of a run need not be the sum of its characters'
  // widths.
  for (PVInt32 i = 0; i < count; ++i) extents[i] = MeasureText(text, i + 1);
}

PVInt32 PVSlotFontCache::TabbedTextWidth(const PVWChar* text, PVInt32 count, PVInt32 tabCount, const PVInt32* tabs) {
  PVInt32 x = 0, runStart = 0, nextTab = 0;
  // At least 1, as x is divided by it below.
  const PVInt32 defaultStep = std::max<PVInt32>(1, 8 * MeasureText(u"x", 1));
  // Runs one past the end so that the text after the last tab is added too.
  for (PVInt32 i = 0; i <= count; ++i) {
    if (i < count && text[i] != u'\t') continue;
    x += TextWidth(text + runStart, i - runStart);
    runStart = i + 1;
    if (i == count) break;
    while (nextTab < tabCount && tabs[nextTab] <= x) ++nextTab;
    // A tab goes to the first stop beyond x, so tabs must ascend: with stops at 40 and 100, x 40
    // moves to 100. Past the last stop the default step counts: x 50 with a step of 48 moves to
    // 96.
    x = nextTab < tabCount ? tabs[nextTab] : (x / defaultStep + 1) * defaultStep;
  }
  // The width is reported in 16 bits, as the window system's call does.
  return x & 0xFFFF;
}

PVInt32 PVSlotFontCache::CachedCharWidth(PVWChar c) {
  if (current_ < 0 || c >= kCachedChars) return CharWidth(c);
  PVInt32& width = slots_[std::size_t(current_)].widths[c];
  // 0 stands for not measured yet, so a character that is really 0 wide is measured each time.
  if (width == 0) width = CharWidth(c);
  return width;
}

PVFontMetrics PVSlotFontCache::CurrentMetrics() {
  // Asking for metrics with no slot font in use selects the default font as a side effect.
  if (current_ < 0 && defaultFamily_ >= 0) SelectDefaultFont();
  return current_ >= 0 ? slots_[std::size_t(current_)].metrics : systemMetrics_;
}

PVDecorationMetrics PVSlotFontCache::DecorationMetrics() {
  // Every decorated run asks: a slot's font is measured once.
  const int slot = current_;
  if (slot >= 0 && slots_[std::size_t(slot)].decoration) return *slots_[std::size_t(slot)].decoration;
  const PVDecorationMetrics metrics = MeasureOwnOrSubstitute();
  // Measuring may have switched fonts; the result is kept only if the slot it was asked for is
  // current again.
  if (slot >= 0 && current_ == slot) slots_[std::size_t(slot)].decoration = metrics;
  return metrics;
}

PVDecorationMetrics PVSlotFontCache::MeasureOwnOrSubstitute() {
  if (std::optional<PVDecorationMetrics> own = MeasureDecorationMetrics()) return *own;
  const PVFontKey previous = GetCurrentFont();
  SelectFont(defaultFamily_, previous.size, previous.quality, previous.style);
  std::optional<PVDecorationMetrics> substitute = MeasureDecorationMetrics();
  if (!substitute) {
    // Neither font has outline metrics: the lines are placed from the
    // ascent alone.
    const PVFontMetrics plain = CurrentMetrics();
    // An ascent of 24 gives {24, 0, 0, 2, 8, 2}; the size stays at 1 for ascents below 12.
    const PVInt32 size = std::max<PVInt32>(1, plain.ascent / 12);
    substitute = PVDecorationMetrics{plain.ascent, 0, 0, size, plain.ascent / 3, size};
  }
  substitute->underscorePosition = 0;
  SelectFont(previous.family, previous.size, previous.quality, previous.style);
  return *substitute;
}

PVFontMetrics PVSlotFontCache::FontMetrics(const PVFontKey& key) {
  // The font stays selected afterwards, so LineHeight changes the current font too, except for
  // family -1.
  SelectFont(key.family, key.size, key.quality, key.style);
  return CurrentMetrics();
}

PVInt32 PVSlotFontCache::LineHeight(PVInt16 family, PVInt16 size, PVUInt16 style) {
  if (family == -1) return settings_.defaultFontSize + 2;
  const PVFontMetrics m = FontMetrics({family, size, 1, style});
  return m.ascent + m.descent + m.externalLeading;
}

std::u16string PVSlotFontCache::FamilyName(PVInt16 index) const {
  if (index == -1) return u"System";
  return index >= 0 && std::size_t(index) < families_.size() ? families_[std::size_t(index)].name : std::u16string();
}

PVInt16 PVSlotFontCache::FindFamily(std::u16string_view name) const {
  if (name.empty()) return -1;
  name = pvGenericFamilyFace(name);
  // Searches what has been added so far: unlike FamilyAt it adds nothing, and it passes over the
  // gaps.
  for (std::size_t i = 0; i < families_.size(); ++i)
    if (!families_[i].face.empty() && pvEqualNoCase(families_[i].name, name)) return PVInt16(i);
  return -1;
}

PVInt16 PVSlotFontCache::FindFamilyList(std::u16string_view list) const {
  return PVInt16(pvFirstFamilyOf(list.substr(0, kMaxListLength),
                                 [this](std::u16string_view name) { return int(FindFamily(name)); }));
}

// The font in use is put aside before the slots are deleted. families_ and its numbers stay, so
// fonts can be selected again afterwards and are then created anew.
void PVSlotFontCache::ReleaseAll() {
  // Every slot goes, also while none is current: their cached widths were
  // measured on the context that is being given up.
  if (current_ >= 0) UseFont(-1);
  current_ = -1;
  clock_ = 0;
  for (int i = 0; i < kSlotCount; ++i) ReleaseSlot(i);
}
