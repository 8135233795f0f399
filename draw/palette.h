#pragma once
// Colours are 0xAARRGGBB. The fixed palette does not follow the theme; the theme presets are the eight swatches
// of the Settings page, in swatch order.
#include <cstdint>

#include "draw/contrast_mode.h"

constexpr uint32_t themePresets[8] = {0xFF298C4A, 0xFF2D6EC8, 0xFF7850BE, 0xFFC83C3C,
                                      0xFFE68C28, 0xFF1E96A0, 0xFFD25A8C, 0xFF464E58};

constexpr uint32_t whiteColor = 0xFFFFFFFF;
// Labels on a fill too light for white ones (labelColorOn): dark enough to give the orange, teal and pink presets
// 4.5:1 or more, yet not so dark that it beats white on the default green, which stays white at 4.25:1, the best
// either gives it.
constexpr uint32_t darkOnFillColor = 0xFF181B1F;
constexpr uint32_t backgroundColor = whiteColor;
constexpr uint32_t textColor = 0xFF30363C;
constexpr uint32_t titleColor = 0xFF2B3138;      // popup titles
constexpr uint32_t bodyTextColor = 0xFF5B6572;   // popup messages
constexpr uint32_t quietTextColor = 0xFF8A94A0;  // field labels, a process's figures
constexpr uint32_t captionColor = 0xFF96A0AC;    // captions and descriptions under an element
constexpr uint32_t pathTextColor = 0xFFB0B8C2;   // a game's file path under its name
constexpr uint32_t hintTextColor = 0xFFBEC5CD;
constexpr uint32_t errorColor = 0xFFE0453C;   // error lines, a missing file, a wrong field's frame
constexpr uint32_t dangerColor = 0xFFC93A3F;  // what deletes or ends: delete, clear data, stop
constexpr uint32_t accentColor = 0xFF3A80D6;  // the outline of a primary button, a hovered link-like caption
constexpr uint32_t accentLabelColor = 0xFF3274C8;
constexpr uint32_t cardBorderColor = 0xFFE2E8EF;  // cards and picture frames
constexpr uint32_t cardFaceColor = 0xFFF6F9FC;
constexpr uint32_t fieldBorderColor = 0xFFC7D0DA;  // text fields and check boxes
constexpr uint32_t fieldTextColor = 0xFF30363C;    // what a text field holds
constexpr uint32_t pictureWellColor = 0xFFF4F7FA;  // behind a picture that may not fill its box
constexpr uint32_t pictureVeilColor = 0x9612161C;  // over a picture the pointer is on, under its caption
constexpr uint32_t scrollTrackColor = 0xFFE8EDF3;
constexpr uint32_t scrollThumbColor = 0xFFBEC7D3;
constexpr uint32_t scrollThumbHeldColor = 0xFF949EAC;
constexpr uint32_t launchPanelColor = 0xFFD9D9D9;
constexpr uint32_t launchDividerColor = 0xFFC7C7C7;
constexpr uint32_t closeHoverColor = 0xFFC92C32;
constexpr uint32_t minimizeHoverColor = 0x30FFFFFF;
constexpr uint32_t tabHoverColor = 0x2AFFFFFF;

// A button's fill in its three states.
struct ButtonColors {
  uint32_t normal, hover, pressed;
};
// The one way a button's state picks its colour: a press shows over a hover. In system colours the state picks
// the button face or the highlight.
inline uint32_t byState(const ButtonColors& colors, bool hovered, bool pressed) {
  if (systemColorsOn()) return pressed || hovered ? systemHighlightRole : systemButtonRole;
  return pressed ? colors.pressed : hovered ? colors.hover : colors.normal;
}
// What is chosen (a choice among several, a ticked box, the current row): in system colours, the highlight.
inline uint32_t chosenFill(uint32_t color) { return systemColorsOn() ? systemHighlightRole : color; }
constexpr ButtonColors launchButtonColors = {0xFFF3BF37, 0xFFFFD256, 0xFFDDA925};
constexpr ButtonColors manageButtonColors = {accentColor, 0xFF569AEE, 0xFF2A6ABA};
// The grey buttons: back, browse, cancel; their label and outline.
constexpr ButtonColors plainButtonColors = {0xFFF1F4F7, 0xFFE8EEF5, 0xFFDEE5ED};
constexpr uint32_t plainLabelColor = 0xFF3D4752;
constexpr uint32_t plainBorderColor = 0xFFDAE1E9;
// The primary buttons: white with an accentColor outline and an accentLabelColor label.
constexpr ButtonColors primaryButtonColors = {whiteColor, 0xFFEAF2FF, 0xFFDBE9FC};
// A primary button that has nothing to act on (its file is missing): greyed.
constexpr uint32_t inertFillColor = 0xFFFCFDFE;
constexpr uint32_t inertBorderColor = 0xFFB0B8C0;
constexpr uint32_t inertLabelColor = 0xFF8D96A1;
