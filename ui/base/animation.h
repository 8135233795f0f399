#pragma once
// The fade-and-slide animation of the main window: the opening animation over the whole window, and the page
// transition, a rising, fading-in copy of the new page over its content area.

// How long the page transition runs, and how far its copy of the new page rises (logical pixels).
constexpr int pageTransitionMs = 260;
constexpr int pageTransitionRise = 12;

// Starts animating (x, y, w, h) of the client area: a page transition (pageMode) or the opening.
void startAnimation(int x, int y, int w, int h, int durationMs, int slideLogicalPixels, bool pageMode);
void stopAnimation();
// 1 when no animation runs; otherwise the part of its run that has passed, 0 to 1.
double animationProgress();
// Animates the content area into its new state (call it after changing the page); the next frame starts it.
void beginPageTransition();
// Timer 1: ends the animation once it has run its course, otherwise asks for the next frame.
void animationTick();
