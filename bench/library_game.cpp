// The executable of every game in the benchmark library: a real Windows program that carries an icon, as games
// do, so that the launcher finds its file and reads its icon the way it does for a user's games. Nothing runs it.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return 0; }
