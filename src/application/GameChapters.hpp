#pragma once

// The story chapters the game is built with. Each has one line here that fills its row
// of the chapter tables from the chapter's part list (game/levels/levelX/LevelXChapter.hpp);
// a chapter without its line is not in the game (its parts stay locked behind "no part
// class" on the map).
class GameChapters {
public:
    // Fills in every built chapter whose row is still empty.
    static void registerAll();
};
