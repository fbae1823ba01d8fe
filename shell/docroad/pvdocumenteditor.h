#pragma once

#include "engine/editor/pvdoceditor.h"
#include "shell/docroad/pvplaintextsource.h"

#include <optional>

class PVCustomProperties;
class PVDocEvents;
class PVDocServices;

// The editor of a document the shell opened: the document editor, whose
// factory also makes the save operations, and which carries the event
// callbacks its document registered.
class PVShellDocEditor : public PVDocEditor {
public:
  static constexpr PVInt32 kCmdSaveAs = 57604;

  explicit PVShellDocEditor(PVDocServices& services) : services_(services) {}

  PVOperation* CreateOperation(PVCommand& command) override;

  // The document's event callbacks; null until it registers them.
  void SetListeners(PVDocEvents* events) { events_ = events; }
  PVDocEvents* GetListeners() const { return events_; }
  PVDocServices& GetServices() const { return services_; }
  // The file of a document shown only as plain text; none for a parsed one.
  void SetPlainTextSource(PVPlainTextSource source) { plainText_ = std::move(source); }
  const std::optional<PVPlainTextSource>& GetPlainTextSource() const { return plainText_; }
  // The document in the plain-text view, to be edited as text: a file whose
  // markup could not be read shows its own text with the caret on the
  // error's line, a parsed one its markup. False (and the message shown)
  // when the source view refuses.
  bool EnterPlainTextView();
  // In the plain-text view of such a file, the caret to the parser's error.
  void GoToParseError();
  // Such a file read again and still refused: the caret goes to the place
  // the parser stopped at, and its messages, taken from the failed tree,
  // fill the results pane.
  void ShowParseFailure(PVDocument& failed, PVInt32 line, PVInt32 column);
  // The properties macros attach to the document while it is open: those
  // of its Document object, which its shell document hands over; null
  // until then.
  void SetCustomProperties(PVCustomProperties* properties) { customProperties_ = properties; }
  PVCustomProperties* GetCustomProperties() const { return customProperties_; }

private:
  PVDocServices& services_;
  PVDocEvents* events_ = nullptr;  // not owned
  std::optional<PVPlainTextSource> plainText_;
  PVCustomProperties* customProperties_ = nullptr;  // the Document object's
};
