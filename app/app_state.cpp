/*
 * Defines the one state object, then binds the references to its slices.
 */
#include "app/app_state.h"

AppState app;
LibraryState& libraryState = app;
ProcessState& processState = app;
DrawingState& drawState = app;
UiState& uiState = app;
