/*
 * Paints the whole client area of the main window with GDI+ from uiState, libraryState and
 * drawState. paintFrame works from back to front: background, page, title bar, bottom strip, focus
 * ring, and then either the running animation or the toast and the dimming under a popup.
 * renderOffscreen sends the same painting into a bitmap, and startPendingTransition turns a
 * requested page change into a running animation. Painting is not free of side effects: the bottom
 * strip writes the boxes of its tabs or buttons into uiState.tabRects.
 */
#include "ui/shell/frame_painter.h"

#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/colors.h"
#include "draw/palette.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/surface.h"
#include "draw/text_engine.h"
#include "draw/ui_text.h"
#include "library/library_state.h"
#include "ui/base/animation.h"
#include "ui/base/frame_layout.h"
#include "ui/base/reduced_motion.h"
#include "ui/base/selection.h"
#include "ui/base/toast.h"
#include "ui/pages/credits/credits_page.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/editor/detail_editor_painter.h"
#include "ui/pages/launch/launch_column.h"
#include "ui/pages/launch/process_panel.h"
#include "ui/pages/manage/manage_page.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/shell/keyboard_input.h"

namespace {

constexpr ButtonColors toolbarButtonColors = {whiteColor, 0xFFFAFCFE, 0xFFF0F3F6};

uint32_t theme() {
  return libraryState.themeColor;
}

// One page is painted per frame. On the Manage page the open editor takes the place of the list
// and is not laid over it, so the two Manage conditions must stay opposites.
void paintPageContent(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  if (uiState.page == Launch) {
    paintLaunchColumn(graphics, frame);
    paintProcessPanel(graphics, frame);
  } else if (uiState.page == Manage && !uiState.detailOpen) {
    paintManagePage(graphics, frame);
  } else if (uiState.page == Settings) {
    if (uiState.creditsOpen) paintCreditsPage(graphics, frame);
    else paintSettingsPage(graphics, frame);
  }
  if (uiState.page == Manage && uiState.detailOpen) paintDetailEditor(graphics, frame);
}

// A "?" in a ring, both scaled with the density: the mark is a letter of the interface font, which is.
void paintHelpGlyph(Gdiplus::Graphics& graphics, const Box& button, uint32_t color) {
  float side = float(dpiScale(18));
  // The ring is centred in the button and its radius is half its side, which makes it a circle.
  // The stroke is scaled as 3 and then halved, so that it can be 1.5 pixels at 96 dpi, which a
  // scaled whole number could not give.
  Box ring{button.x + (button.w - side) / 2, button.y + (button.h - side) / 2, side, side};
  strokeRoundRect(graphics, ring, side / 2, color, float(dpiScale(3)) / 2);
  drawText(graphics, L"?", drawState.fontTab, ring, color, centredLine);
}

void paintTitleBar(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  fillRoundRect(graphics, Box(0, 0, float(frame.width), float(frame.titleHeight)), 0, theme());
  // The bottom edge is one device pixel on the bar's last row at every density.
  fillRoundRect(graphics, Box(0, float(frame.titleHeight - 1), float(frame.width), 1), 0, shadeColor(theme(), -0.22f));
  // The hover fills come after the bar and before the glyphs; in another order they would be
  // hidden by the bar or would cover the glyphs.
  if (uiState.hoverTitle == HelpButton) fillRoundRect(graphics, frame.helpButton, 0, minimizeHoverColor);
  if (uiState.hoverTitle == MinimizeButton) fillRoundRect(graphics, frame.minimizeButton, 0, minimizeHoverColor);
  if (uiState.hoverTitle == CloseButton) fillRoundRect(graphics, frame.closeButton, 0, closeHoverColor);
  const Box& title = frame.titleText;
  uint32_t label = labelColorOn(theme());
  drawText(graphics, L"Zanfu Game Launcher", drawState.fontTitle, title, label, leftLine | DT_END_ELLIPSIS);

  // The glyphs keep their pixel sizes at every density; the close glyph is white on its red hover.
  const Box& minimize = frame.minimizeButton;
  float cx = minimize.x + minimize.w / 2, cy = minimize.y + minimize.h / 2;
  // Whole coordinates are pixel edges under the offset mode set in paintFrame, so the half pixel
  // puts the line in the middle of a row: a centre at 20 draws it around 20.5.
  drawLine(graphics, cx - 6, cy + 0.5f, cx + 6, cy + 0.5f, label, 1.5f);
  const Box& close = frame.closeButton;
  cx = close.x + close.w / 2;
  cy = close.y + close.h / 2;
  uint32_t cross = uiState.hoverTitle == CloseButton ? whiteColor : label;
  drawLine(graphics, cx - 5.5f, cy - 5.5f, cx + 5.5f, cy + 5.5f, cross, 1.6f);
  drawLine(graphics, cx - 5.5f, cy + 5.5f, cx + 5.5f, cy - 5.5f, cross, 1.6f);
  paintHelpGlyph(graphics, frame.helpButton, label);
}

void paintTabs(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  // Must run before the loop, which reads the boxes it fills in. paintToolbar uses the same array
  // for its buttons, so the array describes whichever of the two was painted last.
  tabItems(frame, uiState.tabRects);
  for (int i = 0; i < 3; ++i) {
    const Box& item = uiState.tabRects[i];
    bool selected = i == uiState.page;
    if (i == uiState.hoverTab && !selected)
      fillRoundRect(graphics,
                    Box(item.x + dpiScale(2), item.y + dpiScale(7), item.w - dpiScale(4),
                        float(frame.tabStripHeight - dpiScale(14))),
                    float(dpiScale(6)), tabHoverColor);
    drawText(graphics, uiText(tabLabels[i]), drawState.fontTab, item,
             selected ? labelColorOn(theme()) : quietLabelColorOn(theme()), centredLine);
    if (selected) {
      // The bar is the tab's width less 24 on either side, but at least 18. At 96 dpi a tab 100
      // wide gets a bar of 52, and one 50 wide gets 18 instead of 2.
      float barWidth = float(std::max(int(item.w) - 2 * dpiScale(24), dpiScale(18)));
      fillRoundRect(graphics,
                    Box(item.x + (item.w - barWidth) / 2, item.bottom() - dpiScale(8), barWidth, float(dpiScale(3))),
                    float(dpiScale(1)), labelColorOn(theme()));
    }
  }
}

void paintToolbar(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  toolbarLayout(frame, uiState.tabRects);
  int selected = selCount();
  bool hasGames = !libraryState.games.empty();
  // Only the first button has two labels; it switches to the second as soon as one game is ticked,
  // the same choice describeStop makes for the reader.
  const wchar_t* labels[3] = {toolbarLabels[0][selected < 1 ? 0 : 1], toolbarLabels[1][0], toolbarLabels[2][0]};
  bool enabled[3] = {hasGames, selected == 1, selected > 0};
  for (int i = 0; i < 3; ++i) {
    // A disabled button ignores hover and press and is filled with white at alpha 0x6E, about 43
    // percent, so the theme colour of the strip shows through it.
    uint32_t fill =
        enabled[i] ? byState(toolbarButtonColors, i == uiState.hoverToolbar, i == uiState.pressToolbar) : 0x6EFFFFFF;
    const Box& button = uiState.tabRects[i];
    fillRoundRect(graphics, button, float(dpiScale(8)), fill);
    uint32_t label = !enabled[i] ? whiteColor : i == DeleteSelectedButton ? dangerColor : theme();
    drawText(graphics, uiText(labels[i]), drawState.fontTab, button, label, centredLine);
  }
}

void paintBottomStrip(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  ++uiState.tabDraws;
  float top = float(frame.tabStripTop());
  fillRoundRect(graphics, Box(0, top, float(frame.width), float(frame.tabStripHeight)), 0, theme());
  fillRoundRect(graphics, Box(0, top, float(frame.width), float(dpiScale(1))), 0, shadeColor(theme(), -0.22f));
  // Without the tab font the strip stays bare, and uiState.tabRects keeps the boxes of an earlier
  // paint.
  if (!drawState.fontTab) return;
  if (uiState.selMode) paintToolbar(graphics, frame);
  else paintTabs(graphics, frame);
}

void paintToast(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  const Toast& toast = uiState.toast;
  if (!toast.visible || toast.text.empty()) return;
  // Both ticks are unsigned, so the difference stays right when GetTickCount wraps round to zero.
  DWORD age = GetTickCount() - toast.startTick;
  double slide = motionReduced() ? 0 : dpiScale(28), shift = 0;
  if (age < toastSlideInMs) {
    // The pill starts a full slide left of its place and slows down as it arrives: at 96 dpi it is
    // 28 pixels away at first and 3.5 at half time. With reduced motion the slide is 0 and the
    // pill stands still throughout.
    shift = slide * std::pow(1.0 - double(age) / toastSlideInMs, 3);
  } else if (age > toastSlideOutStartMs) {
    double outward = toastLifetimeMs - toastSlideOutStartMs;
    // The shift turns negative, so the pill leaves to the right at an even pace, 14 pixels along
    // at half time at 96 dpi. The min holds it at the full slide if it is still painted after its
    // lifetime.
    shift = -slide * std::min(1.0, (age - toastSlideOutStartMs) / outward);
  }

  // The pill fits between the margins of the content area: a name too long for it is cut, never the message.
  int padding = dpiScale(20), margin = dpiScale(20);
  // Both margins and both paddings come off the width: at 96 dpi a window 400 wide leaves 320 for
  // the text.
  int room = frame.width - 2 * margin - 2 * padding;
  std::wstring text = toast.text;
  int textWidth = 0;
  // GDI+ does not let the Graphics be used between GetHDC and ReleaseHDC, so all measuring is done
  // in this block and all drawing after it. If no context is given, the text stays uncut and the
  // pill takes its minimum width.
  if (HDC dc = graphics.GetHDC()) {
    textWidth = measureText(dc, drawState.fontButton, text.c_str());
    if (textWidth > room && room > 0) {
      HFONT font = drawState.fontButton;
      // The start and end of the name are held within the text, since substr throws when it starts
      // past the end.
      size_t nameStart = std::min(toast.nameStart, text.size());
      size_t nameEnd = std::min(nameStart + toast.nameLength, text.size());
      std::wstring prefix = text.substr(0, nameStart), suffix = text.substr(nameEnd);
      // The name gets what the rest of the message leaves: with room for 320 and 100 taken by the
      // words around it, it is cut to 220. If there is no name, or the words alone fill the room,
      // the whole text is cut at its end instead.
      int nameRoom = room - measureText(dc, font, (prefix + suffix).c_str());
      text = toast.nameLength > 0 && nameRoom > 0
                 ? prefix + headWithEllipsis(dc, font, text.substr(nameStart, nameEnd - nameStart), nameRoom) + suffix
                 : headWithEllipsis(dc, font, text, room);
      textWidth = measureText(dc, font, text.c_str());
    }
    graphics.ReleaseHDC(dc);
  }
  float width = float(std::max(textWidth + 2 * padding, dpiScale(120)));
  float height = float(dpiScale(38));
  float x = float(margin - shift);
  float y = float(frame.contentTop + frame.contentHeight - dpiScale(16) - dpiScale(38));
  fillRoundRect(graphics, Box(x, y, width, height), float(dpiScale(19)),
                toast.isError ? 0xD4E0453C : withAlpha(theme(), 0xD4));
  drawText(graphics, text.c_str(), drawState.fontButton, Box(x, y, width, height),
           toast.isError ? whiteColor : labelColorOn(theme()), centredLine);
}

// Only once a key has been used: pointer users see no focus, as in Windows.
void paintKeyboardFocus(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  if (!uiState.focusShown) return;
  FocusOrder order = windowFocusOrder(frame);
  const FocusStop* stop = focusedStop(order);
  // There may be no stop to ring when the focused element is not in the present order, and a stop
  // whose box has no width is not drawn either.
  if (stop && stop->box.w > 0) paintFocusRing(graphics, *stop);
}

// The animation is made from the frame at rest, in place in the back buffer: the window needs no second picture
// of itself. The opening rises and fades in over the bare theme-coloured bars; a page transition's content area
// rises over itself.
void riseAnimatedPart(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  const Transition& anim = uiState.anim;
  // Progress is eased so that the movement is fast at first and slow at the end: half way through,
  // eased is 0.875, and a slide of 16 pixels has 2 left. The same value goes to riseIntoPlace
  // beside the offset, so position and fade keep step.
  double eased = 1.0 - std::pow(1.0 - animationProgress(), 3);
  int offset = int(std::floor((1.0 - eased) * anim.slidePx + 0.5));
  Box part(float(anim.x), float(anim.y), float(anim.w), float(anim.h));
  if (anim.pageMode) {
    riseIntoPlace(graphics, part, offset, float(eased));
    return;
  }
  // One colour for each row of the moving part, counted from its own top, while the bars are
  // tested in window coordinates; hence anim.y is added below. The max keeps a negative height
  // from becoming a huge unsigned size.
  std::vector<uint32_t> bareRows(std::max(anim.h, 0));
  for (int row = 0; row < int(bareRows.size()); ++row) {
    int y = anim.y + row;
    bareRows[row] = y < frame.titleHeight || y >= frame.tabStripTop() ? theme() : backgroundColor;
  }
  riseIntoPlace(graphics, part, offset, float(eased), &bareRows);
}

}  // namespace

void paintFrame(Gdiplus::Graphics& graphics, int width, int height) {
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  // Pixel centres at half coordinates: a box on whole pixels covers exactly its pixels.
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
  graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  FrameLayout frame = frameLayout(width, height);
  fillRoundRect(graphics, Box(0, 0, float(width), float(height)), 0, backgroundColor);
  // The page comes before the bars, so anything it paints beyond the content area, such as a card
  // scrolled half out, is covered by them.
  paintPageContent(graphics, frame);
  paintTitleBar(graphics, frame);
  paintBottomStrip(graphics, frame);
  paintKeyboardFocus(graphics, frame);
  // The toast and the dimming are not part of what rises: they show once the animation is over.
  if (uiState.anim.active && animationProgress() < 1.0) {
    // Has to follow all the painting above, because it moves pixels that are already in the
    // buffer.
    riseAnimatedPart(graphics, frame);
    return;
  }
  paintToast(graphics, frame);
  // Black at alpha 0x80, about half, darkens everything painted so far, the toast included.
  if (uiState.modal) fillRoundRect(graphics, Box(0, 0, float(width), float(height)), 0, 0x80000000);
}

Picture renderOffscreen(int width, int height) {
  // The result is null for an empty size or when the bitmap cannot be made, so callers must test
  // it.
  if (width <= 0 || height <= 0) return nullptr;
  Picture snapshot(new Gdiplus::Bitmap(width, height, PixelFormat32bppRGB));
  if (snapshot->GetLastStatus() != Gdiplus::Ok) return nullptr;
  Gdiplus::Graphics graphics(snapshot.get());
  // Declared after the Graphics and therefore ended before it; the Graphics in turn is still alive
  // whenever the scope uses it.
  SurfaceScope surface(graphics, *snapshot);
  paintFrame(graphics, width, height);
  return snapshot;
}

void startPendingTransition(int width, int height) {
  Transition& anim = uiState.anim;
  if (!anim.pending) return;
  // Cleared before the start, so one request starts one animation however often this is called.
  anim.pending = false;
  FrameLayout frame = frameLayout(width, height);
  // Only the content area between the bars is handed over, measured at the window's present size,
  // so the title bar and the bottom strip stand still while the page rises.
  startAnimation(0, frame.contentTop, width, frame.contentHeight, pageTransitionMs, pageTransitionRise, true);
}
