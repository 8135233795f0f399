/*
 * Lays out, paints and hit-tests the two credit cards, the back button and the version text.
 * Painting, hitCredits and creditsFocusOrder each call creditsLayout anew and keep no boxes, so
 * what is drawn, clicked and focused agrees as long as they work from the same frame. The button
 * codes link them: paintEntry compares them with the hover and press codes in uiState to choose a
 * fill. openCreditWebsite takes an entry's index instead, not its button code.
 */
#include "ui/pages/credits/credits_page.h"

#include <windows.h>
#include <gdiplus.h>

#include "draw/colors.h"
#include "draw/palette.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/text_engine.h"
#include "draw/ui_text.h"
#include "library/library_state.h"
#include "resources/version.h"
#include "ui/base/back_button.h"
#include "ui/pages/credits/open_website.h"

// The only place the two website addresses are written down.
const CreditEntry creditEntries[2] = {
    {&DrawingState::creditPicture0, L"Nolvex", L"资源与提示词制作与管理，启动器的管理方",
     L"https://zanfu-launcher.github.io/"},
    {&DrawingState::creditPicture1, L"奎洛AI", L"所有代码的写作与编译AI", L"https://quillo-ai.github.io/"},
};

namespace {

void paintEntry(Gdiplus::Graphics& graphics, const CreditsLayout& layout, int i) {
  const CreditEntry& entry = creditEntries[i];
  const Box& card = layout.card[i];
  const Box& picture = layout.picture[i];
  const Box& website = layout.website[i];
  fillRoundRect(graphics, card, float(dpiScale(12)), whiteColor);
  strokeRoundRect(graphics, card, float(dpiScale(12)), cardBorderColor, float(dpiScale(1)));
  // Without a portrait a plain rounded well fills the same box, so the text beside it stays where
  // it is.
  if (Gdiplus::Bitmap* portrait = embeddedPicture(entry.picture))
    drawPicture(graphics, portrait, picture);
  else
    fillRoundRect(graphics, picture, float(dpiScale(10)), pictureWellColor);

  float textX = picture.right() + dpiScale(18);
  // The text stops 12 units short of the button, so that it does not run under it. At a scale of 1
  // in a frame 900 wide, the picture ends at 114, the text starts at 132 and the button at 730,
  // which leaves 586.
  float textWidth = website.x - textX - dpiScale(12);
  drawText(graphics, uiText(entry.name), drawState.fontCreditName,
           Box(textX, card.y + dpiScale(18), textWidth, float(dpiScale(26))), textColor, leftLine);
  drawText(graphics, uiText(entry.role), drawState.fontSmall,
           Box(textX, card.y + dpiScale(50), textWidth, float(dpiScale(34))), 0xFF78828E,
           DT_LEFT | DT_TOP | DT_WORDBREAK);

  uint32_t theme = libraryState.themeColor;
  ButtonColors colors = {theme, mixWithWhite(theme, 0.10f), mixWithWhite(theme, 0.18f)};
  // The code carries the entry's index: entry 1's button is 10 + 1 = 11, so hovering one button
  // leaves the other at rest.
  uint32_t fill = byState(colors, uiState.hoverCredits == CreditsWebsiteButton + i,
                          uiState.pressCredits == CreditsWebsiteButton + i);
  fillRoundRect(graphics, website, float(dpiScale(8)), fill);
  // The label's colour is chosen for the unmixed theme colour, so it stays the same while hover
  // and press change the fill beneath it.
  drawText(graphics, uiText(L"官方网站"), drawState.fontButton, website, labelColorOn(theme), centredLine);
}

}  // namespace

CreditsLayout creditsLayout(const FrameLayout& frame) {
  CreditsLayout credits;
  int margin = dpiScale(32);
  credits.back = pixelBox(margin, frame.contentTop + dpiScale(14), dpiScale(40), dpiScale(40));
  // The box spans the right half of the frame less the margin, so right-aligned text ends level
  // with the cards: at a width of 900 and a scale of 1 it runs from 450 to 868, where the cards
  // end too.
  credits.version = pixelBox(frame.width / 2, credits.back.y, frame.width / 2 - margin, credits.back.h);
  for (int i = 0; i < 2; ++i) {
    // A card's height and the gap make up the step: at a scale of 1 the cards start 76 and 200
    // below contentTop.
    int top = frame.contentTop + dpiScale(76) + i * (dpiScale(104) + dpiScale(20));
    int cardWidth = frame.width - 2 * margin;
    credits.card[i] = pixelBox(margin, top, cardWidth, dpiScale(104));
    credits.picture[i] = pixelBox(margin + dpiScale(18), top + dpiScale(20), dpiScale(64), dpiScale(64));
    // The button starts 44 above the card's bottom and is 34 high, which leaves 10 beneath it; its
    // right edge lies 18 inside the card's.
    credits.website[i] = pixelBox(cardWidth + margin - dpiScale(120) - dpiScale(18), top + dpiScale(104) - dpiScale(44),
                                  dpiScale(120), dpiScale(34));
  }
  return credits;
}

int hitCredits(int x, int y) {
  // The layout can be worked out whatever page shows, so without this test the page's buttons
  // would take hits while they are not on screen.
  if (uiState.page != Settings || !uiState.creditsOpen) return -1;
  CreditsLayout credits = creditsLayout(currentFrame());
  if (credits.back.contains(float(x), float(y))) return CreditsBackButton;
  for (int i = 0; i < 2; ++i)
    if (credits.website[i].contains(float(x), float(y))) return CreditsWebsiteButton + i;
  return -1;
}

void paintCreditsPage(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  CreditsLayout layout = creditsLayout(frame);
  const Box& back = layout.back;
  paintBackButton(graphics, back, uiState.hoverCredits == CreditsBackButton, uiState.pressCredits == CreditsBackButton);
  drawText(graphics, uiText(L"制作名单"), drawState.fontHeading,
           Box(back.right() + dpiScale(16), back.y, float(dpiScale(300)), back.h), textColor, leftLine);
  // The program's version, at the heading's right, level with it.
  std::wstring version = std::wstring(uiText(L"版本")) + L" " + ZGL_VERSION_WIDE;
  drawText(graphics, version.c_str(), drawState.fontLabel, layout.version, quietTextColor,
           DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  for (int i = 0; i < 2; ++i) paintEntry(graphics, layout, i);
}

void openCreditWebsite(int entry) {
  // Another index is ignored, which keeps the read inside the two entries.
  if (entry == 0 || entry == 1) openAddress(L"open", creditEntries[entry].website);
}

void creditsFocusOrder(const FrameLayout& frame, FocusOrder& order) {
  CreditsLayout layout = creditsLayout(frame);
  addFocusStop(order, FocusCredits, CreditsBackButton, layout.back, float(dpiScale(10)));
  // The radius of 8 is the one paintEntry fills these buttons with, so the two must change
  // together.
  for (int i = 0; i < 2; ++i)
    addFocusStop(order, FocusCredits, CreditsWebsiteButton + i, layout.website[i], float(dpiScale(8)));
}
