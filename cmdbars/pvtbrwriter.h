#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class PVCBControl;
class PVCBText;
struct PVMenuBuildRules;

// A failure while the text of a command-bar file is put together, with its
// own text when it has one.
class PVTbrWriteError : public std::runtime_error {
public:
  explicit PVTbrWriteError(std::u16string text = {}) : std::runtime_error("tbr write"), text_(std::move(text)) {}
  const std::u16string& Text() const { return text_; }

private:
  std::u16string text_;
};

// Writes the elements of a command-bar file, one a line, indented by one
// tab a level, each line ending with CR LF. The menu items of commands the
// rules hide are left out.
class PVTbrWriter {
public:
  explicit PVTbrWriter(std::u16string& out, const PVMenuBuildRules* rules = nullptr) : out_(out), rules_(rules) {}
  virtual ~PVTbrWriter() = default;
  PVTbrWriter(const PVTbrWriter&) = delete;
  PVTbrWriter& operator=(const PVTbrWriter&) = delete;

  const PVMenuBuildRules* Rules() const { return rules_; }

  // Text put in as it stands.
  void Raw(std::u16string_view text) { Put(std::u16string(text)); }
  void Open(std::u16string_view name);
  void Close(std::u16string_view name);
  void Empty(std::u16string_view name);
  void Value(std::u16string_view name, std::u16string_view text);
  // "%#010X": "0X" and eight upper-case digits, ten zeros for 0.
  void Number(std::u16string_view name, std::uint32_t value);
  void Flag(std::u16string_view name, bool on);
  // A "]]>" inside the text is split across two sections, which the reader
  // joins again.
  void CData(std::u16string_view name, std::u16string_view text);

  // Writes one level of the file; a failure inside it is shown with its own
  // text, else with the level's, and makes the result false. A lower
  // level's false result makes this one's false without a second message.
  bool Level(std::u16string_view failureText, const std::function<bool()>& write);
  // The texts shown for failures, in order.
  const std::vector<std::u16string>& ShownFailures() const { return shown_; }

  // The elements every control kind shares, each as its kind's Write asks.
  void ControlId(const PVCBControl& control);
  void ControlGroupAndBuiltIn(const PVCBControl& control);
  void ControlFace(const PVCBControl& control);
  // A text of the control's own, written for a control of the author's or
  // when the text was changed.
  void ControlText(const PVCBControl& control, std::u16string_view name, const PVCBText& text, bool changed);
  // The macro the control runs; an empty name is not written.
  void ControlMacro(const PVCBControl& control);
  void ControlVisibleAndUids(const PVCBControl& control);
  // The element of an edit field or combo box: the id, its place on the bar
  // (measured again when its window is there), then what the kinds share.
  bool WindowControl(const PVCBControl& control, std::u16string_view element, std::u16string_view failureText);

  // "Unknown error while writing <WHAT> data!" and "Unable to write <WHAT>
  // data!", the texts of a failing level.
  static std::u16string UnknownErrorText(std::u16string_view what);
  static std::u16string UnableToWriteText(std::u16string_view what);

protected:
  // Adds a finished line to the text.
  virtual void Put(const std::u16string& line) { out_ += line; }

private:
  void Line(const std::u16string& text);
  std::u16string& out_;
  const PVMenuBuildRules* rules_;
  int depth_ = 0;
  std::vector<std::u16string> shown_;
};
