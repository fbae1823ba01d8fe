/*
 * Maps pairs of colour names to foreground and background entries, each known by its index as a
 * 16-bit id. DefinePair registers the names, then finds or makes the pair's two entries; ColorOf
 * turns an id into a drawing colour, resolving the entry first if that is still to do. The
 * constructor defines the sixteen HTML names and then the default pair, whose ids are the fallback
 * when the table is full. The table constructed last is the current one, and pvColorTable makes
 * one from the configuration when there is none.
 */
#include "style/pvcolortable.h"

#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvinigetters.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <cstring>
#include <memory>

namespace {

constexpr PVUInt16 kAdoptCurrentMessage = 3773;
constexpr PVUInt16 kDefaultForegroundMessage = 5044;
constexpr PVUInt16 kDefaultBackgroundMessage = 5045;
// Ids run from 0 to 65534.
constexpr std::size_t kEntryLimit = 0xFFFF;

// Not owned: set by the constructor and cleared by that table's destructor.
PVColorTable* gCurrent = nullptr;
std::unique_ptr<PVColorTable> gMadeOnDemand;

std::u16string message(PVUInt16 number) { return std::u16string(pvU16View(pvLoadMessage(number))); }

}  // namespace

PVColorTable::Settings PVColorTable::SettingsFromConfiguration() {
  Settings settings;
  PVWChar* mode = pvGetIniString(u"highlight_mode", u"Default");
  settings.invert = mode && pvEqualNoCase(pvU16View(mode), u"Invert");
  pvFree(mode);
  // Zero turns colour values off; any other number, such as the default of 16, turns them on.
  settings.colorMap = pvGetIniInt(u"colormap_segment_size", 16, 0, 65535) != 0;
  return settings;
}

PVColorTable::PVColorTable(const Settings& settings) : names_(0, sizeof(NameRecord)), settings_(settings) {
  // Set before any name goes in, so that "red" and "Red" share one record.
  names_.SetCaseSensitive(false);
  gCurrent = this;
  for (std::u16string_view name : {u"Black", u"Silver", u"Gray", u"White", u"Maroon", u"Red", u"Purple",
                                   u"Fuchsia", u"Green", u"Lime", u"Olive", u"Yellow", u"Navy", u"Blue",
                                   u"Teal", u"Aqua"}) {
    PVRgb rgb;
    pvParseColor(name, &rgb);
    DefineName(name, rgb);
  }
  AddName(message(kAdoptCurrentMessage));
  bool given[2];
  DefinePair(message(kDefaultForegroundMessage), message(kDefaultBackgroundMessage), &defaultForeground_,
             &defaultBackground_, &given[0], &given[1]);
  if (settings_.colorMap) {
    Resolve(defaultForeground_);
    Resolve(defaultBackground_);
  }
}

PVColorTable::~PVColorTable() {
  // A newer table may have taken over, and its pointer must stay.
  if (gCurrent == this) gCurrent = nullptr;
}

PVColorTable* PVColorTable::Current() { return gCurrent; }

PVColorTable& pvColorTable() {
  // The new table's constructor sets gCurrent, which the return relies on. An older table held
  // here is deleted after that, so its destructor finds gCurrent pointing elsewhere and leaves it.
  if (!gCurrent) gMadeOnDemand = std::make_unique<PVColorTable>(PVColorTable::SettingsFromConfiguration());
  return *gCurrent;
}

PVColorTable::NameRecord* PVColorTable::Record(PVUInt16 nameId) const {
  return reinterpret_cast<NameRecord*>(names_.LiveIdData(nameId));
}

PVUInt16 PVColorTable::AddName(std::u16string_view name) {
  const std::u16string text(name);
  const PVUInt16 id = names_.Lookup(text.c_str());
  if (id != PVNameTable::kNoId) return id;
  return names_.Add(text.c_str());
}

void PVColorTable::DefineName(std::u16string_view name, const PVRgb& rgb) {
  NameRecord* record = Record(AddName(name));
  if (!record) return;
  *record = NameRecord{rgb.red, rgb.green, rgb.blue, 1, 0};
}

const PVWChar* PVColorTable::FindDefinedName(const PVRgb& rgb) const {
  for (PVUInt16 id = names_.FirstId(); id != PVNameTable::kNoId; id = names_.NextId(id)) {
    const NameRecord* r = Record(id);
    if (r && r->defined && r->red == rgb.red && r->green == rgb.green && r->blue == rgb.blue)
      return names_.NameOf(id);
  }
  return nullptr;
}

void PVColorTable::RegisterColorName(std::u16string_view text) {
  PVRgb rgb;
  if (!pvParseColor(text, &rgb)) return;
  const PVWChar* first = FindDefinedName(rgb);
  // This comparison heeds case. In a new table "FF0000" finds "Red", differs from it and gets a
  // record of its own; "red" differs too, but DefineName then finds the record of "Red" and writes
  // the same values again.
  if (first && pvU16View(first) == text) return;
  DefineName(text, rgb);
}

PVColorRef PVColorTable::ValueOfName(PVUInt16 nameId, bool foregroundSide) const {
  const NameRecord* r = Record(nameId);
  // A name without a colour, or any name while colour values are off, gets the window colour of
  // its side.
  if (r && r->defined && settings_.colorMap) return pvRgbColor(PVRgb{r->red, r->green, r->blue});
  return foregroundSide ? kWindowTextColor : kWindowColor;
}

PVUInt16 PVColorTable::NewEntry(const Entry& entry) {
  if (entries_.size() >= kEntryLimit) return kNoEntry;
  entries_.push_back(entry);
  return PVUInt16(entries_.size() - 1);
}

// 1. Empty texts are absent; with both absent only the flags are written.
// 2. The adopt-current word (message 3773 or "adopt-current") counts as not
//    given but is still used as a name.
// 3. Present texts are registered; an absent side takes the default colour
//    name of its side (messages 5044 and 5045).
// 4.-7. The entries of that pair of names are found or made, one per side;
//    when no entry can be had both ids become the default pair's.
void PVColorTable::DefinePair(std::u16string_view foreground, std::u16string_view background,
                              PVUInt16* foregroundId, PVUInt16* backgroundId, bool* foregroundGiven,
                              bool* backgroundGiven) {
  *foregroundGiven = !foreground.empty();
  *backgroundGiven = !background.empty();
  if (!*foregroundGiven && !*backgroundGiven) return;
  const std::u16string adoptCurrent = message(kAdoptCurrentMessage);
  auto isAdoptCurrent = [&](std::u16string_view t) { return t == adoptCurrent || t == u"adopt-current"; };
  if (*foregroundGiven && isAdoptCurrent(foreground)) *foregroundGiven = false;
  if (*backgroundGiven && isAdoptCurrent(background)) *backgroundGiven = false;

  std::u16string fgName, bgName;
  if (!foreground.empty()) {
    RegisterColorName(foreground);
    fgName = foreground;
  } else {
    fgName = message(kDefaultForegroundMessage);
  }
  if (!background.empty()) {
    RegisterColorName(background);
    bgName = background;
  } else {
    bgName = message(kDefaultBackgroundMessage);
  }
  const PVUInt16 f = AddName(fgName);
  const PVUInt16 b = AddName(bgName);

  PVUInt16 fgEntry = kNoEntry, bgEntry = kNoEntry;
  for (std::size_t i = 0; i < entries_.size() && (fgEntry == kNoEntry || bgEntry == kNoEntry); ++i) {
    const Entry& e = entries_[i];
    // Both names must match, so Red on White and Red on Black have separate foreground entries.
    if (e.foregroundName != f || e.backgroundName != b) continue;
    (e.foregroundSide ? fgEntry : bgEntry) = PVUInt16(i);
  }
  auto fallBack = [&] {
    *foregroundId = defaultForeground_;
    *backgroundId = defaultBackground_;
  };
  bool madeForeground = false;
  if (fgEntry == kNoEntry) {
    fgEntry = NewEntry(Entry{f, b, true, true, ValueOfName(f, true)});
    if (fgEntry == kNoEntry) return fallBack();
    madeForeground = true;
  }
  if (bgEntry == kNoEntry) {
    bgEntry = NewEntry(Entry{f, b, false, true, ValueOfName(b, false)});
    if (bgEntry == kNoEntry) {
      // With 65534 entries the foreground takes id 65534 and the background is refused. The new
      // foreground is last in the vector, so pop_back removes just that and no half pair stays.
      if (madeForeground) entries_.pop_back();
      return fallBack();
    }
  }
  *foregroundId = fgEntry;
  *backgroundId = bgEntry;
}

void PVColorTable::Resolve(PVUInt16 id) {
  if (id >= entries_.size() || entries_[id].resolved) return;
  Entry& entry = entries_[id];
  if (!settings_.invert) {
    // Without inversion, a resolved entry on the same side with the same name lends its colour,
    // whatever the other name of its pair.
    for (const Entry& other : entries_) {
      if (!other.resolved || other.foregroundSide != entry.foregroundSide) continue;
      const bool shares = entry.foregroundSide ? other.foregroundName == entry.foregroundName
                                               : other.backgroundName == entry.backgroundName;
      if (!shares) continue;
      entry.color = other.color;
      entry.resolved = true;
      return;
    }
  }
  auto defaultOf = [&](bool foregroundSide) {
    const PVUInt16 d = foregroundSide ? defaultForeground_ : defaultBackground_;
    // The bounds check covers a default id that has no entry; the window colour of that side is
    // used then.
    return d < entries_.size() ? entries_[d].color : (foregroundSide ? kWindowTextColor : kWindowColor);
  };
  entry.color = defaultOf(entry.foregroundSide);
  entry.resolved = true;
  if (!settings_.invert) return;
  // With inversion the other half of the pair is settled in the same step, so both sides take
  // default colours together.
  for (Entry& other : entries_) {
    if (&other == &entry || other.foregroundName != entry.foregroundName ||
        other.backgroundName != entry.backgroundName || other.foregroundSide == entry.foregroundSide)
      continue;
    other.color = defaultOf(other.foregroundSide);
    other.resolved = true;
  }
}

PVColorRef PVColorTable::ColorOf(PVUInt16 id) {
  // An id outside the table gives 0, which is black as a PVColorRef.
  if (id >= entries_.size()) return 0;
  Resolve(id);
  return entries_[id].color;
}

void PVColorTable::NormalizeSetting(std::u16string& setting, bool foreground) const {
  PVRgb rgb;
  // Six valid digits stay as written, with or without "#". Everything else, an empty text and
  // names such as "Red" included, becomes the window colour of its side, and substr(1) drops the
  // "#" from that.
  if (pvParseHexColor(setting, &rgb)) return;
  setting = pvColorText(pvRgbFromColor(foreground ? kWindowTextColor : kWindowColor)).substr(1);
}
