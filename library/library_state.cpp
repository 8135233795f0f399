/*
 * Defines the hooks, which start out as a do-nothing default.
 */
#include "library/library_state.h"

LibraryHooks libraryHooks;
