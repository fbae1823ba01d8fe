/*
 * Builds the image categories offered for a button: first those of the icon sets, whose ids are
 * made from set number, row and column, then fixed lists of command ids whose captions are loaded
 * as messages. The list is built anew on each call, so it follows the rows that are loaded at that
 * moment.
 */
#include "cmdbars/pvbuttonimages.h"

#include "base/core/pvmessages.h"
#include "cmdbars/pviconsets.h"

#include <numeric>

int gLastImageCategory = 0;

namespace {

constexpr int kMiscellaneous = 63861;

std::vector<int> idRange(int first, int last) {
  // Both ends are included: 20341 to 20350 gives ten ids. `last` must not lie more than one below
  // `first`, or the size wraps to a huge unsigned value.
  std::vector<int> ids(static_cast<std::size_t>(last - first + 1));
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

std::vector<int> joined(std::vector<int> ids, const std::vector<int>& more) {
  ids.insert(ids.end(), more.begin(), more.end());
  return ids;
}

}  // namespace

std::vector<PVCommandCategory> pvButtonImageCategories(const PVIconSetManager& sets) {
  std::vector<PVCommandCategory> categories;
  int position = 1, number = 0;
  std::u16string name;
  while (sets.NextSet(position, number, name)) {
    const PVIconSetManager::Set* set = sets.FindSet(number);
    PVCommandCategory category{name, {}};
    // A set that isn't found skips the loop, stays empty and is dropped below. Ids keep their true
    // row: when just row 2 is loaded, they start at MakeImageId(number, 2, 0).
    for (int row = 0; set && row < PVIconSetManager::kRows; ++row)
      if (set->rowLoaded[static_cast<std::size_t>(row)])
        for (int column = 0; column < PVIconSetManager::kColumns; ++column)
          category.ids.push_back(PVIconSetManager::MakeImageId(number, row, column));
    if (!category.ids.empty()) categories.push_back(std::move(category));
  }
  // An id may stand in several categories, as 20707 does in 7100 and 7103, so an id alone doesn't
  // tell its category.
  const std::pair<int, std::vector<int>> rows[] = {
      {7100, {57600, 57601, 57603, 33012, 20103, 20102, 57636, 20818, 57635, 57634, 57637, 57643, 57644, 20308, 20306,
              20707, 20304, 30001, 20826, 20827, 20801, 20800, 30038}},
      {7101, {20410, 20407, 20405, 20403, 20411, 20416, 20415, 20401, 20400, 20402, 20412, 20404, 20110, 20111}},
      {7103, {20707, 20722, 20705, 20706, 20701, 20703, 20704, 20700, 20717, 20715, 20713, 20714, 20711, 20709, 20712,
              20710, 20719, 20718, 20726, 20727, 20725, 20728}},
      {7106, {20506, 20514, 20513, 20500, 20508, 20501, 20507, 20502, 20512, 20505, 20511, 20510, 20509, 20504}},
      {7112, {20204, 20206, 20207, 20210, 20202, 30004, 30003, 20211, 20209, 30002, 30001, 30017, 20208}},
      {7110, joined(idRange(20341, 20350), {20310, 20351, 20352, 20353, 20361, 20305, 20409, 20413, 20414, 20406,
                                            22998, 20309, 20301, 20106})},
      {7114, idRange(22000, 22037)},
      {7113, idRange(22038, 22099)},
      {kMiscellaneous, {20825, 20819, 20815, 20814, 20808, 20813, 20812, 20811, 30017, 20300, 20307, 20303, 20221,
                        20222, 20223, 20224}},
  };
  for (const auto& [caption, ids] : rows)
    categories.push_back({pvLoadMessage(static_cast<PVUInt16>(caption)), ids});
  return categories;
}
