#pragma once
#include <ostream>

namespace display {

class Stage;

// Writes the displayed tree as text, one line per object, depth-first in draw order,
// two spaces of indent per depth (the stage at depth 0):
//   <Class> name="<name>" x=<x> y=<y> w=<w> h=<h> visible=<0|1> touchable=<0|1>
// followed by  text="<text>"  for text fields and  texture="<origin>"  for images and
// clips (the frame shown). x, y, w, h are the bounds in screen pixels, with up to two
// decimals and no trailing zeros. Quotes and backslashes in texts are escaped.
void writeTreeDump(const Stage& stage, std::ostream& out);

}  // namespace display
