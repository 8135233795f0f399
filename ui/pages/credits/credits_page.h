#pragma once
// The credits page, shown in place of the Settings page: who made the launcher, one card each with a
// picture, a name, a line about the part they played and a button to their website.
#include "draw/draw_state.h"
#include "ui/base/frame_layout.h"

namespace Gdiplus {
class Graphics;
}

struct CreditEntry {
  Picture DrawingState::*picture;
  const wchar_t* name;
  const wchar_t* role;
  const wchar_t* website;
};

extern const CreditEntry creditEntries[2];

struct CreditsLayout {
  Box back;
  Box version;  // the program's version, right-aligned in it
  Box card[2], picture[2], website[2];
};

// The codes hitCredits returns; entry i's website button is CreditsWebsiteButton + i.
enum CreditsButton { CreditsBackButton = 0, CreditsWebsiteButton = 10 };

CreditsLayout creditsLayout(const FrameLayout& frame);
// On the credits page: the back button or a website button, -1 elsewhere.
int hitCredits(int x, int y);

// The focus stops of the page: the back button, then each website button.
void creditsFocusOrder(const FrameLayout& frame, FocusOrder& order);

void paintCreditsPage(Gdiplus::Graphics& graphics, const FrameLayout& frame);

// Opens the website of entry 0 or 1 through the shell's "open" verb.
void openCreditWebsite(int entry);
