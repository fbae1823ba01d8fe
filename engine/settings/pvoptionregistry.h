#pragma once

#include "engine/settings/pvstartupsettings.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>

// The options that the preferences sheet edits: each joins an option id, the
// name of its configuration variable (none for options kept only in memory)
// and the process-wide setting that holds its value. Setting a value marks
// the option changed; applying writes each changed option back to its
// variable, runs the reaction its id calls for, refreshes the views once and
// saves the user configuration.

enum class PVOptionKind : int { kString = 0, kBool = 1, kInt = 2, kList = 3 };

struct PVOption {
  int id = 0;
  std::u16string name;  // empty: no variable
  PVOptionKind kind = PVOptionKind::kString;
  PVSettingText* text = nullptr;  // kinds 0 and 3
  bool* flag = nullptr;           // kind 1
  int* number = nullptr;          // kind 2
  int minimum = 0, maximum = 0;   // 0 and 0: no range given
  bool changed = false;
  PVOption* next = nullptr;
};

// A string option registered later by variable name: its value lives here,
// with a kept copy that reverting gives back.
struct PVExtraOption {
  PVOption* option = nullptr;
  std::u16string name;
  PVSettingText value;
  PVSettingText kept;
};

// What applying options asks of the documents and the shell. Every default
// does nothing, as a program without documents or panes does.
class PVOptionReactions {
public:
  virtual ~PVOptionReactions() = default;
  virtual void ShowToolTips(bool /*show*/) {}                      // 272
  // 276: every open document follows rules_checking_always_off.
  virtual void BringRulesCheckingInLine(bool /*checkingOff*/) {}
  virtual void ShowInlineImages(bool /*show*/) {}                 // 529
  virtual void UpdateCommandStates() {}                           // 275, 305, 529
  virtual void ShowComments(bool /*show*/) {}                     // 530
  virtual void ShowHeadElement(bool /*show*/) {}                  // 532
  virtual void ResetCaretVisibility() {}                          // 533
  virtual void SetMinimizedTagIcons(bool /*minimize*/) {}         // 536
  virtual void RecomputeFontFamilies() {}                         // 768, 2563
  virtual void RemakeTagLabelFont() {}                            // 769
  virtual void RecomputeTagIcons() {}                             // 770, 771, 2562, 2579
  // Whether the source view's colour state asks for restyling (786 ...).
  virtual bool SourceColorsAffectView() { return false; }
  // The recent-file menu length kept by the application, and its new value.
  virtual int GetRecentFileMenuLength() { return 4; }
  virtual void StoreRecentFileMenuLength(int /*length*/) {}
  // A file-open pane of the shell takes a new folder or filter.
  virtual void SetPaneFolder(int /*pane*/, std::u16string_view /*folder*/) {}
  virtual void SetPaneFilter(int /*pane*/, std::u16string_view /*filter*/) {}
  virtual void SetRulesRegistryPath(std::u16string_view /*path*/) {}
  // One refresh after all changed options were applied.
  virtual void RefreshViews(bool /*restyle*/, bool /*relayout*/, bool /*sourceView*/,
                            bool /*sourceRefresh*/, bool /*allDocuments*/) {}
};

class PVOptionRegistry {
public:
  // Builds the registry over the settings in force.
  explicit PVOptionRegistry(PVOptionReactions& reactions);
  PVOptionRegistry(const PVOptionRegistry&) = delete;
  PVOptionRegistry& operator=(const PVOptionRegistry&) = delete;
  ~PVOptionRegistry();

  PVOption* First() { return first_; }
  // The first entry of the id; null when none.
  PVOption* Find(int id);

  PVOption* RegisterStringOption(int id, std::u16string_view name, PVSettingText* setting);
  PVOption* RegisterListOption(int id, std::u16string_view name, PVSettingText* setting);
  PVOption* RegisterBoolOption(int id, std::u16string_view name, bool* setting);
  PVOption* RegisterIntOption(int id, std::u16string_view name, int* setting, int minimum, int maximum);

  // A set of the wrong kind does nothing; an equal value leaves the option unchanged.
  static void SetOptionString(PVOption& option, std::u16string_view text);
  static void SetOptionBool(PVOption& option, bool value);
  static void SetOptionInt(PVOption& option, int value);

  // Registers a string option over the variable's current value (a name
  // already registered only refreshes its kept copy).
  PVExtraOption& RegisterExtraOption(std::u16string_view name, int id);
  // The viewer (1281) and editor (1282) options of a file type.
  void RegisterFileToolOptions(std::u16string_view extension);
  PVExtraOption* FindExtraOption(std::u16string_view name);
  void RevertExtraOptions();

  // Writes, reacts, refreshes and saves; the result of saving the user configuration.
  int ApplyOptions();

  // The recent-file menu length (option 1544).
  int GetRecentFileMenuLength() const { return recentLength_; }

private:
  PVOption& Append(PVOption option);
  void RegisterTable();
  void WriteVariable(const PVOption& option);
  void React(const PVOption& option);

  PVOptionReactions& reactions_;
  std::deque<PVOption> entries_;
  PVOption* first_ = nullptr;
  PVOption* last_ = nullptr;
  std::deque<PVExtraOption> extras_;
  // Values of options that no start-up setting holds.
  std::deque<PVSettingText> ownTexts_;
  std::deque<bool> ownFlags_;
  std::deque<int> ownNumbers_;
  int recentLength_ = 4;
  // Collected while applying.
  bool restyle_ = false, relayout_ = false, sourceView_ = false, sourceRefresh_ = false;
  std::u16string restartNotes_;
};

// The variable names of a file type's viewer and editor programs ("viewer_gif").
std::u16string pvMakeViewerVarName(std::u16string_view extension);
std::u16string pvMakeEditorVarName(std::u16string_view extension);
