/*
 * Defines the single shared hook table, whose defaults do nothing.
 */
#include "draw/draw_hooks.h"

DrawHooks drawHooks;
