#pragma once
#include <string>

// The game's shared asset paths. A texture is looked up by its path; an atlas by its
// picture's path (its `_XML` companion is the descriptor it is loaded with). The menu
// screens' own pictures stay with their screen's group.
struct AssetsENUM {
    // Backgrounds, one per chapter (the first three also serve the arcade).
    inline static const std::string L1BG = "gmbgf10/backs/level1bg.jpg";
    inline static const std::string L2BG = "gmbgf10/backs/level2bg.jpg";
    inline static const std::string L3BG = "gmbgf10/backs/level3bg.jpg";
    inline static const std::string L4BG = "gmbgf10/backs/level4bg.jpg";
    inline static const std::string L5BG = "gmbgf10/backs/level5bg.jpg";
    inline static const std::string L6BG = "gmbgf10/backs/level6bg.jpg";

    // The green frog; the dark frog's picture is cut by the green frog's descriptor.
    inline static const std::string FROG = "gmbgf10/chars/frogmp.atfsoli";
    inline static const std::string FROG_XML = "gmbgf10/chars/frogmp.xml";
    inline static const std::string FROGDARK = "gmbgf10/chars/frogdark.atfsoli";
    inline static const std::string FROGDARK_XML = FROG_XML;

    // The flies and bees.
    inline static const std::string BUGSP1 = "gmbgf10/chars/bugsp1.atfsoli";
    inline static const std::string BUGSP1_XML = "gmbgf10/chars/bugsp1.xml";
    // The two blood-sucking flies.
    inline static const std::string AV02 = "gmbgf10/chars/av02.atfsoli";
    inline static const std::string AV02_XML = "gmbgf10/chars/av02.xml";
    inline static const std::string AV02B = "gmbgf10/chars/av02b.atfsoli";
    inline static const std::string AV02B_XML = "gmbgf10/chars/av02b.xml";

    // The tongue, its tip, the pull line and the aiming preview.
    inline static const std::string PLAYCORE = "gmbgf10/playcore.atfsoli";
    inline static const std::string PLAYCORE_XML = "gmbgf10/playcore.xml";
    // The effects layer's pictures.
    inline static const std::string FXATLAS = "fxfbc102/fxpack.atfsoli";
    inline static const std::string FXATLAS_XML = "fxfbc102/fxpack.xml";
    // The bonus spiders.
    inline static const std::string BONUS_SPIDER = "gmbgf10/chars/bspider.atfsoli";
    inline static const std::string BONUS_SPIDER_XML = "gmbgf10/chars/bspider.xml";
    // Chapter A's turtle.
    inline static const std::string TURTLE_CHAR = "gmbgf10/chars/turtleloop.atfsoli";
    inline static const std::string TURTLE_CHAR_XML = "gmbgf10/chars/turtleloop.xml";

    // First-play tutorial pictures: the story's and the arcade's.
    inline static const std::string TUTORIAL_FIRST = "ttfxbs1/shottuto.atfsoli";
    inline static const std::string TUTORIAL_ARCADE = "ttfxbs1/tabtuto.atfsoli";

    // The main menu's dragonfly.
    inline static const std::string MAINMENU_ANIMATED_DRAGON = "mnb301cf/dragonanimapack.atfsoli";
    inline static const std::string MAINMENU_ANIMATED_DRAGON_XML = "mnb301cf/dragonanimapack.xml";

    // The interface atlas, loaded at start-up for the whole run: buttons, panels, the HUD.
    inline static const std::string UITOOLS = "uinxf1010b/uitools.atfsoli";
    inline static const std::string UITOOLS_XML = "uinxf1010b/uitools.xml";
};
