#pragma once

class FXWxChooserWnd;
class PVAppProfile;
class PVWxDockingView;

// Puts the asset chooser into its docking view: its window, its part of
// the pane's context menu and commands, its start at the first idle and
// its state kept when the main frame closes. The chooser, or null when the
// view has no inner window.
FXWxChooserWnd* pvInstallAssetChooser(PVWxDockingView& view, PVAppProfile* profile);
