#include "ui/main/page_actions.h"

// The Manage page, the editor and the credits page do not act yet.
void manageHeaderAction(int) {}
void toolbarAction(int) {}
void cardAction(int) {}
void detailAction(int) {}
void creditsAction(int) {}
void openDetailEditor(int, bool) {}
