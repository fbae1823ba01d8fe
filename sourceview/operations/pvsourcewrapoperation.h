#pragma once

#include "sourceview/operations/pvsourceformatter.h"
#include "sourceview/operations/pvsourceoperation.h"

#include <optional>
#include <string>

// Markup put around the selection: a start text before it and an end text
// after it, the text that was selected staying selected between them (a
// comment, a processing instruction, an element, a font property).
class PVSourceWrapOperation : public PVSourceOperation {
public:
  PVSourceWrapOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window, SrcEditBuffer* buffer);

  virtual void SetStartText(std::optional<std::u16string> text) { start_ = std::move(text); }
  virtual void SetEndText(std::optional<std::u16string> text) { end_ = std::move(text); }
  void SetElementName(std::optional<std::u16string> name) { elementName_ = std::move(name); }
  void SetArguments(std::optional<std::u16string> first, std::optional<std::u16string> second);

  const std::optional<std::u16string>& StartText() const { return start_; }
  const std::optional<std::u16string>& EndText() const { return end_; }

  void Do() override;
  void Undo() override;
  void Redo() override;
  // Element commands with the element name, font properties as assignments.
  PVWChar* GetScriptText() override;

protected:
  virtual void Perform();
  void Remove();
  void Reapply();

private:
  // The text at (line, column): its break count and how far its end lies
  // from the column; false when there is no text.
  bool InsertTextAt(const std::optional<std::u16string>& text, PVInt32 line, PVInt32 column, PVInt32& breaks,
                    PVInt32& offset);

  std::optional<std::u16string> start_;
  std::optional<std::u16string> end_;
  std::optional<std::u16string> elementName_;
  std::optional<std::u16string> firstArgument_;
  std::optional<std::u16string> secondArgument_;
  SrcEditRange wrap_{1, 0, 1, 0};  // from the start text's start to the end text's end
};

// Start and end tags re-formatted by the pretty printer at the selection's
// indentation when performed.
class PVSourceTagWrapOperation : public PVSourceWrapOperation {
public:
  PVSourceTagWrapOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window, SrcEditBuffer* buffer,
                           PVSourceFormatter formatter = {});

  void SetStartText(std::optional<std::u16string> tag) override { startTag_ = std::move(tag); }
  void SetEndText(std::optional<std::u16string> tag) override { endTag_ = std::move(tag); }

protected:
  void Perform() override;

private:
  PVSourceFormatter formatter_;
  std::optional<std::u16string> startTag_;
  std::optional<std::u16string> endTag_;
};

// An HTML link (an A element) around the selection.
class PVSourceLinkOperation : public PVSourceTagWrapOperation {
public:
  using PVSourceTagWrapOperation::PVSourceTagWrapOperation;

  // The tags with the link target and the frame target as attribute values
  // (escaped), and the statement's two quoted arguments.
  void SetLink(const std::optional<std::u16string>& target, const std::optional<std::u16string>& frame);
  void SetScriptArguments(const std::optional<std::u16string>& target, const std::optional<std::u16string>& frame);
  const std::optional<std::u16string>& ScriptArguments() const { return scriptArguments_; }

  PVWChar* GetScriptText() override;

private:
  std::optional<std::u16string> scriptArguments_;
};
