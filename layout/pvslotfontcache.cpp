/*
 * Keeps a fixed number of fonts in slots, chooses among them by family, size, quality and style,
 * and measures text with the one in use. Width calls work on whichever font was selected last, so
 * SelectFont has to come before them. Families form a growing list of names and faces, and the
 * family number in a key is a place in that list. When metrics are asked for with no slot current,
 * the default family is tried first and the system metrics are the last resort.
 */
#include "layout/pvslotfontcache.h"

#include "platform/text/pvcase.h"

#include <algorithm>

namespace {

// Longer family lists are cut here, so a name that crosses the limit is compared in its shortened
// form.
constexpr std::size_t kMaxListLength = 255;

bool sameName(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return pvToLower(x) == pvToLower(y); });
}

std::u16string_view trimmed(std::u16string_view text) {
  const auto isSpace = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The CSS generic families by the faces that stand for them.
std::u16string_view genericFace(std::u16string_view name) {
  static constexpr std::pair<std::u16string_view, std::u16string_view> kGeneric[] = {
      {u"serif", u"Times New Roman"}, {u"sans-serif", u"Arial"},      {u"cursive", u"Script"},
      {u"fantasy", u"Arial"},         {u"monospace", u"Courier New"},
  };
  for (const auto& [generic, face] : kGeneric)
    if (sameName(name, generic)) return face;
  // A name that is not generic passes through unchanged.
  return name;
}

}  // namespace

int PVSlotFontCache::WeightOf(PVUInt16 style) {
  // The low four bits hold the weight in hundreds: 7 gives 700, while 0 and 10 to 15 fall back to
  // 400.
  const int index = style & 0xF;
  return index >= 1 && index <= 9 ? index * 100 : 400;
}

std::u16string PVSlotFontCache::FallbackFace(std::u16string_view) const { return {}; }

void PVSlotFontCache::Initialize() {
  const std::vector<std::u16string> installed = InstalledFaces();
  // The family added here is taken as number 0, so the list has to be empty before this runs.
  int added = AddFamily(settings_.defaultFontName, installed);
  if (added == 0) added = AddFamily(u"Arial", installed);
  if (added > 0) {
    defaultFamily_ = 0;
    SelectDefaultFont();
    return;
  }
  // Neither face could be added: the metrics are measured with no slot font in use and kept for
  // CurrentMetrics.
  UseFont(-1);
  systemMetrics_ = MeasureMetrics();
}

int PVSlotFontCache::AddFamily(std::u16string_view name, const std::vector<std::u16string>& installed) {
  // Vertical-writing faces are not families of their own.
  if (name.empty() || name.front() == u'@' || FindFamily(name) >= 0) return 0;
  for (const std::u16string& face : installed)
    if (sameName(face, name)) {
      // The asked name is kept for lookups and the installed spelling for making the font.
      families_.push_back({std::u16string(name), face});
      return 1;
    }
  std::u16string fallback = FallbackFace(name);
  if (fallback.empty()) return 0;
  families_.push_back({std::u16string(name), std::move(fallback)});
  return 1;
}

// Names already listed are refused by AddFamily, so a default family added earlier keeps its
// number.
void PVSlotFontCache::EnumerateFamilies() {
  const std::vector<std::u16string> installed = InstalledFaces();
  for (const std::u16string& face : installed) AddFamily(face, installed);
}

int PVSlotFontCache::FindSlot(const PVFontKey& key) const {
  for (int i = 0; i < kSlotCount; ++i)
    if (slots_[std::size_t(i)].used && slots_[std::size_t(i)].key == key) return i;
  return -1;
}

// Prefers a free slot, else the one used longest ago. The current slot is passed over because its
// font is still in use when SelectFont releases the chosen one.
int PVSlotFontCache::ChooseSlot() const {
  int oldest = -1;
  for (int i = 0; i < kSlotCount; ++i) {
    const Slot& slot = slots_[std::size_t(i)];
    if (!slot.used) return i;
    if (i != current_ && (oldest < 0 || slot.stamp < slots_[std::size_t(oldest)].stamp)) oldest = i;
  }
  return oldest;
}

void PVSlotFontCache::ReleaseSlot(int slot) {
  Slot& s = slots_[std::size_t(slot)];
  if (!s.used) return;
  DeleteSlotFont(slot);
  // The cached widths go with the rest of the slot, so the next font here doesn't inherit them.
  s = Slot{};
}

void PVSlotFontCache::SelectFont(PVInt16 family, PVInt16 size, PVInt32 quality, PVUInt16 style) {
  const PVFontKey key{family, size, quality, style};
  int slot = FindSlot(key);
  if (slot >= 0) {
    slots_[std::size_t(slot)].stamp = clock_++;
    // The font is already in use, so just its stamp is renewed.
    if (slot == current_) return;
    current_ = slot;
  } else {
    slot = ChooseSlot();
    ReleaseSlot(slot);
    const bool known = family >= 0 && std::size_t(family) < families_.size();
    if (known && CreateSlotFont(slot, families_[std::size_t(family)], size, WeightOf(style), (style & 0x10) != 0,
                                quality == 1)) {
      Slot& s = slots_[std::size_t(slot)];
      s.key = key;
      s.used = true;
      s.stamp = clock_++;
      current_ = slot;
    } else {
      // An unknown family or a failed creation leaves no slot current, and the slot emptied above
      // stays free.
      current_ = -1;
    }
  }
  UseFont(current_);
  if (current_ >= 0) slots_[std::size_t(current_)].metrics = MeasureMetrics();
}

void PVSlotFontCache::SelectDefaultFont() { SelectFont(defaultFamily_, settings_.defaultFontSize, 1, 4); }

PVFontKey PVSlotFontCache::GetCurrentFont() const {
  // With no slot current, this is the key SelectDefaultFont would ask for.
  if (current_ < 0) return {defaultFamily_, settings_.defaultFontSize, 1, 4};
  return slots_[std::size_t(current_)].key;
}

PVInt32 PVSlotFontCache::TextWidth(const PVWChar* text, PVInt32 count) {
  return count > 0 ? MeasureText(text, count) : 0;
}

void PVSlotFontCache::PartialTextExtents(const PVWChar* text, PVInt32 count, PVInt32* extents) {
  // Each prefix is measured as a whole, so extents[i] is the width of the first i + 1 characters
  // and the cost grows with the square of the count.
  for (PVInt32 i = 0; i < count; ++i) extents[i] = MeasureText(text, i + 1);
}

PVInt32 PVSlotFontCache::TabbedTextWidth(const PVWChar* text, PVInt32 count, PVInt32 tabCount, const PVInt32* tabs) {
  PVInt32 x = 0, runStart = 0, nextTab = 0;
  // The step is at least 1, since it is divided by below.
  const PVInt32 defaultStep = std::max<PVInt32>(1, 8 * MeasureText(u"x", 1));
  // Runs one past the last character so that the text after the final tab is measured too.
  for (PVInt32 i = 0; i <= count; ++i) {
    if (i < count && text[i] != u'\t') continue;
    x += TextWidth(text + runStart, i - runStart);
    runStart = i + 1;
    if (i == count) break;
    while (nextTab < tabCount && tabs[nextTab] <= x) ++nextTab;
    // A tab moves to the next given stop beyond x, else to the next multiple of the step: with a
    // step of 56, both 56 and 60 go to 112.
    x = nextTab < tabCount ? tabs[nextTab] : (x / defaultStep + 1) * defaultStep;
  }
  // The width is reported in 16 bits, as the window system's call does.
  return x & 0xFFFF;
}

PVInt32 PVSlotFontCache::CachedCharWidth(PVWChar c) {
  if (current_ < 0 || c >= kCachedChars) return CharWidth(c);
  PVInt32& width = slots_[std::size_t(current_)].widths[c];
  // 0 stands for not yet measured, so a character whose width is 0 is measured on each call.
  if (width == 0) width = CharWidth(c);
  return width;
}

PVFontMetrics PVSlotFontCache::CurrentMetrics() {
  if (current_ < 0 && defaultFamily_ >= 0) SelectDefaultFont();
  return current_ >= 0 ? slots_[std::size_t(current_)].metrics : systemMetrics_;
}

PVFontMetrics PVSlotFontCache::FontMetrics(const PVFontKey& key) {
  // The asked font stays selected afterwards. If it can't be made, CurrentMetrics selects the
  // default font and answers for that.
  SelectFont(key.family, key.size, key.quality, key.style);
  return CurrentMetrics();
}

PVInt32 PVSlotFontCache::LineHeight(PVInt16 family, PVInt16 size, PVUInt16 style) {
  // Family -1 is answered from the settings without touching the selection: a default size of 12
  // gives 14.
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
  // Generic names are looked up by the face standing for them, so "monospace" is found if Courier
  // New is listed.
  name = genericFace(name);
  for (std::size_t i = 0; i < families_.size(); ++i)
    if (sameName(families_[i].name, name)) return PVInt16(i);
  return -1;
}

PVInt16 PVSlotFontCache::FindFamilyList(std::u16string_view list) const {
  list = list.substr(0, kMaxListLength);
  while (true) {
    const std::size_t comma = list.find(u',');
    // The first listed family wins: "Foo, Arial" gives Arial when Foo is unknown. Empty items
    // match nothing and are passed over.
    if (const PVInt16 found = FindFamily(trimmed(list.substr(0, comma))); found >= 0) return found;
    if (comma == std::u16string_view::npos) return -1;
    list.remove_prefix(comma + 1);
  }
}

void PVSlotFontCache::ReleaseAll() {
  // Every slot goes, also while none is current: their cached widths were
  // measured on the context that is being given up.
  if (current_ >= 0) UseFont(-1);
  // No slot may stay current while all are emptied. The clock can restart because the stamps go as
  // well.
  current_ = -1;
  clock_ = 0;
  for (int i = 0; i < kSlotCount; ++i) ReleaseSlot(i);
}
