#pragma once
// The ten invented games that "--demo" puts in the library for captures.

struct DemoGame {
  const wchar_t* name;
  const wchar_t* path;
  const wchar_t* iconSource;  // executable whose icon the game shows
};

extern const DemoGame demoGames[10];

// Adds the demo games in order, each with its icon source's icon; the third one gets the arguments "/c exit".
void addDemoGames();
