#include "forms/framework/larkstrings.h"

#include <algorithm>
#include <iterator>

namespace {

struct Entry {
  PVUInt32 id;
  const char* text;
};

constexpr const char kMouseParams[] =
    "ByVal Button As Integer, ByVal Shift As Integer, ByVal X As Single, ByVal Y As Single";

// In id order, for the binary search.
constexpr Entry kTable[] = {
    {26624, "N/A"},
    {26625, "(None)"},
    {26626, "No"},
    {26627, "Yes"},
    {26628, "Help"},
    {26629, "None"},
    {26630, "Choose a File"},
    {26631, "Automatic"},
    {26632, "(Embedded)"},
    {26633, "Static Text"},
    {26638, "<>"},
    {26639, "(Set)"},
    {26640, "Record changes to database?"},
    {26645, "-11,0,0,0,400,0,0,0,0,1,2,1,34,MS Sans Serif"},
    {26646, "-12,0,0,0,400,0,0,0,0,3,2,1,49,Courier New"},
    {26647, "(%d entries)"},
    {26651, "Choices"},
    {26652, "Local Variables"},
    {26653, "..."},
    {26654, "File"},
    {26655, "Bitmap"},
    {26657, "Print..."},
    {26669, "Pre-Pump Array Data"},
    {26670, "Automatic"},
    {26685, "Form name"},
    {26688, "TheView"},
    {26689, "TheFrame"},
    {26693, "Name"},
    {26695, "Symbol"},
    {27024, "Control State"},
    {27025, "Control state"},
    {27031, "Bitmap files (*.bmp)|*.bmp|All files (*)|*||"},
    {27049, "Rotation angle"},
    {27136, "Left"},
    {27137, "Right"},
    {27138, "Top"},
    {27139, "Bottom"},
    {27140, "Width"},
    {27141, "Height"},
    {27142, "Name"},
    {27144, "Title"},
    {27146, "False"},
    {27147, "True"},
    {27149, "Enable"},
    {27150, "Visible"},
    {27151, "..."},
    {27152, "Background color"},
    {27154, "Background color"},
    {27155, "Foreground color"},
    {27158, "Font"},
    {27243, "Minimize box"},
    {27244, "Maximize box"},
    {27245, "Border"},
    {27246, "Fixed"},
    {27247, "Sizable"},
    {27256, "OnPumpData"},
    {27257, "OnClick"},
    {27258, "OnChange"},
    {27262, "OnInitialize"},
    {27263, "OnTerminate"},
    {27273, "bool"},
    {27274, "double"},
    {27275, "dword"},
    {27276, "long"},
    {27277, "string"},
    {27278, "var_"},
    {27279, "Local variables"},
    {27282, "Scroll bars"},
    {27283, "Scroll width"},
    {27284, "Scroll height"},
    {27285, "What's this help"},
    {27286, "(Declarations)"},
    {27292, "Automatic"},
    {27293, "Record automatically"},
    {27294, "Report lock"},
    {27295, "Print scale"},
    {27313, "Fixed"},
    {27370, "An unsupported scripting operation was attempted."},
    {27375, "..."},
    {27381, "Tool tip"},
    {27382, "Cursor"},
    {27385, "Horizontal resize"},
    {27386, "Vertical resize"},
    {27387, "Move with the form"},
    {27388, "Stretch with the form"},
    {27389, "Proportional"},
    {27391, "On"},
    {27392, "Event1"},  {27393, "Event2"},  {27394, "Event3"},  {27395, "Event4"},  {27396, "Event5"},
    {27397, "Event6"},  {27398, "Event7"},  {27399, "Event8"},  {27400, "Event9"},  {27401, "Event10"},
    {27402, "Event11"}, {27403, "Event12"}, {27404, "Event13"}, {27405, "Event14"}, {27406, "Event15"},
    {27407, "Event16"}, {27408, "Event17"}, {27409, "Event18"}, {27410, "Event19"}, {27411, "Event20"},
    {27412, "Event21"}, {27413, "Event22"}, {27414, "Event23"}, {27415, "Event24"}, {27416, "Event25"},
    {27417, "Event26"}, {27418, "Event27"}, {27419, "Event28"}, {27420, "Event29"}, {27421, "Event30"},
    {27422, "Event31"}, {27423, "Event32"},
    {27424, "(Default)"},
    {27425, "Arrow"},
    {27426, "I-beam"},
    {27427, "Cross"},
    {27428, "Up arrow"},
    {27429, "No"},
    {27430, "Help"},
    {27431, "Hand"},
    {27432, "OnDblClick"},
    {27433, "Tag"},
    {27434, "OnMouseDown"},
    {27435, kMouseParams},
    {27436, "OnMouseMove"},
    {27437, kMouseParams},
    {27438, "OnMouseUp"},
    {27439, kMouseParams},
    {27440, "..."},
    {27441, "Anchors"},
    {27442, "Top left"},
    {27443, "Top right"},
    {27444, "Bottom right"},
    {27445, "Bottom left"},
    {27446, "Top centre"},
    {27447, "Right centre"},
    {27448, "Bottom centre"},
    {27449, "Left centre"},
    {27450, "Centre"},
    {27453, "..."},
    {27454, "Layers"},
    {27455, "Layer"},
    {27456, "Default"},
    {27466, "OnDragOver"},
    {27467, "ByVal Data As String, ByVal Effect As Object, ByVal Button As Integer, ByVal Shift As Integer, "
            "ByVal X As Single, ByVal Y As Single"},
    {27468, "OnDragDrop"},
    {27469, "ByVal Data As String, ByVal Effect As Integer, ByVal Button As Integer, ByVal Shift As Integer, "
            "ByVal X As Single, ByVal Y As Single"},
    {27470, "OnDragEnter"},
    {27471, "ByVal Data As String, ByVal Button As Integer, ByVal Shift As Integer, ByVal X As Single, "
            "ByVal Y As Single"},
    {60446, "Object\nObject"},
    {60800, "XPath"},
    {60802, "OnQftGetXmlValue"},
    {60803, ""},
    {60804, "OnQftPutXmlValue"},
    {60805, "ByVal XmlValue As Variant"},
    {60806, "OnQftGetXPath"},
    {60807, ""},
    {60808, "XmlValue"},
    {60809, "XmlNodeRules"},
    {60810, "OnQftPutDocToForm"},
    {60811, "ByVal domNode As Variant"},
    {60812, "OnQftPutFormToDoc"},
    {60813, "ByVal domNode As Variant"},
    {60814, "MappingEnabled"},
    {60815, "OnQftGetMappingEnabled"},
    {60816, "OnFocus"},
    {60817, "OnBlur"},
    {62002, "Data source"},
    {62003, "Data column"},
    {64200, "Error: this form object has been deleted from its form."},
    {64201, "The script procedure %s failed (%08X)."},
};

static_assert(std::is_sorted(std::begin(kTable), std::end(kTable),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }));

}  // namespace

bool LarkLoadString(PVUInt32 id, std::string& out) {
  const auto* found = std::lower_bound(std::begin(kTable), std::end(kTable), id,
                                       [](const Entry& entry, PVUInt32 key) { return entry.id < key; });
  if (found == std::end(kTable) || found->id != id) return false;
  out = found->text;
  return true;
}

std::string LarkString(PVUInt32 id) {
  std::string text;
  LarkLoadString(id, text);
  return text;
}
