#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PVCmdBarMgr;
class PVCustomToolBar;

// A docking pane as the toolbar manager sees it: its name for the tip of
// its View command, and whether the author may use it (it is disabled while
// the author customizes; a floating pane disables its frame instead).
class PVBarPane {
public:
  virtual ~PVBarPane() = default;
  virtual std::u16string GetPaneName() const = 0;
  virtual void EnablePane(bool on) = 0;
};

// A strip of button images, one after another from the left.
struct PVImageStrip {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // ARGB, rows from the top
};

// The frame's side of the toolbar manager: its image store and the bars it
// makes for the author.
class PVToolBarHost {
public:
  virtual ~PVToolBarHost() = default;
  // Copies the images over the strip that holds the command's image; false
  // when the command has no image record.
  virtual bool CopyImageStrip(int /*commandId*/, const PVImageStrip& /*images*/) { return false; }
  // A new toolbar window of the author's with the control id; null when
  // none can be made.
  virtual PVCustomToolBar* CreateUserBar(int barId) = 0;
  // The window of an emptied bar of the author's goes.
  virtual void DestroyUserBar(PVCustomToolBar& bar) = 0;
  // The images switched between large and small: every toolbar takes them.
  virtual void ApplyButtonSize(bool /*large*/) {}
};

// A page of the Customize sheet that follows the bar windows as they are
// made and destroyed.
class PVBarNotifyListener {
public:
  enum Code { kShown = 0, kHidden = 1, kCreated = 2, kDestroyed = 3, kButtonSelected = 4 };
  virtual ~PVBarNotifyListener() = default;
  virtual void OnBarNotify(int barId, Code code) = 0;
};

// The four browser buttons' images and tips, at a button size.
struct PVBrowserButtonData {
  PVImageStrip images;
  std::vector<std::u16string> texts;
};

// The frame's toolbar manager: the docking pane of each pane command
// (30001 to 30016), the texts and images of commands decided at run time,
// the toolbar windows with customize mode and the quick drag, and the tips.
class PVToolBarManager {
public:
  static constexpr int kFirstPaneCommand = 30001;
  static constexpr int kPaneSlots = 16;
  static constexpr int kFirstBrowserButton = 20221;
  static constexpr int kBrowserButtons = 4;
  static constexpr int kBrowserData = 224;
  static constexpr int kPaneTexts = 220;
  static constexpr std::size_t kToolTipLimit = 80;

  PVToolBarManager(PVCmdBarMgr& bars, PVToolBarHost& host);
  ~PVToolBarManager();
  PVToolBarManager(const PVToolBarManager&) = delete;
  PVToolBarManager& operator=(const PVToolBarManager&) = delete;

  PVCmdBarMgr& GetCmdBarMgr() const { return bars_; }
  PVToolBarHost& GetHost() const { return host_; }

  // Pane slots: ids outside 30001 to 30016 are ignored.
  void SetPaneForCommand(int id, PVBarPane* pane);
  PVBarPane* GetPaneForCommand(int id) const;
  // Where the panes of every module are found when customize mode starts.
  void SetPaneSource(std::function<std::vector<PVBarPane*>()> panes) { panes_ = std::move(panes); }

  // The tip of each pane command that has a record becomes the name of its
  // pane; none without a pane.
  void SetPaneCommandTexts();
  // The tips of the commands from `first` on, one text each; false at the
  // first command without a record.
  bool SetCommandTexts(int first, int count, const std::vector<std::u16string>& texts);
  // The images over the strip of the first command's image; the bars with
  // one of the commands repaint. False when the strip is not found.
  bool SetCommandImages(int first, int count, const PVImageStrip& images);
  // The browser buttons' strip at a size; none until the browser list has one.
  void SetBrowserButtonSource(std::function<std::optional<PVBrowserButtonData>(bool large)> source) {
    browserButtons_ = std::move(source);
  }
  // 220: the pane commands' texts; 224: the browser buttons' images and
  // texts; other kinds nothing. False when nothing was refreshed.
  bool RefreshDynamicCommandData(int kind);

  // The toolbar windows, registered by their construction.
  void AddBar(PVCustomToolBar* bar);
  void RemoveBar(PVCustomToolBar* bar);
  const std::vector<PVCustomToolBar*>& GetBars() const { return barWindows_; }
  PVCustomToolBar* FindBar(int barId) const;
  // The first free id of an author's bar (59424 to 59646); -1 when all are taken.
  int FreeUserBarId() const;
  // A new bar of the author's, reported to the model as created under the
  // title (by default "Custom" and its number); null when no id or window
  // is free.
  PVCustomToolBar* CreateUserBar(std::u16string_view title = {});
  // An emptied bar of the author's: the drag source forgets it, the model
  // bar goes when the change is the author's, then its window.
  void DestroyUserBar(PVCustomToolBar& bar);

  // Customize mode: every bar in it and the panes disabled, or the reverse.
  void OnEnterCustomize();
  void OnLeaveCustomize();
  bool IsCustomizing() const { return customizing_; }
  // The quick drag: a button dragged outside customize mode.
  bool IsQuickDrag() const { return quickDrag_; }
  void SetQuickDrag(bool on) { quickDrag_ = on; }

  // The pages told of each bar made or destroyed.
  void AddBarNotifyListener(PVBarNotifyListener* listener);
  void RemoveBarNotifyListener(PVBarNotifyListener* listener);

  // The display settings the Toolbars page offers; each changes only when
  // it differs.
  bool IsShowToolTips() const { return toolTips_; }
  void SetShowToolTips(bool on) { toolTips_ = on; }
  bool IsCoolLook() const { return coolLook_; }
  // The cool look with its bar style value; the style is kept while off.
  void SetCoolLook(bool on, int style);
  int GetCoolLookStyle() const { return coolLookStyle_; }

  bool IsLargeButtons() const { return largeButtons_; }
  // The images change size, then the run-time images and texts follow.
  void OnButtonSizeChanged(bool large);

  // The tip a button of the command shows: its record's text cut to 80
  // characters; an empty tip for the ids handed out at run time without a
  // text; none (the frame's own lookup decides) for every other id.
  std::optional<std::u16string> ToolTipFor(int id) const;

private:
  void EnableModulePanes(bool on);
  // The bars with a button of the commands show them anew (tips, images).
  void ShowCommandsAnew(int first, int count);
  void SetCustomizeMode(bool on);
  void NotifyBar(int barId, PVBarNotifyListener::Code code);

  PVCmdBarMgr& bars_;
  PVToolBarHost& host_;
  std::array<PVBarPane*, kPaneSlots> paneSlots_{};  // not owned
  std::function<std::vector<PVBarPane*>()> panes_;
  std::function<std::optional<PVBrowserButtonData>(bool)> browserButtons_;
  std::vector<PVCustomToolBar*> barWindows_;  // not owned
  std::vector<PVBarNotifyListener*> listeners_;  // not owned
  bool toolTips_ = true;
  bool coolLook_ = true;
  int coolLookStyle_ = 0;
  bool customizing_ = false;
  bool quickDrag_ = false;
  bool largeButtons_ = false;
};

// The tip text of the command's record; none without a record or text.
std::optional<std::u16string> pvCommandTooltipText(const PVCmdBarMgr& bars, int id);
// Whether the id is one of those the manager hands out at run time
// (the three menu-button ranges).
bool pvIsRunTimeButtonId(std::uint32_t id);
