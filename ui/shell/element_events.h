#pragma once
// What a screen reader hears without asking: the focus moving, a check box or a selection changing, a label
// changing (Running, a play time), the list of a page changing (a page switch, a search, the order, games added),
// a toast, a popup opening and closing, and a crash. The window and the popup are compared with what they showed
// after the last batch of messages; nothing is compared until a reader has asked for a tree.
void announceElementChanges();
