#pragma once
// What a click does on the elements of the Manage page, the game detail editor and the credits page. The
// pointer dispatch decides that an element was clicked (pressed and released over it); these carry it out.

// The Manage page header: Add Game 0, Select Games 1.
void manageHeaderAction(int button);
// The selection toolbar: select all or none 0, set as default 1, delete 2.
void toolbarAction(int button);
// A release over a card: toggles its selection in selection mode, otherwise opens the game in the editor.
void cardAction(int card);
// The detail editor: back 0, picture 1, browse 2, delete 3, save 4.
void detailAction(int element);
// The credits page: back 0, the website of entry 0 (10) or entry 1 (11).
void creditsAction(int element);

// Opens the game detail editor on a game of the library.
void openDetailEditor(int index, bool fromLaunch);
