#pragma once

#include "forms/framework/larkgeometry.h"

#include <cstdint>

class CToolBarEx;

// The custom-draw protocol of the flat bar: the bar asks its owner at each
// stage, and the owner's answer says what the bar still paints itself.
namespace larkcd {
// Stages.
inline constexpr PVUInt32 kPrePaint = 0x00000001;
inline constexpr PVUInt32 kPostPaint = 0x00000002;
inline constexpr PVUInt32 kItem = 0x00010000;
inline constexpr PVUInt32 kItemPrePaint = kItem | kPrePaint;
inline constexpr PVUInt32 kItemPostPaint = kItem | kPostPaint;
// Answers.
inline constexpr std::intptr_t kDoDefault = 0x00;
inline constexpr std::intptr_t kSkipDefault = 0x04;
inline constexpr std::intptr_t kNotifyPostPaint = 0x10;
inline constexpr std::intptr_t kNotifyItemDraw = 0x20;
// Item states.
inline constexpr PVUInt32 kItemDisabled = 0x0004;
inline constexpr PVUInt32 kItemChecked = 0x0008;
}  // namespace larkcd

// What the owner is told at a stage. The drawing surface goes beside it.
struct CToolBarCustomDraw {
  PVUInt32 controlId = 0;
  PVUInt32 drawStage = 0;
  LarkRect item;
  PVInt32 itemId = 0;
  PVUInt32 itemState = 0;
  // The answers to the paint's pre-paint stage and to the current item's.
  std::intptr_t prePaintResult = larkcd::kDoDefault;
  std::intptr_t itemResult = larkcd::kDoDefault;
  CToolBarEx* bar = nullptr;
};

// The item state of a button for the record.
PVUInt32 LarkCustomDrawItemState(bool enabled, bool checkedOrPressed);
// Whether an answer asks for the flag.
inline bool LarkAsks(std::intptr_t answer, std::intptr_t flag) { return (answer & flag) != 0; }
