#ifndef ZGL_RESOURCE_IDS_H
#define ZGL_RESOURCE_IDS_H
// The ids of what the program carries, read by the .rc files and by the code, so plain macros.

#define IDI_LAUNCHER 101  // the program's icon

#define IDR_FONT_REGULAR 201  // the built-in face, when the build has it
#define IDR_FONT_BOLD 202
#define IDR_STICKER 203        // a game without an icon of its own
#define IDR_EMPTY_LIBRARY 204  // the Launch page with no games
#define IDR_CREDIT_0 205       // the credits portraits, in entry order
#define IDR_CREDIT_1 206

// The ids of child windows, unique only among their siblings; they share nothing with the resource ids.
#define IDC_WIZARD_EDIT 101
#define IDC_DETAIL_NAME 201
#define IDC_DETAIL_FILE 202
#define IDC_DETAIL_ARGS 203
#define IDC_MANAGE_SEARCH 301

#endif
