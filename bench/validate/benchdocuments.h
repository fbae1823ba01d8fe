#pragma once

#include <cstddef>
#include <string>

// Generated documents for the validation benchmark: each is valid against
// its installed DTD and grows to about `bytes` bytes.

// DocBook 4.5 XML: chapters of sections with paragraphs, inline elements,
// itemized and ordered lists, tables, program listings, notes with
// footnotes, ids and cross references (IDREFs, some pointing forward), and
// ISO character entities.
std::string benchDocBookXml(std::size_t bytes);

// The same body as DocBook SGML 4.5, headed by the installed SGML
// declaration `declaration` (docbook.dcl), empty elements without end tags.
std::string benchDocBookSgml(std::size_t bytes, const std::string& declaration);

// HTML 4.01 Strict headed by the installed SGML declaration (HTML4.decl),
// with the omissible tags left out: html, head and body, and the end tags
// of p, li, dt, dd, tr, td and th.
std::string benchHtml401(std::size_t bytes, const std::string& declaration);

// A LinuxDoc article (the installed LinuxDoc DTD through the catalog's
// DOCTYPE entry) written the way its short references expect: paragraphs
// split by blank lines, "_", "#", "%", "[", "~", "^", "{", "}" and "|"
// typed as they are, null end tags (<tt/code/), lists, descriptions and
// verbatim blocks.
std::string benchLinuxDoc(std::size_t bytes);

// The document with its entity references (&eacute; &mdash; &copy; &lt;
// &amp; &gt;) replaced by character references; `latin1` when the
// document's character set ends at U+00FF (DocBook SGML): the dash is then
// written as "--".
std::string benchWithCharacterReferences(std::string document, bool latin1);

// The whole content of a text file; empty when it cannot be read.
std::string benchReadFile(const char* path);
