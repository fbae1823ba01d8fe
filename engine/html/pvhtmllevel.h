#pragma once

#include <string_view>

// The process-wide state of the HTML tools that lives as long as the engine:
// read at start-up after the settings, written back and released at shutdown.

// The product the engine host reports: the HTML editor (10) or this editor (20).
bool pvIsWendamarMode();
bool pvIsQuentaMode();

// The kept file choosers of the HTML tools remember their last folder under
// their variable (image_path, ISMAP_path, hotlist_path, applet_path,
// url_file_path); shutdown writes each remembered folder back.
void pvRememberChooserFolder(std::u16string_view variable, std::u16string_view folder);

// Reads the browser and image-viewer lists.
void pvReadHtmlLevelState();
// Writes the changed program lists and the choosers' folders, then forgets them.
void pvReleaseHtmlLevelState();
