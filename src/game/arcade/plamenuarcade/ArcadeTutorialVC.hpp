#pragma once
#include "game/playmenu/ClassicTutorialVC.hpp"

// The first arcade game's tutorial: the story's overlay (the screen darkened, the picture
// fitted inside it, gone on the first touch that ends on it) with the arcade's picture,
// which the arcade's load brings only while the tutorial is still to be shown.
class ArcadeTutorialVC : public ClassicTutorialVC {
public:
    ArcadeTutorialVC();

    std::string_view className() const override { return "ArcadeTutorialVC"; }
};
