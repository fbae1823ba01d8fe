#include "output/pagesetup/dialog/pvcolortable.h"

#include "output/pagesetup/pvtextcase.h"

namespace {

struct NamedColor {
  std::string_view name;
  long rgb;
};

constexpr NamedColor kTable[CColorTable::kColors] = {
    {"Black", 0x000000}, {"White", 0xFFFFFF},  {"Olive", 0x808000},   {"Maroon", 0x800000},
    {"Red", 0xFF0000},   {"Lime", 0x00FF00},   {"Silver", 0xC0C0C0},  {"Yellow", 0xFFFF00},
    {"Green", 0x008000}, {"Blue", 0x0000FF},   {"Navy", 0x000080},    {"Aqua", 0x00FFFF},
    {"Teal", 0x008080},  {"Purple", 0x800080}, {"Fuchsia", 0xFF00FF}, {"Gray", 0x808080},
};

bool inTable(int index) { return index >= 0 && index < CColorTable::kColors; }

}  // namespace

int CColorTable::IndexOf(std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kColors; ++i)
    if (equalNoCase(kTable[i].name, name)) return i;
  return -1;
}

std::string_view CColorTable::NameAt(int index) { return inTable(index) ? kTable[index].name : std::string_view(); }

long CColorTable::ColorAt(int index) { return inTable(index) ? kTable[index].rgb : -1; }
