// SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
// SPDX-License-Identifier: MIT

#pragma once

// Focus that shows on every control from the moment a window opens, and text
// boxes whose edge stands out from the window, in whatever palette the
// desktop gives: light, dark or high contrast. The desktop's own style draws
// everything else as it always does.
//
// The focused control, button, list or text box, gets a ring two pixels wide
// on its face, just inside the style's edge; a text box whose style draws no
// edge that stands out gets one a pixel wide, focused or not. Both colours
// come from the palette (the selection colour for the ring, a shade
// between the window and its text for the edge), moved towards black or white
// only as far as it takes to reach 3:1 against the colours beside them (the
// measure of non-text contrast).
void useVisibleFocus();
