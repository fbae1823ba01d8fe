// A find with an argument list in the plain-text view searches the text
// there, not the tree, and selects the match in the window.
#include "base/commands/pvcommand.h"
#include "base/streams/pvbytestream.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "model/document/pvdocument.h"
#include "parser/builders/pvdocbuilder.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "sourceview/controller/pvsourcecontroller.h"
#include "sourceview/controller/pvsourceviews.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the whole path of a find command: markup is parsed into a document, source mode turns it
// into text, command 20103 goes through the dispatcher, and the result is read back from the
// core's selection.
TEST(SourceViewsFind, AFindWithArgumentsSelectsTheMatchInTheText) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVSourceViews views;
  pvSetSourceViewService(&views);
  {
    // The inner block ends the editor's life while the view service and the user interface it was
    // used with are still registered.
    PVDocEditor editor;
    auto* document = new PVDocument;
    editor.SetDocument(document);
    const std::string markup = "<!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA)>]><d><p>one</p><p>two</p></d>";
    PVByteStream stream;
    stream.WriteArray(markup.data(), markup.size());
    PVDocBuilder builder;
    ASSERT_TRUE(builder.ParseStream(document, stream, u"find-test.xml"));
    ASSERT_TRUE(pvEnterSourceMode(editor));
    SrcEditCore& core = views.ControllerOf(editor)->Core();
    // Wrapping is off in the command below, so the search has to begin at the very start of the
    // text to cover all of it.
    core.SetSelection({1, 0, 1, 0});
    PVCommand find(20103, nullptr);
    find.AddStringArg(u"</p>");
    find.AddStringArg(u"");
    find.AddBoolArg(true);   // forward
    find.AddBoolArg(false);  // wrap
    find.AddBoolArg(false);  // case
    find.AddBoolArg(false);  // whole words
    find.AddBoolArg(false);  // patterns
    ASSERT_TRUE(pvDispatchCommand(editor, find));
    const SrcEditRange selected = core.GetSelection();
    // The difference of offsets is the match length only because the match lies within one line;
    // "</p>" has 4 characters.
    EXPECT_EQ(selected.endOffset - selected.startOffset, 4);
    // Lines count from 1, so the line count is also the last line's number.
    EXPECT_EQ(selected.startLine, views.ControllerOf(editor)->Buffer().GetLineCount());
    EXPECT_TRUE(editor.IsSourceMode());
  }
  pvSetSourceViewService(nullptr);
  pvSetUserInterface(nullptr);
}

}  // namespace
