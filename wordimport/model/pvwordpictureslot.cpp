#include "wordimport/model/pvwordpictureslot.h"

PVWordPictureSlot& pvWordPictureSlot() {
  static PVWordPictureSlot slot;
  return slot;
}
