#pragma once

#include <string>

class CLarkFrameOb;
class CLarkRunView;

// A form as lines of text: the frame (title, client size, the three style
// fields), the view's settings (grid options and step, margins, script
// language, the custom colours), each object (index, class, name,
// rectangle) and the view object. Two forms that read alike give the same text.
std::string QftDescribeForm(const CLarkRunView& view, const CLarkFrameOb* frame);
