#pragma once
#include <memory>

#include "game/arcade/library/ArcadeHunterChar.hpp"

// The arcade's bee. Its sting costs the player a life. It starts its cycle at once: its
// clips go on the animation clock when it is made, and it rests unseen at the layer's
// origin until its first birth after a wait drawn from both ends of its gap.
class ArcadeHunter01 : public ArcadeHunterChar {
public:
    ArcadeHunter01(ArcadeGameScreenGameLayer& game, std::shared_ptr<display::TextureAtlas> flyAtlas,
                   RandomIntGap birthGab);

    std::string_view className() const override { return "ArcadeHunter01"; }

    void sting(const display::Rectangle& area) override;
};
