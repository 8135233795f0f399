#pragma once
// What a click does on the elements of the Manage page, the game detail editor and the credits page. The
// pointer dispatch decides that an element was clicked (pressed and released over it); these carry it out.

// The Manage page header, a ManageHeaderButton.
void manageHeaderAction(int button);
// A tab item, a Page: shows that page, its top page where the credits covered the Settings page.
void tabAction(int tab);
// The selection toolbar, a ToolbarButton.
void toolbarAction(int button);
// A release over a card: toggles its selection in selection mode, otherwise opens the game in the editor.
void cardAction(int card);
// The detail editor, a DetailButton.
void detailAction(int element);
// The credits page, a CreditsButton code.
void creditsAction(int element);
