#pragma once

class PVDocEditor;

// The editor's primitives leave no revision marks while one lives: steps
// that only restore or rearrange what is there are not the author's changes.
// The editor's flag is as it was once it goes.
class PVTrackingSuspension {
public:
  explicit PVTrackingSuspension(PVDocEditor& editor);
  ~PVTrackingSuspension();
  PVTrackingSuspension(const PVTrackingSuspension&) = delete;
  PVTrackingSuspension& operator=(const PVTrackingSuspension&) = delete;

private:
  PVDocEditor& editor_;
  bool was_;
};
