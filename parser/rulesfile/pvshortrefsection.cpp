/*
 * Encodes the short-reference maps and the element-to-map associations as one block of a rules
 * file, and decodes that block again. The writer builds the block in a buffer of its own and adds
 * it to the file in one piece; with nothing to store it returns 0, which readRulesFile takes as no
 * section. The reader must follow the writer's order: maps with their entries, then associations.
 */
#include "parser/rulesfile/pvshortrefsection.h"

#include "parser/rulesfile/pvrulesbytes.h"

#include <string>

namespace {

void putString(PVRulesWriter& out, const std::u16string& text) {
  out.PutU32(static_cast<PVUInt32>(text.size()));
  out.PutBytes(text.data(), 2 * text.size());
}

std::u16string takeString(PVRulesReader& in) {
  const PVUInt32 count = in.U32();
  // Checked before the string is allocated: 10 bytes left allow at most 5 units. Dividing what is
  // left avoids a product that could overflow.
  in.Require(count <= (in.Size() - in.Tell()) / 2);
  std::u16string text(count, u'\0');
  for (PVWChar& c : text) c = in.U16();
  return text;
}

// A count of items each at least `smallest` bytes long must fit what is left.
PVUInt32 takeCount(PVRulesReader& in, std::size_t smallest) {
  const PVUInt32 count = in.U32();
  in.Require(count <= (in.Size() - in.Tell()) / smallest);
  return count;
}

}  // namespace

std::size_t writeShortRefSection(PVRulesWriter& out) {
  const PVShortRefTables tables = currentShortRefs();
  if (tables.maps.empty() && tables.associations.empty()) return 0;
  PVRulesWriter body;
  body.PutU32(static_cast<PVUInt32>(tables.maps.size()));
  for (const PVShortRefMap& map : tables.maps) {
    putString(body, map.name);
    body.PutU32(static_cast<PVUInt32>(map.entries.size()));
    for (const PVShortRef& entry : map.entries) {
      putString(body, entry.delimiter);
      putString(body, entry.entity);
    }
  }
  body.PutU32(static_cast<PVUInt32>(tables.associations.size()));
  for (const auto& [element, map] : tables.associations) {
    putString(body, element);
    putString(body, map);
  }
  return out.PutVector(body.Bytes());
}

void readShortRefSection(PVRulesReader& file, PVUInt32 offset, PVShortRefTables* tables) {
  file.SetSection("ShortRefs");
  file.Seek(offset);
  PVRulesReader in(file.Block(), "ShortRefs");
  *tables = PVShortRefTables{};
  // The smallest map is 8 bytes, an empty name's count and an entry count; entries and
  // associations likewise need two string counts.
  for (PVUInt32 m = takeCount(in, 8); m > 0; --m) {
    PVShortRefMap map;
    map.name = takeString(in);
    in.Require(!map.name.empty());
    for (PVUInt32 e = takeCount(in, 8); e > 0; --e) {
      PVShortRef entry;
      entry.delimiter = takeString(in);
      entry.entity = takeString(in);
      in.Require(!entry.delimiter.empty() && !entry.entity.empty());
      map.entries.push_back(std::move(entry));
    }
    tables->maps.push_back(std::move(map));
  }
  for (PVUInt32 a = takeCount(in, 8); a > 0; --a) {
    // Taken in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed.
    std::u16string element = takeString(in);
    tables->associations.emplace_back(std::move(element), takeString(in));
  }
  // Bytes left over after the last association count as damage.
  in.Require(in.Tell() == in.Size());
}
