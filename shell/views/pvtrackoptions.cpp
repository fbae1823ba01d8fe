/*
 * Converts the track-changes settings between the names stored in the application profile and
 * positions in fixed lists of colours and marks. Reading and writing a selection share two
 * templates, which are given a function that gets the Choice out of a list item, so both kinds of
 * list use the same code. ReadOptions goes past the lists and hands on the stored names unchecked.
 * The order of the lists matters, because the defaults in Selection and the fallback in
 * SampleColour are positions in them.
 */
#include "shell/views/pvtrackoptions.h"

#include "platform/registry/pvappprofile.h"
#include "style/pvrevisionstyles.h"

#include <span>

namespace pvtrackoptions {
namespace {

// The comparison is exact, so a stored "bold" does not match "Bold" and gives -1.
template <typename Item>
int indexOfName(std::span<const Item> items, std::u16string_view name, const Choice& (*choiceOf)(const Item&)) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (choiceOf(items[i]).name == name) return static_cast<int>(i);
  return -1;
}

const Choice& ownChoice(const Choice& choice) { return choice; }
const Choice& colourChoice(const Colour& colour) { return colour.choice; }

template <typename Item>
int readIndex(const PVAppProfile& profile, std::u16string_view value, std::span<const Item> items,
              const Choice& (*choiceOf)(const Item&), int missing) {
  // Asked first to keep an absent value, which gives `missing`, apart from a stored name that the
  // list lacks, which gives -1.
  if (!profile.HasValue(kSection, value)) return missing;
  return indexOfName(items, profile.GetString(kSection, value, u""), choiceOf);
}

template <typename Item>
void writeIndex(PVAppProfile& profile, std::u16string_view value, std::span<const Item> items,
                const Choice& (*choiceOf)(const Item&), int index) {
  // Turns away -1 as well as an index past the end. A stored name that readIndex could not find
  // therefore survives a read followed by a write.
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
  profile.WriteString(kSection, value, choiceOf(items[static_cast<std::size_t>(index)]).name);
}

}  // namespace

// The names are what the profile stores, so renaming an item makes values already stored under the
// old name select nothing. "By Author" and "Red" have the same colour values and differ only in
// name, message and position.
const std::array<Colour, kColourCount>& Colours() {
  static const std::array<Colour, kColourCount> colours = {{
      {{u"By Author", 8812}, 255, 0, 0},   {{u"Black", 8813}, 0, 0, 0},       {{u"White", 8814}, 255, 255, 255},
      {{u"Olive", 8815}, 128, 128, 0},     {{u"Maroon", 8816}, 128, 0, 0},    {{u"Red", 8817}, 255, 0, 0},
      {{u"Lime", 8818}, 0, 255, 0},        {{u"Silver", 8819}, 192, 192, 192}, {{u"Yellow", 8820}, 255, 255, 0},
      {{u"Green", 8821}, 0, 128, 0},       {{u"Blue", 8822}, 0, 0, 255},      {{u"Navy", 8823}, 0, 0, 128},
      {{u"Aqua", 8824}, 0, 255, 255},      {{u"Teal", 8825}, 0, 128, 128},    {{u"Purple", 8826}, 128, 0, 128},
      {{u"Fuchsia", 8827}, 255, 0, 255},   {{u"Gray", 8828}, 128, 128, 128},
  }};
  return colours;
}

const std::array<Choice, 4>& InsertedMarks() {
  static const std::array<Choice, 4> marks = {{{u"(none)", 8810}, {u"Bold", 4230}, {u"Italic", 4231}, {u"Underline", 4232}}};
  return marks;
}

const std::array<Choice, 2>& DeletedMarks() {
  static const std::array<Choice, 2> marks = {{{u"Hidden", 3960}, {u"Strikethrough", 8809}}};
  return marks;
}

Selection ReadSelection(const PVAppProfile& profile) {
  const std::span<const Colour> colours(Colours());
  const std::span<const Choice> inserted(InsertedMarks()), deleted(DeletedMarks());
  // Its initial values stand in for missing entries: "By Author" for both colours, "Underline" for
  // inserted and "Strikethrough" for deleted text.
  const Selection defaults;
  Selection selection;
  selection.insertedColor = readIndex(profile, kInsertedColor, colours, colourChoice, defaults.insertedColor);
  selection.insertedMark = readIndex(profile, kInsertedMark, inserted, ownChoice, defaults.insertedMark);
  selection.deletedColor = readIndex(profile, kDeletedColor, colours, colourChoice, defaults.deletedColor);
  selection.deletedMark = readIndex(profile, kDeletedMark, deleted, ownChoice, defaults.deletedMark);
  return selection;
}

void WriteSelection(PVAppProfile& profile, const Selection& selection) {
  const std::span<const Colour> colours(Colours());
  writeIndex(profile, kInsertedColor, colours, colourChoice, selection.insertedColor);
  writeIndex(profile, kInsertedMark, std::span<const Choice>(InsertedMarks()), ownChoice, selection.insertedMark);
  writeIndex(profile, kDeletedColor, colours, colourChoice, selection.deletedColor);
  writeIndex(profile, kDeletedMark, std::span<const Choice>(DeletedMarks()), ownChoice, selection.deletedMark);
}

// Unlike ReadSelection it fills in no defaults, so whoever uses the result has to handle empty and
// unknown names.
PVTrackChangesOptions ReadOptions(const PVAppProfile& profile) {
  PVTrackChangesOptions options;
  options.insertedColor = profile.GetString(kSection, kInsertedColor, u"");
  options.insertedMark = profile.GetString(kSection, kInsertedMark, u"");
  options.deletedColor = profile.GetString(kSection, kDeletedColor, u"");
  options.deletedMark = profile.GetString(kSection, kDeletedMark, u"");
  return options;
}

Colour SampleColour(int index) {
  // No selection (-1) or an index past the end gives item 1, "Black".
  if (index < 0 || static_cast<std::size_t>(index) >= kColourCount) return Colours()[1];
  Colour colour = Colours()[static_cast<std::size_t>(index)];
  // Changes only the local copy: the shared list keeps its white, and the returned item is still
  // named "White".
  if (colour.red == 255 && colour.green == 255 && colour.blue == 255) colour.red = colour.green = colour.blue = 0;
  return colour;
}

}  // namespace pvtrackoptions
