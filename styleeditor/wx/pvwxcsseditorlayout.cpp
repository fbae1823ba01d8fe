/*
 * Fixed tables lay out the style sheet editor's pages by control number, and small lookups answer
 * questions about those numbers. A page is a list of rows, and a row pairs a label with the
 * controls beside it. The same number is the key in every table, so a control placed in a row gets
 * its caption and its kind from the tables further down. Nothing here creates a widget or changes
 * at run time.
 */
#include "styleeditor/wx/pvwxcsseditorlayout.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Labels name the property they stand before, so that the ones the style
// engine supports can be drawn bold.
const PVCssEditorPageLayout kPages[kCssEditorPageCount] = {
    {"Font",
     {{5020, "font-family:", {5006}},
      {5009, "Alternatives:", {5007, 5013}},
      {5008, "", {5047, 5014}},
      {5016, "font-size:", {5027, 5026}},
      {5022, "line-height:", {5051, 5050}},
      {5018, "font-style:", {5048}},
      {2023, "font-weight:", {5038}},
      {5012, "font-variant:", {2049}}}},
    {"Text",
     {{5035, "text-indent:", {5033, 5032}},
      {2026, "word-spacing:", {2046, 2045}},
      {2027, "letter-spacing:", {2048, 2047}},
      {2028, "vertical-align:", {2051, 2050}},
      {5043, "text-align:", {5034}},
      {2035, "text-transform:", {2034}},
      {5025, "color:", {5042, 5041}},
      {5037, "text-decoration:", {5036, 5039, 2052, 5040, 2053}}}},
    {"Background",
     {{5068, "background-color:", {5053, 5060}},
      {5061, "background-image:", {5066}},
      {5065, "background-repeat:", {5058}},
      {5067, "background-attachment:", {5059}},
      {5064, "Horizontal position:", {5062, 5063}},
      {5055, "Vertical position:", {5056, 5054}}}},
    {"Box",
     {{5216, "width:", {3033, 3032}},
      {5217, "height:", {3035, 3034}},
      {5214, "float:", {2036}},
      {5215, "clear:", {2037}},
      {5024, "margin-top:", {5045, 5046}},
      {5023, "margin-left:", {5031, 5030}},
      {5044, "margin-right:", {5029, 5028}},
      {3324, "margin-bottom:", {3331, 3330}},
      {3024, "padding-top:", {3045, 3046}},
      {3023, "padding-left:", {3031, 3030}},
      {3044, "padding-right:", {3029, 3028}},
      {4324, "padding-bottom:", {4331, 4430}}}},
    {"Border",
     {{5232, "Side:", {5219, 5220, 5221, 5222}},
      {5230, "border-width:", {5226, 5224}},
      {5231, "border-style:", {5225}},
      {5229, "border-color:", {5227, 5228}}}},
    {"Classification",
     {{5241, "display:", {5236}},
      {5242, "white-space:", {5237}},
      {5243, "list-style-type:", {5238}},
      {5244, "list-style-position:", {5239}},
      {5245, "list-style-image:", {5240}}}},
    {"Other",
     {{5070, "Other properties:", {5069}},
      {5072, "Value:", {5071}},
      {5074, "Property:", {5075}},
      {5077, "Comment:", {5073}},
      {5078, "Priority:", {5076}}}},
};

// Captions for buttons, check boxes and radio buttons alike. Some numbers, such as 5253 and 57671,
// stand in no page row. An ampersand marks the next letter as the keyboard mnemonic.
const std::pair<int, std::string_view> kButtonTexts[] = {
    {5013, "Add"},       {5014, "Remove"},        {5036, "none"},         {5039, "underline"},
    {2052, "overline"},  {5040, "line-through"},  {2053, "blink"},        {5219, "Top"},
    {5220, "Right"},     {5221, "Bottom"},        {5222, "Left"},         {5253, "Automatic preview"},
    {5138, "< Undo"},    {5139, "Redo >"},        {5002, "&Save"},        {57671, "More"},
    {1, "OK"},           {2, "Cancel"},
};

// The first five share the text-decoration row; 5253 belongs to no page row. A number added here
// also needs a caption above, or its text comes back empty.
constexpr int kCheckBoxes[] = {5036, 5039, 2052, 5040, 2053, 5253};
// The four controls of the "Side:" row on the Border page.
constexpr int kRadios[] = {5219, 5220, 5221, 5222};

}  // namespace

// The pointer carries no length: valid indexes run from 0 to kCssEditorPageCount - 1.
const PVCssEditorPageLayout* pvCssEditorPages() { return kPages; }

std::string_view pvCssEditorButtonText(int id) {
  for (const auto& [button, text] : kButtonTexts)
    if (button == id) return text;
  // This view has a null data(), so test it with empty() before using it as a C string.
  return {};
}

bool pvCssEditorIsCheckBox(int id) { return std::find(std::begin(kCheckBoxes), std::end(kCheckBoxes), id) != std::end(kCheckBoxes); }

bool pvCssEditorIsRadio(int id) { return std::find(std::begin(kRadios), std::end(kRadios), id) != std::end(kRadios); }
