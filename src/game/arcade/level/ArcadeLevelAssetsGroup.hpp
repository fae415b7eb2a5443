#pragma once
#include <string>

#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"

// Every picture an arcade game draws; the background is drawn at random from three when
// the group is made, once per opening of the arcade. A "gamescreen" group, dropped by
// type when play is left.
class ArcadeLevelAssetsGroup : public TKAssetsGroup {
public:
    inline static const std::string NAME = "aradelevel";
    inline static const std::string TYPE = "gamescreen";

    ArcadeLevelAssetsGroup();

    const std::string& backgroundName() const { return backgroundName_; }

private:
    std::string backgroundName_;
};
