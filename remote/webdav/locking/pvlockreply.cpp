/*
 * Turns the body of a LOCK answer into a token, a timeout text and a number of seconds. The body
 * is parsed into a DOM, and the token is looked up before the timeout: by an XPath selection when
 * the root element has a prefix, by stepping through child elements when it has none. A body that
 * cannot be parsed or holds no token comes back with the outcome still kNoToken, which callers can
 * tell from a granted lock whose timeout is unreadable.
 */
#include "remote/webdav/locking/pvlockreply.h"

#include "platform/msxml/pvxmldom.h"
#include "platform/net/pvhttpexceptions.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"
#include "remote/webdav/pvwebdavmessages.h"

#include <charconv>
#include <initializer_list>

namespace {

constexpr std::u16string_view kSecondPrefix = u"Second-";
constexpr std::u16string_view kInfinite = u"Infinite";

// The first child element of that local name, or a null node.
PVXmlDomNode childNamed(const PVXmlDomNode& parent, std::u16string_view name) {
  const PVXmlDomNodeList children = parent.childNodes();
  for (std::size_t i = 0; i < children.length(); ++i) {
    const PVXmlDomNode child = children.item(i);
    if (child.nodeType() == kPVXmlDomElement && child.baseName() == name) return child;
  }
  return PVXmlDomNode();
}

// A name that is not found does not stop the walk: the next step asks the null node for its
// children, so that has to give an empty list.
PVXmlDomNode walk(PVXmlDomNode node, std::initializer_list<std::u16string_view> names) {
  for (const std::u16string_view name : names) node = childNamed(node, name);
  return node;
}

// "P:prop/P:a/P:b/..." for the names below the root.
std::u16string prefixedPath(const std::u16string& prefix, std::initializer_list<std::u16string_view> names) {
  std::u16string path = prefix + u":prop";
  for (const std::u16string_view name : names) path += u'/' + prefix + u':' + std::u16string(name);
  return path;
}

std::u16string trimmed(std::u16string text) {
  const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && blank(text[start])) ++start;
  return text.substr(start);
}

// Seconds of "Second-N", kInfinite for "Infinite"; none for anything else.
std::optional<int> secondsOf(std::u16string_view text) {
  if (text == kInfinite) return PVLockReply::kInfinite;
  if (!text.starts_with(kSecondPrefix)) return std::nullopt;
  const std::string digits = pvToUtf8(text.substr(kSecondPrefix.size()));
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The digits must fill the whole rest of the text: "Second-900" gives 900, but "Second-900,
  // Infinite" stops at the comma and is refused. Parsing as unsigned also refuses "Second--1",
  // which could otherwise pass for kInfinite (-1). The upper bound keeps the cast to int from
  // overflowing.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value > 0x7FFFFFFF)
    return std::nullopt;
  return int(value);
}

}  // namespace

PVLockReply pvParseLockReply(std::string_view body) {
  PVLockReply reply;
  const std::unique_ptr<PVXmlDomDocument> document = pvCreateXPathDomDocument();
  if (!document) throw CreationException(1, pvMessageWith(pvwebdav::kMsgNoXmlDom, u"IXMLDomDocument"));
  if (!document->loadXMLBytes(body)) return reply;
  const PVXmlDomNode root = document->documentElement();
  const std::u16string prefix = root.prefix();
  // Binds whatever prefix the server chose, so that the selected paths resolve: a root D:prop is
  // searched with D:prop/D:lockdiscovery and so on.
  if (!prefix.empty() && !document->setProperty(u"SelectionNamespaces", u"xmlns:" + prefix + u"=\"DAV:\""))
    return reply;
  // The root is the prop element.
  const auto find = [&](std::initializer_list<std::u16string_view> names) {
    return prefix.empty() ? walk(root, names) : document->selectSingleNode(prefixedPath(prefix, names));
  };
  const PVXmlDomNode href = find({u"lockdiscovery", u"activelock", u"locktoken", u"href"});
  if (!href) return reply;
  reply.token = trimmed(href.text());
  if (reply.token.empty()) return reply;
  const PVXmlDomNode timeout = find({u"lockdiscovery", u"activelock", u"timeout"});
  // A granted lock whose reply names no time is held for the time asked for.
  const std::u16string text =
      timeout ? trimmed(timeout.text()) : std::u16string(kSecondPrefix) + pvFromUtf8(std::to_string(PVLockReply::kRequestedSeconds));
  const std::optional<int> seconds = secondsOf(text);
  // "Second-900" ends as kRead with 900 seconds and the text "900", which a refresh puts behind
  // "Second-" again. An unreadable time keeps the token, because the caller needs it to give the
  // lock back.
  reply.outcome = seconds ? PVLockReply::Outcome::kRead : PVLockReply::Outcome::kUnusable;
  reply.seconds = seconds.value_or(0);
  reply.timeout = text.starts_with(kSecondPrefix) ? text.substr(kSecondPrefix.size()) : text;
  return reply;
}
