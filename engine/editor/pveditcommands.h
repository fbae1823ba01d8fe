/*
 * Gives names to the numeric command ids that the editor's factories compare and switch on. The
 * command tables hold the same ids as bare numbers, so a changed value here must be changed there
 * too; kTypeText, for instance, appears there as the range 421 to 421. Values must stay distinct,
 * because names used as cases of one switch cannot share a number.
 */
#pragma once

#include "base/core/pvtypes.h"

// Command ids of the document editor's factory and its operations.
namespace pvcmd {

inline constexpr PVInt32 kBasicPaste = 8;
inline constexpr PVInt32 kApplyStyle = 12;
inline constexpr PVInt32 kSplitThroughBlock = 15;
inline constexpr PVInt32 kSplitUpToBlock = 16;
inline constexpr PVInt32 kRenameContainer = 23;
inline constexpr PVInt32 kElementName = 24;
inline constexpr PVInt32 kDelete = 40;
inline constexpr PVInt32 kStyleElement = 472;
inline constexpr PVInt32 kContainerName = 20100;
// Ids 207 to 209 are covered by a single range in the editing table.
inline constexpr PVInt32 kInsertElementOld = 207;
inline constexpr PVInt32 kInsertFromList = 208;
inline constexpr PVInt32 kInsertWithRequired = 209;
inline constexpr PVInt32 kPasteSpanCopy = 48;
inline constexpr PVInt32 kPasteFragment = 81;
inline constexpr PVInt32 kPasteInterpreted = 297;
inline constexpr PVInt32 kPasteString = 306;
inline constexpr PVInt32 kPasteStringInPlace = 307;
inline constexpr PVInt32 kPasteStringQuietly = 351;
inline constexpr PVInt32 kPasteStringAsText = 312;
// Markup from the plain-text view, through its controller's conversion.
inline constexpr PVInt32 kPasteConverted = 338;
inline constexpr PVInt32 kReplaceWithEntity = 326;
inline constexpr PVInt32 kSurround = 417;
inline constexpr PVInt32 kJoinOld = 428;
inline constexpr PVInt32 kToggleInline = 439;
inline constexpr PVInt32 kTypeText = 421;
inline constexpr PVInt32 kTypingSplit = 430;
inline constexpr PVInt32 kPreformattedSplit = 20361;
inline constexpr PVInt32 kSelectAll = 20112;
// Undo is in none of the command tables, so its family is kOwn and it does not count as an editing
// command.
inline constexpr PVInt32 kUndo = 57643;
// These three take a name as the command's value; without one the selection factory just answers
// handled.
inline constexpr PVInt32 kGoToNamed = 161;
inline constexpr PVInt32 kRemoveNamed = 323;
inline constexpr PVInt32 kStoreNamed = 366;
inline constexpr PVInt32 kJoinToPreceding = 20105;
inline constexpr PVInt32 kRemoveContainerTags = 20106;
inline constexpr PVInt32 kSplitContainer = 20108;
inline constexpr PVInt32 kInsertElement = 20304;
// Ids 20310 to 20314 form one range in the editing table, so a new id placed between them would
// count as editing too.
inline constexpr PVInt32 kInsertComment = 20310;
inline constexpr PVInt32 kInsertCharRef = 20311;
inline constexpr PVInt32 kInsertPI = 20312;
inline constexpr PVInt32 kInsertCData = 20313;
inline constexpr PVInt32 kInsertEntity = 20314;
inline constexpr PVInt32 kInsertNbsp = 20360;
inline constexpr PVInt32 kBold = 20403;
inline constexpr PVInt32 kItalic = 20411;
inline constexpr PVInt32 kUnderline = 20416;
inline constexpr PVInt32 kPaste = 57637;
inline constexpr PVInt32 kRunScript = 77;
// This id reaches the table factory through the range 20700 to 20719.
inline constexpr PVInt32 kInsertRowBelow = 20706;
// Both cell ids lie in the selection range 159 to 170 but are left out of the later-selection
// table.
inline constexpr PVInt32 kNextCell = 163;
inline constexpr PVInt32 kPreviousCell = 167;
inline constexpr PVInt32 kListOutdent = 20122;
inline constexpr PVInt32 kListIndent = 20123;

}  // namespace pvcmd
