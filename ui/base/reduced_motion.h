#pragma once
// The system's "show animations" choice (SPI_GETCLIENTAREAANIMATION). Turned off, page switches, the opening,
// popups and toasts appear and go in place, without sliding or fading.

// Reads the choice; called at start-up and when the system's settings change.
void readMotionPreference();
bool motionReduced();
