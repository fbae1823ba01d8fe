#pragma once

#include "base/core/pvtypes.h"

#include <string>

struct PVStartupSettings;

// The view options of one document editor, initialised from the start-up
// settings: which kinds of node are shown and how the tags are drawn.
struct PVViewOptions {
  bool tagsShown = false;   // the mode applied
  bool tagsWanted = false;  // the mode the view asked for
  bool formatTags = false;
  bool expandEntities = true;
  bool showComments = true;
  bool keepViewsInSync = false;
  bool showIgnoredSections = false;
  bool showUrls = false;
  bool showInlineImages = true;
  bool minimizeTagIcons = false;
  bool sourceMode = false;
  std::u16string headElementName;  // empty: the document has no head element

  // The initial options: view_for_open 1 opens with tags.
  static PVViewOptions FromSettings(const PVStartupSettings& settings);
  // 0 source view, 1 tags shown, 2 the normal view.
  PVInt32 GetViewMode() const { return sourceMode ? 0 : tagsShown ? 1 : 2; }
};
