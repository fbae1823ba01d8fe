#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class PVAppProfile;
struct PVTrackChangesOptions;

// The track-changes display options as they are kept in the "Track Changes"
// section of the application profile, and the lists the options page offers:
// the stored values are fixed English names, the page shows message texts.
namespace pvtrackoptions {

inline constexpr std::u16string_view kSection = u"Track Changes";
inline constexpr std::u16string_view kInsertedColor = u"InsertedColor";
inline constexpr std::u16string_view kInsertedMark = u"InsertedMark";
inline constexpr std::u16string_view kDeletedColor = u"DeletedColor";
inline constexpr std::u16string_view kDeletedMark = u"DeletedMark";

// A value a list offers: its stored name and the message shown for it.
struct Choice {
  std::u16string_view name;
  int message = 0;
};

// A colour of the colour lists with the colour its sample is drawn in.
struct Colour {
  Choice choice;
  std::uint8_t red = 0, green = 0, blue = 0;
};

inline constexpr std::size_t kColourCount = 17;
const std::array<Colour, kColourCount>& Colours();
const std::array<Choice, 4>& InsertedMarks();
const std::array<Choice, 2>& DeletedMarks();

// The selected item of each list; -1 when none is.
struct Selection {
  int insertedColor = 0;
  int insertedMark = 3;
  int deletedColor = 0;
  int deletedMark = 1;
};

// What the page selects when it opens: a missing value gives the list's
// default item, a stored name the list does not offer selects none.
Selection ReadSelection(const PVAppProfile& profile);
// Writes the four values in the page's order; a list without a selection
// keeps its stored value.
void WriteSelection(PVAppProfile& profile, const Selection& selection);

// The stored values as the views draw them (empty where none is stored).
PVTrackChangesOptions ReadOptions(const PVAppProfile& profile);

// The colour of a sample drawn in the colour of a list item: white is drawn
// black so that the text stays visible on the white sample.
Colour SampleColour(int index);

}  // namespace pvtrackoptions
