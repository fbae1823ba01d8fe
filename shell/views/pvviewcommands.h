#pragma once

#include "shell/bars/pvcommandstate.h"

#include <optional>

class PVViewHost;

// What a document window's view does with a command before the focus test.
enum class PVViewCommandAction {
  kNotTaken,          // routed on as usual
  kPassThrough,       // the class library's routing, never the engine's
  kModeChange,        // the engine's view change; focus to the view when done
  kDispatch,          // to the engine; taken when it handled it
  kToggleStructure,   // show or hide the structure pane
  kStyleSheet,        // link, make or edit a style sheet
  kRunForm,           // the form declared for the element of the selection, run modally
};

// The view's form command: command 473 without its arguments (a menu's or
// a key's) runs the "Modal" form declared for the selection's element or
// the nearest element above it that has one.
inline constexpr int kCmdRunForm = 473;
inline constexpr int kFormCommandMode = 1;

PVViewCommandAction pvViewCommandAction(int id, int currentType);
// Whether the view hands an editor command (20000 to 20925) that nothing
// else took to the document's editor: not the class library's commands nor
// the view's own, and in the browse view only what the table dispatches.
// The paragraph types, which need their element name, are not among them.
bool pvViewDispatchesToEditor(int id, int currentType);

// Where the keyboard focus must be for the view to hand a command to the
// document's editor: anywhere in the document's window for the editor
// commands, inside the view itself for the clipboard commands (copy, cut,
// paste, 20101) and the Delete key's clear (57632), which otherwise belong
// to the control that has the focus.
// None for a command the view does not hand on.
enum class PVEditorFocusRule { kNotHanded, kDocumentWindow, kInsideView };
PVEditorFocusRule pvEditorFocusRule(int id, int currentType);

// The paragraph types (20341 to 20353) reach the editor as command 215
// with the element to make: their element name, null for other ids.
inline constexpr int kCmdParagraphType = 215;
const char16_t* pvParagraphTypeElement(int id);

// The state of the view-mode and structure-pane commands; none for other
// ids, or when there is no document editor.
std::optional<PVCommandState> pvViewModeCommandState(int id, const PVViewHost& host);
// The form command's state: enabled in the normal and tags-on views when a
// form is declared on the way up from the selection.
PVCommandState pvFormCommandState(const PVViewHost& host);
