#include "sourceview/operations/pvsourcemoves.h"

#include "sourceview/core/srceditcore.h"

namespace {

struct SourceMove {
  PVInt32 command;
  SrcEditCore::Primitive primitive;
};

// By the keys that send them: arrows, Home and End (with Ctrl: the text's
// ends), Page Up and Page Down, Ctrl with the arrows for words.
constexpr SourceMove kMoves[] = {
    {278, &SrcEditCore::MoveLeft},        {279, &SrcEditCore::MoveRight},
    {284, &SrcEditCore::MoveUp},          {283, &SrcEditCore::MoveDown},
    {117, &SrcEditCore::ExtendLeft},      {118, &SrcEditCore::ExtendRight},
    {120, &SrcEditCore::ExtendUp},        {119, &SrcEditCore::ExtendDown},
    {303, &SrcEditCore::MovePageUp},      {301, &SrcEditCore::MovePageDown},
    {160, &SrcEditCore::MoveHome},        {132, &SrcEditCore::ExtendHome},
    {159, &SrcEditCore::MoveEnd},         {131, &SrcEditCore::ExtendEnd},
    {170, &SrcEditCore::MoveTextStart},   {135, &SrcEditCore::ExtendTextStart},
    {154, &SrcEditCore::MoveTextEnd},     {130, &SrcEditCore::ExtendTextEnd},
    {164, &SrcEditCore::MoveWordLeft},    {165, &SrcEditCore::MoveWordRight},
};

}  // namespace

bool pvRunSourceMove(SrcEditCore& core, PVInt32 commandId, int* result) {
  for (const SourceMove& move : kMoves) {
    if (move.command != commandId) continue;
    const int code = (core.*move.primitive)();
    if (result) *result = code;
    return true;
  }
  return false;
}
