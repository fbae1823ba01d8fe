/*
 * Sorts command ids with fixed tables: one lookup names the family whose factory takes a command,
 * and three yes-or-no lookups tell whether it edits, keeps the selection editable or belongs to
 * the later selection rows. The tables are independent and an id may stand in several: 117 is in
 * the selection family, the moves and the later rows, and 40 is both text and editing. A new
 * command may therefore need a row in more than one. The data is constant, so lookups share no
 * changing state and may come in any order.
 */
#include "engine/editor/pveditorcommandtables.h"

#include <algorithm>
#include <iterator>

namespace {

// Both ends belong to the range, so a single id is written twice, as in {8, 8}.
struct IdRange {
  PVInt32 first;
  PVInt32 last;
};

struct FamilyRange {
  PVInt32 first;
  PVInt32 last;
  PVCommandFamily family;
};

// The table's length is deduced from the array, so it must be passed as an array and not as a
// pointer. The scan is linear and rows need no sorting.
template <std::size_t N>
bool inRanges(const IdRange (&table)[N], PVInt32 id) {
  return std::any_of(std::begin(table), std::end(table), [id](const IdRange& r) { return id >= r.first && id <= r.last; });
}

using F = PVCommandFamily;

// Should two ranges overlap, the earlier row wins. Neighbouring ids can differ: 282 is listed as
// kLater, while 281 has no row and falls to kOwn, though both count as editing.
constexpr FamilyRange kFamilies[] = {
    // Handed to the sub-factories.
    {9, 9, F::kSelection}, {18, 19, F::kSelection}, {26, 26, F::kSelection}, {28, 28, F::kSelection},
    {38, 39, F::kSelection}, {53, 53, F::kSelection}, {64, 65, F::kSelection}, {67, 67, F::kSelection},
    {69, 69, F::kSelection}, {88, 89, F::kSelection}, {96, 96, F::kSelection}, {114, 120, F::kSelection},
    {127, 135, F::kSelection}, {147, 147, F::kSelection}, {152, 154, F::kSelection}, {159, 170, F::kSelection},
    {177, 177, F::kSelection}, {243, 243, F::kSelection}, {252, 252, F::kSelection}, {278, 279, F::kSelection},
    {283, 284, F::kSelection}, {289, 290, F::kSelection}, {293, 294, F::kSelection}, {323, 323, F::kSelection},
    {366, 366, F::kSelection}, {372, 372, F::kSelection}, {388, 388, F::kSelection}, {392, 392, F::kSelection},
    {396, 396, F::kSelection}, {429, 429, F::kSelection}, {20113, 20113, F::kSelection},
    {20205, 20205, F::kSelection}, {20600, 20603, F::kSelection}, {20729, 20732, F::kSelection},
    {20801, 20801, F::kSelection}, {20832, 20832, F::kSelection}, {-2, -2, F::kSelection},
    {46, 46, F::kTable}, {206, 206, F::kTable}, {356, 356, F::kTable}, {371, 371, F::kTable},
    {382, 382, F::kTable}, {20121, 20121, F::kTable}, {20700, 20719, F::kTable}, {20722, 20723, F::kTable},
    {20725, 20728, F::kTable},
    {105, 108, F::kText}, {110, 111, F::kText}, {326, 327, F::kText}, {329, 329, F::kText},
    {40, 40, F::kText}, {136, 137, F::kText}, {312, 312, F::kText}, {338, 338, F::kText}, {361, 361, F::kText}, {421, 421, F::kText}, {475, 487, F::kText},
    {20102, 20103, F::kText}, {20114, 20114, F::kText},
    {139, 139, F::kWritingTool}, {20804, 20804, F::kWritingTool}, {20818, 20818, F::kWritingTool},
    {20820, 20820, F::kWritingTool},
    // The main table's classes of the edit commands, documents and views
    // that come with their own subsystems.
    {57, 58, F::kLater},
    {282, 282, F::kLater},
    {320, 320, F::kLater},
    {20000, 20000, F::kLater}, {20201, 20201, F::kLater}, {20203, 20203, F::kLater},
    {20221, 20224, F::kLater},
    {20855, 20856, F::kLater},
    {57603, 57604, F::kLater},
};

// Refused on a read-only selection or where the structure may not change.
constexpr IdRange kEditing[] = {
    {8, 8}, {12, 16}, {21, 21}, {24, 24}, {40, 40}, {48, 48}, {81, 81}, {136, 137}, {80, 80}, {207, 209}, {280, 282}, {297, 297}, {351, 351},
    {306, 307}, {312, 312}, {410, 410}, {417, 417}, {428, 428}, {430, 430}, {439, 439}, {472, 472},
    {20100, 20100}, {20105, 20106}, {20108, 20108}, {20304, 20306}, {20310, 20314},
    {20360, 20361}, {20403, 20403}, {20411, 20411}, {20416, 20416}, {57635, 57635}, {57637, 57637},
};

// These ids also have selection rows in the family table, which is what routes them; this list
// just answers pvKeepsSelectionEditable.
constexpr IdRange kMoves[] = {{117, 120}, {278, 279}, {283, 284}, {372, 372}};

// The selection sub-factory's rows whose classes come with the edit
// commands (subsystem 7) or the document operations.
constexpr IdRange kLaterSelection[] = {
    {38, 39},
    {117, 120}, {127, 135}, {152, 154}, {159, 160}, {162, 162}, {164, 166}, {168, 170},
    {252, 252}, {278, 279}, {283, 284}, {20729, 20732}, {20801, 20801}, {20832, 20832}, {-2, -2},
};

}  // namespace

// An id outside the ranges is kOwn, so a forgotten row raises no error here. Example: 165 falls in
// 159 to 170 and gives kSelection, while 66 lies between the rows for 64 to 65 and 67 and gives
// kOwn.
PVCommandFamily pvCommandFamily(PVInt32 commandId) {
  for (const FamilyRange& r : kFamilies)
    if (commandId >= r.first && commandId <= r.last) return r.family;
  return PVCommandFamily::kOwn;
}

bool pvIsEditingCommand(PVInt32 commandId) { return inRanges(kEditing, commandId); }
bool pvKeepsSelectionEditable(PVInt32 commandId) { return inRanges(kMoves, commandId); }
// CreateSelectionOperation asks this after its own branches. If none has taken the id, 164 is
// listed and ends in the unknown-command failure, while 163 is not and is answered as handled.
bool pvIsLaterSelectionCommand(PVInt32 commandId) { return inRanges(kLaterSelection, commandId); }
