/*
 * Turns command bars, their controls and nested menus into the indented, tagged text of a
 * command-bar file. Each model class writes its own element and calls back into the writer for the
 * parts it shares with others; a bar writes its collection of controls and a collection writes its
 * items, so menus nest by recursion. Level wraps these elements and turns a caught failure into a
 * shown message and a false result, while the elements around it go on. Built-in controls take a
 * shorter form, leaving out several properties that are not flagged as changed.
 */
#include "cmdbars/pvtbrwriter.h"

#include "base/core/pvformat.h"
#include "cmdbars/pvcbbutton.h"
#include "cmdbars/pvcbcombobox.h"
#include "cmdbars/pvcbedit.h"
#include "cmdbars/pvcbpopup.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "cmdbars/pviconsets.h"
#include "cmdbars/pvtbrfile.h"
#include "platform/ui/pvmessageboxes.h"

#include <new>

namespace {

constexpr int kUnableToWriteMessage = 7079;
constexpr int kUnknownWriteErrorMessage = 63860;

std::u16string formatted(int message, std::u16string_view what) {
  std::u16string text;
  // A view need not end in a null character, so a string is made from it for the formatter; it
  // lives until the call returns.
  pvFormatMessageString(text, static_cast<PVUInt16>(message), std::u16string(what).c_str());
  return text;
}

// Length is not tested here, which is why ControlMacro checks for an empty name itself.
bool isSet(const PVCBText& text) { return !text.IsUnset() && !text.IsNull(); }

// The place of the control's window on its bar; the stored one without a window.
PVCBControl::Rect windowRect(const PVCBControl& control) {
  PVCBControl::Rect rect = control.GetRect();
  const PVCmdBar* bar = control.GetParent() ? control.GetParent()->GetOwner() : nullptr;
  // The stored place stands when the control has no parent collection, the collection no bar or
  // the bar no window.
  if (bar && bar->GetWindow()) bar->GetWindow()->GetControlRect(control.GetId(), rect);
  return rect;
}

// Negative coordinates wrap to their 32-bit form: -1 is written as 0XFFFFFFFF.
std::uint32_t asNumber(int value) { return static_cast<std::uint32_t>(value); }

}  // namespace

void PVTbrWriter::Line(const std::u16string& text) {
  // depth_ must not be below zero, since the cast would make it a huge count of tabs; so a Close
  // needs its Open first.
  std::u16string line(static_cast<std::size_t>(depth_), u'\t');
  line += text;
  line += u"\r\n";
  Put(line);
}

void PVTbrWriter::Open(std::u16string_view name) {
  Line(u"<" + std::u16string(name) + u">");
  // Raised after the opening line and lowered before the closing one, so both tags share an indent
  // and the content stands one tab deeper.
  ++depth_;
}

void PVTbrWriter::Close(std::u16string_view name) {
  --depth_;
  Line(u"</" + std::u16string(name) + u">");
}

void PVTbrWriter::Empty(std::u16string_view name) { Line(u"<" + std::u16string(name) + u"/>"); }

// The text goes in unescaped, so free text such as names and captions is passed through CData
// instead.
void PVTbrWriter::Value(std::u16string_view name, std::u16string_view text) {
  const std::u16string tag(name);
  Line(u"<" + tag + u">" + std::u16string(text) + u"</" + tag + u">");
}

void PVTbrWriter::Number(std::u16string_view name, std::uint32_t value) { Value(name, pvtbr::FormatNumber(value)); }

void PVTbrWriter::Flag(std::u16string_view name, bool on) { Value(name, on ? u"true" : u"false"); }

void PVTbrWriter::CData(std::u16string_view name, std::u16string_view text) {
  std::u16string sections = u"<![CDATA[";
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find(u"]]>", from);
    if (end == std::u16string_view::npos) {
      sections.append(text.substr(from));
      break;
    }
    // Takes in the two brackets but not the angle sign, which starts the next section. For a]]>b
    // the first section holds a]] and the second >b; the search resumes at the angle sign and
    // cannot find the same end again.
    sections.append(text.substr(from, end + 2 - from));
    sections += u"]]><![CDATA[";
    from = end + 2;
  }
  Value(name, sections + u"]]>");
}

// A false result from write is passed on without a message. Only PVTbrWriteError and
// std::bad_alloc are caught; other exceptions pass through with the depth not restored. The
// failure text is a view and must live until the call ends, as a temporary in the calling
// expression does.
bool PVTbrWriter::Level(std::u16string_view failureText, const std::function<bool()>& write) {
  const int depth = depth_;
  std::u16string shown;
  try {
    return write();
  } catch (const PVTbrWriteError& error) {
    shown = error.Text().empty() ? std::u16string(failureText) : error.Text().substr(0, 1024);
  } catch (const std::bad_alloc&) {
    shown = std::u16string(failureText);
  }
  // The failed element never reached its Close, so the indent is put back: if a button entered at
  // depth 3 fails at 4, its next sibling still starts at 3.
  depth_ = depth;  // the lines already written stay
  shown_.push_back(shown);
  pvErrorBox(shown.c_str());
  return false;
}

std::u16string PVTbrWriter::UnknownErrorText(std::u16string_view what) {
  return formatted(kUnknownWriteErrorMessage, what);
}

std::u16string PVTbrWriter::UnableToWriteText(std::u16string_view what) {
  return formatted(kUnableToWriteMessage, what);
}

void PVTbrWriter::ControlId(const PVCBControl& control) { Number(u"Id", asNumber(control.GetId())); }

void PVTbrWriter::ControlGroupAndBuiltIn(const PVCBControl& control) {
  // A control that is not built-in states this flag whether true or false; a built-in one does so
  // when it was changed.
  if (!control.IsBuiltIn() || control.GetChanged().beginGroup) Flag(u"BeginGroup", control.GetBeginGroup());
  if (control.IsBuiltIn()) Empty(u"BuiltIn");
}

void PVTbrWriter::ControlFace(const PVCBControl& control) {
  // The face decides here, not the control: a built-in control with a face of its own still gets
  // its FaceId.
  if (!control.GetBuiltInFace() || control.GetChanged().face)
    Value(u"FaceId", pvIconSets().ImageIdToHexText(control.GetFaceId()));
}

void PVTbrWriter::ControlText(const PVCBControl& control, std::u16string_view name, const PVCBText& text,
                              bool changed) {
  if ((!control.IsBuiltIn() || changed) && isSet(text)) CData(name, text.Text());
}

void PVTbrWriter::ControlMacro(const PVCBControl& control) {
  if (!control.GetOnAction().Text().empty()) ControlText(control, u"OnAction", control.GetOnAction(), control.GetChanged().onAction);
}

void PVTbrWriter::ControlVisibleAndUids(const PVCBControl& control) {
  if (!control.IsBuiltIn() || control.GetChanged().visible) Flag(u"Visible", control.IsVisible());
  // Zero leaves the element out, and whether the control is built-in makes no difference for these
  // two.
  if (control.GetUid() != 0) Number(u"PVUID", control.GetUid());
  if (control.GetIndirect() != 0) Number(u"INDIRECT", control.GetIndirect());
}

bool PVTbrWriter::WindowControl(const PVCBControl& control, std::u16string_view element,
                                std::u16string_view failureText) {
  return Level(failureText, [&] {
    Open(element);
    ControlId(control);
    const PVCBControl::Rect rect = windowRect(control);
    Number(u"Top", asNumber(rect.top));
    Number(u"Left", asNumber(rect.left));
    Number(u"Bottom", asNumber(rect.bottom));
    Number(u"Right", asNumber(rect.right));
    ControlGroupAndBuiltIn(control);
    const PVCBControl::Changed& changed = control.GetChanged();
    ControlMacro(control);
    ControlText(control, u"ToolTipText", control.GetToolTipText(), changed.toolTip);
    ControlVisibleAndUids(control);
    Close(element);
    return true;
  });
}

// --- the elements of the model's classes ---

bool PVCBButton::Write(PVTbrWriter& writer) const {
  return writer.Level(PVTbrWriter::UnknownErrorText(u"BUTTON"), [&] {
    writer.Open(u"Button");
    writer.ControlId(*this);
    writer.ControlGroupAndBuiltIn(*this);
    writer.ControlFace(*this);
    const Changed& changed = GetChanged();
    writer.ControlText(*this, u"DescriptionText", GetDescriptionText(), changed.description);
    writer.ControlMacro(*this);
    writer.ControlText(*this, u"ToolTipText", GetToolTipText(), changed.toolTip);
    writer.ControlVisibleAndUids(*this);
    writer.Close(u"Button");
    return true;
  });
}

bool PVCBEdit::Write(PVTbrWriter& writer) const {
  return writer.WindowControl(*this, u"Edit", PVTbrWriter::UnknownErrorText(u"EDIT"));
}

bool PVCBComboBox::Write(PVTbrWriter& writer) const {
  return writer.WindowControl(*this, u"ComboBox", PVTbrWriter::UnknownErrorText(u"COMBOBOX"));
}

bool PVCBPopup::Write(PVTbrWriter& writer) const {
  const PopupKind kind = GetPopupKind();
  const PVMenuBuildRules* rules = writer.Rules();
  if (kind == kContextMenu) return true;  // made for one showing, never kept
  // A hidden item is left out with a true result, so the levels above do not take the gap for a
  // failure. Both the rules and their isHidden may be missing.
  if (kind == kMenuItem && rules && rules->isHidden && rules->isHidden(GetId())) return true;
  const std::u16string_view element =
      kind == kSubMenu ? u"PopupSubMenu" : kind == kMenuItem ? u"PopupMenuItem" : u"PopupMenu";
  // Menu items share the POPUPMENU text. The string is kept in a local because Level takes just a
  // view of it.
  const std::u16string failure = PVTbrWriter::UnknownErrorText(kind == kSubMenu ? u"POPUPSUBMENU" : u"POPUPMENU");
  return writer.Level(failure, [&] {
    writer.Open(element);
    if (kind != kSubMenu) writer.ControlId(*this);
    const Changed& changed = GetChanged();
    writer.ControlText(*this, u"Caption", GetCaption(), changed.caption);
    writer.ControlGroupAndBuiltIn(*this);
    if (kind == kMenuItem) {
      writer.ControlFace(*this);
      writer.ControlText(*this, u"DescriptionText", GetDescriptionText(), changed.description);
      writer.ControlMacro(*this);
    }
    writer.ControlVisibleAndUids(*this);
    bool ok = true;
    if (kind != kMenuItem) {
      if (const PVCBControls* children = FindChildren()) {
        // A failure among the children makes the result false, yet this element is still closed
        // below.
        ok = children->Write(writer, u"MenuControls");
      } else {
        // A pop-up without a child list still gets the opening and closing MenuControls lines.
        writer.Open(u"MenuControls");
        writer.Close(u"MenuControls");
      }
    }
    writer.Close(element);
    return ok;
  });
}

bool PVCBControls::Write(PVTbrWriter& writer, std::u16string_view element) const {
  return writer.Level(PVTbrWriter::UnableToWriteText(u"CONTROLS"), [&] {
    writer.Open(element);
    bool ok = true;
    // Write stands before ok so that it runs for each item; the other way round, && would skip the
    // controls after the first failure.
    for (int i = 1; i <= Count(); ++i) ok = Item(i)->Write(writer) && ok;
    writer.Close(element);
    return ok;
  });
}

bool PVCmdBar::Write(PVTbrWriter& writer) const {
  return writer.Level(PVTbrWriter::UnableToWriteText(u"COMMANDBAR"), [&] {
    writer.Open(u"CommandBar");
    writer.CData(u"Name", GetName());
    if (IsBuiltIn()) writer.Empty(u"BuiltIn");
    // A built-in bar states its visibility when one was given; other bars state it regardless.
    if (!IsBuiltIn() || IsVisibilityGiven()) writer.Flag(u"Visible", IsVisible());
    const bool ok = Controls().Write(writer, u"Controls");
    writer.Close(u"CommandBar");
    return ok;
  });
}
