/*
 * Maps the image-map command ids to one-letter tool codes and passes them to one replaceable
 * handler, kept in a function-local static that the setter and the runner share.
 */
#include "engine/html/pvimagemaptools.h"

#include <utility>

namespace {

PVImageMapToolHandler& handler() {
  static PVImageMapToolHandler installed;
  return installed;
}

}  // namespace

bool pvIsImageMapToolCommand(PVInt32 commandId) {
  return commandId == 20808 || (commandId >= 20811 && commandId <= 20814);
}

char pvImageMapToolLetter(PVInt32 commandId) {
  switch (commandId) {
    case 20808: return 'c';
    case 20811: return 'h';
    case 20812: return 'p';
    case 20813: return 'r';
    default: return 's';
  }
}

void pvSetImageMapToolHandler(PVImageMapToolHandler installed) { handler() = std::move(installed); }

bool pvRunImageMapTool(PVDocEditor& editor, PVInt32 commandId) {
  // The handler is tested before the call because calling an empty std::function throws.
  return pvIsImageMapToolCommand(commandId) && handler() && handler()(editor, pvImageMapToolLetter(commandId));
}
