#pragma once
// The smallest client size of the main window, in device pixels. The pages keep their rows in place rather
// than scroll, so the window is as tall as the page that needs most height: at that size every page's lowest
// row ends above the tab strip.
int minimumClientWidth();
int minimumClientHeight();
