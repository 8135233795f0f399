#pragma once
// The game detail editor, shown in place of the Manage page's card list: a game's name, file, launch arguments
// and picture, with delete and save. Its text fields are detail_editor_fields.h's, its painter
// detail_editor_painter.h's.

// Opens the editor on a game of the library, from the Manage page's card or the Launch page's picture.
void openDetailEditor(int index, bool fromLaunch);
// Leaves the editor for the Manage page; nothing while it is closed. A picture picked but not saved is dropped.
void closeDetailEditor();
// The back button: closes the editor and, when it was opened from the Launch page, returns there.
void leaveDetailEditor();
// The picture box: a picture file picked in the open-file dialog becomes the preview, kept only when saved.
void chooseDetailPicture();
// After a change of density: the picked picture's preview made again from its file at the new size.
void remakeChosenPicture();
// The browse button: a file picked in the open-file dialog becomes the file field's text.
void browseDetailFile();
// The delete button: asks to delete the edited game; nothing while a popup is open.
void deleteDetailGame();
// The save button and Enter: a file field that names no file shows the error and saves nothing; otherwise
// the game takes the fields and the picture, the list is saved and the editor closes.
void saveDetailEdit();
