/*
 * Saves the editor's suspension flag, sets it, and puts the saved value back, so suspensions nest
 * when they end in reverse order.
 */
#include "engine/editor/pvtrackingsuspension.h"

#include "engine/editor/pvdoceditor.h"

PVTrackingSuspension::PVTrackingSuspension(PVDocEditor& editor)
    : editor_(editor), was_(editor.IsTrackChangesSuspended()) {
  editor_.SetTrackChangesSuspended(true);
}

PVTrackingSuspension::~PVTrackingSuspension() { editor_.SetTrackChangesSuspended(was_); }
