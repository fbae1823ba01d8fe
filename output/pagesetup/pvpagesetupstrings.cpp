/*
 * Keeps the texts in a constant table of number and text pairs and finds them by a scan from the
 * start. An unknown number gives an empty text and not a null pointer, so a result can go straight
 * into a std::string. pageSetupFormat gets its pattern through the same lookup and fills the
 * placeholders in one pass.
 */
#include "output/pagesetup/pvpagesetupstrings.h"

#include <utility>

namespace {

// Entries are found by number, not position, so gaps such as 160 need no filler; of two entries
// with one number, the first would win. The numbers must stay in step with PageSetupString and
// with those the PageSettings constructor asks for.
constexpr std::pair<int, const char*> kStrings[] = {
    {101, "This is not a valid measurement."},
    {102, "The Number of Columns must be between 1 and 100."},
    {103, "The margin must be between 0\" and 22\"."},
    {119,
     "One or more margins are set outside the printable area of the page.  Choose the OK button to increase "
     "the appropriate margins."},
    {131, "1"},
    {132, "1"},
    {133, "1.25"},
    {134, "1.25"},
    {135, "1"},
    {136, "Arial"},
    {137, "normal"},
    {138, "10"},
    {139, "black"},
    {140, "solid"},
    {141, "1"},
    {142, "black"},
    {143, "Letter"},
    {144, "8.5"},
    {145, "11"},
    {146, "0.13\""},
    {147, "0.13\""},
    {148, "0.25\""},
    {149, "0.25\""},
    {150, "The paper width and height must be between 3\" and 22\"."},
    {151, "normal"},
    {152, "Setup font for left header text"},
    {153, "Setup font for center header text"},
    {154, "Setup font for right header text"},
    {155, "Setup font for left footer text"},
    {156, "Setup font for center footer text"},
    {157, "Setup font for right footer text"},
    {158, "Insert Time"},
    {159, "Insert Date"},
    {161, "Insert Filename"},
    {162, "Insert Filepath"},
    {163, "Insert Page Number"},
    {63820, "The printable area need to be larger than 3\"x3\"."},
    {63821, "Unexpected Error"},
    {63822, "Page Setup"},
    {63823, "Margins"},
    {63824, "Header"},
    {63825, "Footer"},
    {63826, "Paper Size"},
    {63827, "&Left:"},
    {63828, "&Right:"},
    {63829, "&Top:"},
    {63830, "&Bottom:"},
    {63831, "Margins (inches)"},
    {63832, "Number of Columns"},
    {63833, "Skip the first page"},
    {63834, "Paper Si&ze:"},
    {63835, "Width:"},
    {63836, "Height:"},
    {63837, "Custom Size"},
    {63838, "Left:"},
    {63839, "Center:"},
    {63840, "Right:"},
    {63841, "Leader:"},
    {63842, "Leader Style..."},
    {63843, "Font"},
    {63844, "Face:"},
    {63845, "Style:"},
    {63846, "Size:"},
    {63847, "Color:"},
    {63848, "Underline"},
    {63849, "Sample:"},
    {63850, "AaBbCcXxYyZz"},
    {63851, "Leader"},
    {63852, "Font --- %s(%s)"},
    {63853, "Left"},
    {63854, "Center"},
    {63855, "Right"},
    {63856, "Add Leader --- %s"},
};

}  // namespace

// The pointer is to a string literal, valid for the whole run and not to be freed.
const char* pageSetupString(int id) {
  for (const auto& [number, text] : kStrings)
    if (number == id) return text;
  return "";
}

std::string pageSetupFormat(int id, std::initializer_list<std::string_view> arguments) {
  const std::string_view pattern = pageSetupString(id);
  std::string text;
  auto next = arguments.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Pattern 63852 with Header and Left gives Font --- Header(Left). Once the arguments run out,
    // further placeholders stay as they are; surplus arguments are ignored. Only the pattern is
    // scanned, so a placeholder inside an argument is copied as plain text.
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && next != arguments.end()) {
      text += *next++;
      // Moves to the s, which the loop's own step then passes.
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}
