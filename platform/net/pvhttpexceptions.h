#pragma once

#include <string>
#include <utility>

// The failures of the HTTP client and of the WebDAV resources over it,
// thrown by value and caught by reference. A failure raised with a message
// carries the code 1; one raised with a code alone carries the message "No Msg".
class XException {
public:
  XException(int code, std::u16string message) : code_(code), message_(std::move(message)) {}
  explicit XException(int code) : XException(code, u"No Msg") {}
  virtual ~XException() = default;

  int GetCode() const { return code_; }
  const std::u16string& GetMessage() const { return message_; }

private:
  int code_;
  std::u16string message_;
};

// A transport or protocol failure that the caller reports.
class IOException : public XException {
public:
  using XException::XException;
};

// An object of the HTTP client or a resource over it cannot be made.
class CreationException : public XException {
public:
  using XException::XException;
};

// The user cancelled the log-in prompt while the server kept asking for one.
class CancelException : public XException {
public:
  using XException::XException;
};
