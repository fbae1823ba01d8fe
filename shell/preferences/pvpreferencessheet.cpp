/*
 * Moves settings between option records and the controls of a page, where a record's id is usually
 * also its control's id. InitPage fills a page and settles what is enabled; clicks then go through
 * OnButton, which changes only the page and the colours held here. ValidatePage belongs before
 * StorePage, because StorePage passes over unreadable numbers without a word, and StorePage
 * belongs before Apply, which works on the records and sees no controls. Colours, shown font faces
 * and fixed controls are kept per sheet, not per page.
 */
#include "shell/preferences/pvpreferencessheet.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/settings/pvoptionregistry.h"
#include "platform/ui/pvmessageboxes.h"
#include "shell/preferences/pvpreferencelayouts.h"
#include "shell/views/pvheaderfooter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace {

// A radio group that stands for a number record: the buttons, the value
// of each, the button a value outside them checks (-1: none) and the value
// stored when no button is checked.
struct RadioGroup {
  int record;
  std::array<int, 4> buttons;
  std::array<int, 4> values;
  // Entries in use in both arrays. With three buttons the fourth entry is a zero filler and must
  // not be read, since 0 is also a real value.
  int count;
  int otherButton;
  int noneValue;
};

// Buttons and values pair up by position, not by id order: in group 1030, value 1 is button 1034
// and value 3 is button 1032.
constexpr RadioGroup kRadioGroups[] = {
    {289, {290, 291, 292}, {0, 1, 2}, 3, 290, 0},
    {835, {836, 837, 838}, {0, 1, 2}, 3, 836, -1},
    {512, {513, 514, 515}, {0, 1, 2}, 3, 515, -1},
    {1030, {1031, 1034, 1033, 1032}, {0, 1, 2, 3}, 4, 1032, 0},
    {2049, {2050, 2051, 2052}, {1, 2, 3}, 3, -1, 0},
    {2053, {2054, 2055, 2056}, {1, 2, 3}, 3, -1, 0},
};

// Two buttons for a flag record (off, on) and for a text record.
constexpr int kPinRecord = 304, kPinOff = 306, kPinOn = 307;
constexpr int kMapTypeRecord = 320, kNcsa = 321, kCern = 322;

// The colour cells; a light background is the default of two of them.
constexpr int kColourIds[] = {770, 771, 786, 787, 801, 802, 803, 804, 805, 817, 818, 819, 820};
constexpr int kForeground = 786;
// Added to a control's id to name its companions: folder field 323 has its Browse button at 323 +
// 4096 = 4419. Adding and or-ing give the same id only while the base id has these bits clear.
constexpr int kBrowseBit = 0x1000, kRemoveBit = 0x2000, kUpDownBit = 0x4000;

constexpr int kRangeMessage = 3169;

// A setting kept for a tool this version lacks: its controls, and the note
// that says so (its control and its message).
struct WaitingSetting {
  int note;
  int message;
  std::array<int, 2> controls;
};
constexpr WaitingSetting kWaitingSettings[] = {
    {kRemoteEditNote, 63360, {323, 323 | kBrowseBit}},  // the remote-editing folder
    {kImageMapNote, 63361, {kNcsa, kCern}},             // the image-map type
};

const RadioGroup* FindGroup(int record) {
  for (const RadioGroup& group : kRadioGroups)
    if (group.record == record) return &group;
  return nullptr;
}

// Folds only A to Z; other letters, accented ones included, must match exactly.
bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// There are two levels to follow and either may be unset; both cases read as empty text.
std::u16string TextOf(const PVOption& option) {
  return option.text && *option.text ? **option.text : std::u16string();
}

std::u16string Decimal(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

std::u16string Message(int number) { return pvLoadMessage(static_cast<PVUInt16>(number)); }

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The ids a fixed record disables.
std::vector<int> FixedControls(int record) {
  if (const RadioGroup* group = FindGroup(record))
    return std::vector<int>(group->buttons.begin(), group->buttons.begin() + group->count);
  if (record == kPinRecord) return {kPinOff, kPinOn};
  if (record == kMapTypeRecord) return {kNcsa, kCern};
  // These are candidates, not controls known to exist: 323 gives 323, 4419, 8515 and 16707, and
  // DisableFixed passes over those the page lacks.
  return {record, record + kBrowseBit, record + kRemoveBit, record + kUpDownBit};
}

bool IsExtensionRecord(int id) { return id == 1540 || id == 1543; }

// The tag labels' font (any installed family) and the plain-text view's
// (fixed-pitch families).
constexpr int kTagFont = 768, kPlainTextFont = 784;
bool IsFontRecord(int id) { return id == kTagFont || id == kPlainTextFont; }

}  // namespace

bool PVPrefServices::IsFixed(std::u16string_view name) { return pvIsIniValueFixed(name); }

PVPrefSheetMemory& pvPrefSheetMemory() {
  static PVPrefSheetMemory memory;
  return memory;
}

// Drops one leading "#" at most and then insists on six digits: "#12ab9F" gives 18, 171, 159,
// while "##12ab9F" still has seven characters and fails.
std::optional<PVPrefColour> pvParsePrefColour(std::u16string_view text) {
  if (!text.empty() && text.front() == u'#') text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  std::array<int, 3> bytes{};
  for (std::size_t i = 0; i < 3; ++i) {
    const int high = HexDigit(text[2 * i]), low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = high * 16 + low;
  }
  return PVPrefColour{std::uint8_t(bytes[0]), std::uint8_t(bytes[1]), std::uint8_t(bytes[2])};
}

std::u16string pvFormatPrefColour(PVPrefColour colour) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02X%02X%02X", colour.red, colour.green, colour.blue);
  // Copies the six digits and leaves the terminating null behind.
  return std::u16string(digits, digits + 6);
}

// The "." goes before the "*.", so ".*.htm", "*.htm" and "htm" all become ".htm", while "." and
// "*." leave nothing and give no value.
std::optional<std::u16string> pvNormalizeExtension(std::u16string_view text) {
  if (text.starts_with(u".")) text.remove_prefix(1);
  if (text.starts_with(u"*.")) text.remove_prefix(2);
  if (text.empty()) return std::nullopt;
  return u"." + std::u16string(text);
}

std::optional<long long> pvReadUnsigned(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  // Ten digits reach at most 9999999999, so the sum below cannot overflow. Leading zeros count
  // towards the ten, and a sign fails the digit test.
  if (text.empty() || text.size() > 10) return std::nullopt;
  long long value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  return value;
}

// Both references are kept, so the registry and the services must outlive the sheet.
PVPreferencesSheet::PVPreferencesSheet(PVOptionRegistry& options, PVPrefServices& services, bool quentaMode,
                                       bool plainTextAllowed)
    : options_(options), services_(services), quentaMode_(quentaMode), plainTextAllowed_(plainTextAllowed) {}

// The order is the order of the page indexes, and the flags shift it: index 2 is the source view
// when plain text is allowed and the file page when it is not. An index remembered from one run
// can therefore mean another page in the next.
std::vector<PVPrefPageInfo> PVPreferencesSheet::Pages() const {
  std::vector<PVPrefPageInfo> pages{{u"general", Message(3192)}, {u"view", Message(3220)}};
  if (plainTextAllowed_) pages.push_back({u"sourceView", Message(quentaMode_ ? 3242 : 3241)});
  pages.push_back({u"file", Message(3313)});
  if (!quentaMode_) {
    pages.push_back({u"helpers", Message(3303)});
    pages.push_back({u"server", Message(3353)});
  }
  return pages;
}

std::u16string PVPreferencesSheet::Caption() { return Message(3184); }
std::u16string PVPreferencesSheet::CancelText() { return Message(3148); }

PVPrefPageKind PVPreferencesSheet::KindOf(const PVPrefControls& page) {
  using K = PVPrefPageKind;
  constexpr std::pair<int, K> kMarkers[] = {{2305, K::kServer}, {2049, K::kKind5}, {1537, K::kFile},
                                            {1296, K::kHelpers}, {800, K::kSourceView}, {512, K::kView},
                                            {273, K::kGeneral}};
  // The first marker found decides, so the table's order matters for a page carrying more than
  // one. A page with none is kNone, which gets no set-up by kind and no enabling rules.
  for (const auto& [marker, kind] : kMarkers)
    if (page.Has(marker)) return kind;
  return K::kNone;
}

unsigned long PVPreferencesSheet::HelpTopic(PVPrefPageKind kind) {
  switch (kind) {
    case PVPrefPageKind::kGeneral: return 98;
    case PVPrefPageKind::kView: return 99;
    case PVPrefPageKind::kSourceView: return 100;
    case PVPrefPageKind::kHelpers: return 102;
    case PVPrefPageKind::kFile: return 103;
    case PVPrefPageKind::kKind5: return 115;
    case PVPrefPageKind::kServer: return 107;
    case PVPrefPageKind::kNone: return 0;
  }
  // Reached only by a value outside the enumerators, as each of them returns above.
  return 0;
}

// The order matters: the enabling rules read the check marks that filling has just set, and fixed
// settings come last so that no rule of this pass can enable their controls again.
void PVPreferencesSheet::InitPage(PVPrefControls& page) {
  const PVPrefPageKind kind = KindOf(page);
  SetUpPage(page, kind);
  // Radio groups and the two-button records keep their buttons under other ids than their own, so
  // they are passed on even when the page has no control with the record's id. FillRecord then
  // tests the buttons it touches.
  for (PVOption* option = options_.First(); option; option = option->next)
    if (page.Has(option->id) || FindGroup(option->id) || option->id == kPinRecord || option->id == kMapTypeRecord)
      FillRecord(page, *option);
  UpdateEnabling(page);
  DisableFixed(page);
}

void PVPreferencesSheet::SetUpPage(PVPrefControls& page, PVPrefPageKind kind) {
  // Settings for tools this version lacks show their value, greyed, with a
  // note that says why.
  for (const WaitingSetting& waiting : kWaitingSettings) {
    // The note's presence tells whether this page carries the setting. Its controls are not
    // entered in fixed_, which suffices because no rule in UpdateEnabling names them.
    if (!page.Has(waiting.note)) continue;
    page.SetText(waiting.note, Message(waiting.message));
    for (int id : waiting.controls)
      if (id != 0 && page.Has(id)) page.Enable(id, false);
  }
  if (kind == PVPrefPageKind::kGeneral && quentaMode_) {
    for (int id : {279, 288, 289, 290, 291, 292, 304, 305, 277, 320, 321, 322}) page.Show(id, false);
    page.Move(276, 0, -25);
    if (!pvGetIniBool(u"rules_checking_always_off_option_shown", false)) page.Show(276, false);
  } else if (kind == PVPrefPageKind::kView) {
    // Only the labels depend on the mode. Buttons 513 and 515 stand for values 0 and 2 of record
    // 512 in both.
    if (!quentaMode_) {
      page.SetText(513, Message(3222));
      page.SetText(515, Message(3224));
      page.Move(534, 0, 20);
    } else {
      page.SetText(513, Message(3225));
      page.SetText(515, Message(3226));
      page.Show(278, false);
      // Hiding 513 takes away the choice of value 0; the two buttons left are moved by different
      // amounts.
      if (!plainTextAllowed_) {
        page.Show(513, false);
        page.Move(514, 0, -20);
        page.Move(515, 0, -16);
      }
    }
  }
}

void PVPreferencesSheet::FillRecord(PVPrefControls& page, PVOption& option) {
  const int id = option.id;
  if (const RadioGroup* group = FindGroup(id)) {
    const int value = option.number ? *option.number : 0;
    // A value outside the group falls to this button: 9 in record 1030 checks 1032, and StorePage
    // then writes 3 even if the user touched nothing. In record 2049 it is -1, which matches no
    // button, so all are cleared.
    int checked = group->otherButton;
    for (int i = 0; i < group->count; ++i)
      if (group->values[i] == value) checked = group->buttons[i];
    for (int i = 0; i < group->count; ++i)
      if (page.Has(group->buttons[i])) page.SetChecked(group->buttons[i], group->buttons[i] == checked);
    return;
  }
  if (id == kPinRecord) {
    const bool on = option.flag && *option.flag;
    if (page.Has(kPinOn)) page.SetChecked(kPinOn, on);
    if (page.Has(kPinOff)) page.SetChecked(kPinOff, !on);
    return;
  }
  if (id == kMapTypeRecord) {
    // Text other than CERN, empty text included, shows as NCSA and is stored as NCSA by the next
    // StorePage.
    const bool cern = EqualsIgnoringCase(TextOf(option), u"CERN");
    if (page.Has(kCern)) page.SetChecked(kCern, cern);
    if (page.Has(kNcsa)) page.SetChecked(kNcsa, !cern);
    return;
  }
  if (IsFontRecord(id)) {
    const std::vector<std::u16string> families = services_.FontFamilies(id == kPlainTextFont);
    page.SetItems(id, families);
    // A name no installed face has shows the face that stands in for it.
    const std::u16string current = services_.ShownFace(TextOf(option), id == kPlainTextFont);
    // The face only has to begin the family name, ignoring case, and the first hit in list order
    // wins: "Courier" picks "Courier New" if no earlier family starts that way.
    const auto match = std::find_if(families.begin(), families.end(),
                                    [&](const std::u16string& name) { return StartsWithIgnoringCase(name, current); });
    page.Select(id, match == families.end() ? -1 : static_cast<int>(match - families.begin()));
    // Remembers the entry the combo really shows, not the stored name, because StoreRecord
    // compares it with the combo's text to tell whether the user chose something else.
    shownFaces_[id] = match == families.end() ? current : *match;
    return;
  }
  // There is deliberately no return after the list is set: it only offers sizes, and the switch on
  // the record's kind below still puts in the current value.
  if (id == 769 || id == 785) {
    std::vector<std::u16string> sizes;
    for (int size : pvPrinterFontSizes(option.number ? *option.number : 0)) sizes.push_back(Decimal(size));
    page.SetItems(id, sizes);
  }
  if (IsColourControl(id)) {
    const bool light = id == 771 || id == 787;
    // Set before the repaint, since the drawing colour is looked up in colours_. Unreadable text
    // shows as white for 771 and 787 and as the default colour for the rest, and StorePage writes
    // back what is held here.
    colours_[id] = pvParsePrefColour(TextOf(option)).value_or(light ? PVPrefColour{255, 255, 255} : PVPrefColour{});
    page.RepaintColour(id);
    return;
  }
  // StoreRecord passes over 1281 and 1282 as well, so nothing moves between those two fields and
  // their records here.
  if (id == 1281 || id == 1282 || id == 1288) return;
  switch (option.kind) {
    case PVOptionKind::kString:
    case PVOptionKind::kList: page.SetText(id, TextOf(option)); break;
    case PVOptionKind::kBool: page.SetChecked(id, option.flag && *option.flag); break;
    case PVOptionKind::kInt:
      // Shown as unsigned because pvReadUnsigned accepts no sign. A stored -1 appears as
      // 4294967295, which StoreRecord reads but rejects as above INT32_MAX, so an untouched field
      // keeps -1.
      page.SetText(id, Decimal(option.number ? static_cast<unsigned>(*option.number) : 0));
      if (page.Has(id + kUpDownBit) && (option.minimum != 0 || option.maximum != 0))
        page.SetRange(id + kUpDownBit, option.minimum, option.maximum);
      break;
  }
}

void PVPreferencesSheet::StorePage(const PVPrefControls& page) {
  for (PVOption* option = options_.First(); option; option = option->next) StoreRecord(page, *option);
}

void PVPreferencesSheet::StoreRecord(const PVPrefControls& page, PVOption& option) {
  const int id = option.id;
  if (const RadioGroup* group = FindGroup(id)) {
    // The first button stands for the whole group. Without this test, storing any page that lacks
    // the group would overwrite the record with the none value.
    if (!page.Has(group->buttons[0])) return;
    // Stays when no button is checked: record 835 then gets -1 and record 289 gets 0.
    int value = group->noneValue;
    for (int i = 0; i < group->count; ++i)
      if (page.Has(group->buttons[i]) && page.IsChecked(group->buttons[i])) value = group->values[i];
    PVOptionRegistry::SetOptionInt(option, value);
    return;
  }
  if (id == kPinRecord) {
    if (page.Has(kPinOn)) PVOptionRegistry::SetOptionBool(option, page.IsChecked(kPinOn));
    return;
  }
  if (id == kMapTypeRecord) {
    if (page.Has(kCern)) PVOptionRegistry::SetOptionString(option, page.IsChecked(kCern) ? u"CERN" : u"NCSA");
    return;
  }
  if (!page.Has(id) || id == 1281 || id == 1282) return;
  if (IsColourControl(id)) {
    // The colour comes from colours_, where FillRecord and ChooseColour put it, not from the
    // control.
    PVOptionRegistry::SetOptionString(option, pvFormatPrefColour(GetColour(id)));
    return;
  }
  if (IsExtensionRecord(id)) {
    // An empty field, or one with nothing but dots and a star, keeps the value.
    if (const std::optional<std::u16string> extension = pvNormalizeExtension(page.GetText(id)))
      PVOptionRegistry::SetOptionString(option, *extension);
    return;
  }
  if (IsFontRecord(id)) {
    // An empty combo, or the face shown for the stored name, keeps the name.
    const std::u16string chosen = page.GetText(id);
    // If a stored name that is not installed was shown as "Courier New", leaving that or typing
    // "courier new" keeps the stored name; another family replaces it.
    const auto shown = shownFaces_.find(id);
    if (chosen.empty() || (shown != shownFaces_.end() && EqualsIgnoringCase(chosen, shown->second))) return;
    PVOptionRegistry::SetOptionString(option, chosen);
    return;
  }
  switch (option.kind) {
    case PVOptionKind::kString:
    case PVOptionKind::kList: PVOptionRegistry::SetOptionString(option, page.GetText(id)); break;
    case PVOptionKind::kBool: PVOptionRegistry::SetOptionBool(option, page.IsChecked(id)); break;
    case PVOptionKind::kInt:
      // A field that is not a number keeps the value: only ranged fields are validated.
      if (const std::optional<long long> value = pvReadUnsigned(page.GetText(id)); value && *value <= INT32_MAX)
        PVOptionRegistry::SetOptionInt(option, static_cast<int>(*value));
      break;
  }
}

void PVPreferencesSheet::OnSetActive(PVPrefControls& page, int index) {
  for (int id : {7, 8, 9, 16})
    if (page.Has(id)) page.Enable(id, false);
  pvPrefSheetMemory().lastActivePage = index;
}

void PVPreferencesSheet::SettleFontNames(PVPrefControls& page) {
  for (const int id : {kTagFont, kPlainTextFont}) {
    if (!page.Has(id)) continue;
    const std::u16string typed = page.GetText(id);
    // An emptied combo is left empty, which StoreRecord takes as a wish to keep the stored name.
    if (typed.empty()) continue;
    const std::u16string face = services_.ShownFace(typed, id == kPlainTextFont);
    if (!face.empty() && face != typed) page.SetText(id, face);
  }
}

int PVPreferencesSheet::ValidatePage(PVPrefControls& page) {
  // Comes before the number checks so that names are settled even when a number fails, and so that
  // StorePage later reads the face that stands in, not the name as typed.
  SettleFontNames(page);
  // Stops at the first failure in record order, which need not be the order on the page, so one
  // call shows at most one error box.
  for (PVOption* option = options_.First(); option; option = option->next) {
    if (option->kind != PVOptionKind::kInt || !page.Has(option->id)) continue;
    // Both bounds 0 means no range, and the field is not even checked for being a number;
    // StoreRecord keeps the old value if it is not one.
    if (option->minimum == 0 && option->maximum == 0) continue;
    const std::optional<long long> value = pvReadUnsigned(page.GetText(option->id));
    // A negative bound leaves its side open: with a minimum of 1 and a maximum of -1, 1 and 5000
    // pass while 0 fails. Empty text has no value and fails whatever the bounds.
    const bool sound = value && (option->minimum < 0 || *value >= option->minimum) &&
                       (option->maximum < 0 || *value <= option->maximum);
    if (sound) continue;
    std::u16string text;
    pvErrorBox(pvFormatMessageString(text, kRangeMessage, option->minimum, option->maximum).c_str());
    page.Focus(option->id);
    return option->id;
  }
  return 0;
}

int PVPreferencesSheet::Apply() { return options_.ApplyOptions(); }

void PVPreferencesSheet::Cancel() { options_.RevertExtraOptions(); }

void PVPreferencesSheet::OnButton(PVPrefControls& page, int id) {
  // Turns a Browse button into its field, 4419 into 323, and leaves ids without the bit as they
  // are.
  const int target = id & ~kBrowseBit;
  if (IsColourControl(target)) {
    ChooseColour(page, target);
  } else if (id & kBrowseBit) {
    Browse(page, target);
  }
  // Runs for every click, since a check box or radio button that needs no other handling may still
  // govern other controls.
  UpdateEnabling(page);
}

void PVPreferencesSheet::ChooseColour(PVPrefControls& page, int id) {
  const std::optional<PVPrefColour> chosen = services_.ChooseColour(GetColour(id));
  if (!chosen) return;
  // Held here until StorePage writes it to the record.
  colours_[id] = *chosen;
  page.RepaintColour(id);
  // Disabled colour buttons are drawn in the foreground colour.
  if (id == kForeground)
    for (int other : {801, 802, 803, 804, 805, 817, 818, 819, 820}) page.RepaintColour(other);
}

void PVPreferencesSheet::Browse(PVPrefControls& page, int id) {
  const std::u16string start = page.GetText(id);
  std::optional<std::u16string> chosen;
  if (id == 1281 || id == 1282)
    chosen = services_.ChooseFile(start, Message(3170), u"*.exe");
  else if (id == 1537)
    chosen = services_.ChooseFile(start, Message(33015), u"");
  else
    chosen = services_.ChooseFolder(start);
  // Changes only the field. With nothing chosen, the text stays as it was.
  if (chosen) page.SetText(id, *chosen);
}

void PVPreferencesSheet::EnableIf(PVPrefControls& page, int id, bool enable) {
  // Fixed controls are refused in both directions, and a control already in the wanted state is
  // left alone to spare a needless call.
  if (!page.Has(id) || fixed_.contains(id) || page.IsEnabled(id) == enable) return;
  page.Enable(id, enable);
}

void PVPreferencesSheet::UpdateEnabling(PVPrefControls& page) {
  // A control the page lacks counts as unchecked, so whatever depends on it being checked is
  // disabled.
  auto checked = [&](int id) { return page.Has(id) && page.IsChecked(id); };
  switch (KindOf(page)) {
    case PVPrefPageKind::kGeneral:
      for (int id : {kPinOff, kPinOn}) EnableIf(page, id, checked(305));
      break;
    case PVPrefPageKind::kSourceView:
      for (int id : {801, 802, 803, 804, 805}) EnableIf(page, id, checked(800));
      for (int id : {817, 818, 819, 820}) EnableIf(page, id, checked(816));
      // 838 is the button for value 2 of record 835; with another button chosen, 839 is disabled.
      EnableIf(page, 839, checked(838));
      break;
    case PVPrefPageKind::kKind5:
      for (int id : {2057, 2058}) EnableIf(page, id, checked(2052));
      // The reverse of the other rules: these three are disabled while 2050, value 1 of record
      // 2049, is checked.
      for (int id : {2054, 2055, 2056}) EnableIf(page, id, !checked(2050));
      EnableIf(page, 2067, checked(2066));
      break;
    default: break;
  }
}

void PVPreferencesSheet::DisableFixed(PVPrefControls& page) {
  for (PVOption* option = options_.First(); option; option = option->next) {
    // A record without a name has nothing to look up, so it cannot be fixed.
    if (option->name.empty() || !services_.IsFixed(option->name)) continue;
    const std::vector<int> controls = FixedControls(option->id);
    if (std::none_of(controls.begin(), controls.end(), [&](int id) { return page.Has(id); })) continue;
    for (int id : controls) {
      if (!page.Has(id)) continue;
      page.Enable(id, false);
      // Recorded because UpdateEnabling runs again after clicks. Fixing record 304, for example,
      // puts 306 and 307 here, and checking 305 no longer enables them.
      fixed_.insert(id);
    }
  }
}

bool PVPreferencesSheet::IsColourControl(int id) const {
  return std::find(std::begin(kColourIds), std::end(kColourIds), id) != std::end(kColourIds);
}

PVPrefColour PVPreferencesSheet::GetColour(int id) const {
  // Masking lets a Browse-style id find the same colour: 4882 looks up 786. An id not yet filled
  // gives the default colour.
  const auto found = colours_.find(id & ~kBrowseBit);
  return found == colours_.end() ? PVPrefColour{} : found->second;
}

PVPrefColour PVPreferencesSheet::GetDrawnColour(const PVPrefControls& page, int id) const {
  return page.IsEnabled(id) ? GetColour(id) : GetColour(kForeground);
}
