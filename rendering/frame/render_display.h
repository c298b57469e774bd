// The one entry of the display rendering: a whole frame of a display. Render threads: each
// display's own thread, on its own display object.
#pragma once

class DisplayCanvas;

// Clears the surface, applies the gates of the display's kind and draws its page.
void RenderDisplay(DisplayCanvas& display);
