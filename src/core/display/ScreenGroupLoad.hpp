#pragma once
#include <functional>
#include <memory>

#include "tarnkit/man/assetsmanager/assetsman/TKAssetsGroup.hpp"

namespace display {
class DisplayObject;
}

// How a menu screen gets its own asset group: behind the loading panel, building the screen
// when the group has arrived, with the panel taken down first. A screen disposed (or gone)
// before that builds nothing, and the group that arrives for it is dropped again, so that
// the next screen of its kind loads the group afresh instead of finding it loaded.
class ScreenGroupLoad {
public:
    // Sends "shldr" and starts loading; once the group is in, on a later frame, sends
    // "hdldrd" and runs `build`.
    void start(const display::DisplayObject& screen, std::shared_ptr<TKAssetsGroup> group, std::function<void()> build);

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
