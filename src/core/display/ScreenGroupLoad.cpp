/*
 * Loads a screen's asset group behind the loader and runs the screen's build step once the group
 * is in, unless the screen has gone meanwhile.
 */
#include "core/display/ScreenGroupLoad.hpp"

#include <any>
#include <string>
#include <vector>

#include "KLG.hpp"
#include "platform/display/DisplayObject.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "sendState.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"

void ScreenGroupLoad::start(const display::DisplayObject& screen, std::shared_ptr<TKAssetsGroup> group,
                            std::function<void()> build) {
    sendState(ApplicationStates::SHOW_LOADER);
    // Copied now because group is moved away below.
    const std::string name = group->name;
    KLG::assetMan()->loadGroup(std::move(group), [alive = std::weak_ptr<bool>(alive_), screen = &screen, name,
                                                  build = std::move(build)](const std::vector<std::any>&) {
        // The weak pointer is tested first: screen is a raw pointer and is read only while alive_
        // still exists. A screen gone by then has its group removed and build is not run.
        if (alive.expired() || screen->isDisposed()) {
            KLG::assetMan()->removeAssetGroup(name);
            return;
        }
        sendState(ApplicationStates::HIDE_LOADER);
        build();
    });
}
