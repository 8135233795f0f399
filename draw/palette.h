#pragma once
// Colours are 0xAARRGGBB. The fixed palette does not follow the theme; the theme presets are the eight swatches
// of the Settings page, in swatch order.
#include <cstdint>

constexpr uint32_t themePresets[8] = {0xFF298C4A, 0xFF2D6EC8, 0xFF7850BE, 0xFFC83C3C,
                                      0xFFE68C28, 0xFF1E96A0, 0xFFD25A8C, 0xFF464E58};

constexpr uint32_t backgroundColor = 0xFFFFFFFF;
constexpr uint32_t textColor = 0xFF30363C;
constexpr uint32_t hintTextColor = 0xFFBEC5CD;
constexpr uint32_t launchPanelColor = 0xFFD9D9D9;
constexpr uint32_t launchDividerColor = 0xFFC7C7C7;
constexpr uint32_t closeHoverColor = 0xFFC92C32;
constexpr uint32_t minimizeHoverColor = 0x30FFFFFF;
constexpr uint32_t tabHoverColor = 0x2AFFFFFF;

// A button's fill in its three states.
struct ButtonColors {
  uint32_t normal, hover, pressed;
};
constexpr ButtonColors launchButtonColors = {0xFFF3BF37, 0xFFFFD256, 0xFFDDA925};
constexpr ButtonColors manageButtonColors = {0xFF3A80D6, 0xFF569AEE, 0xFF2A6ABA};
