#include <gtest/gtest.h>

#include <memory>

#include "KLG.hpp"
#include "assets/AssetProxy.hpp"
#include "tarnkit/man/soundmanager/TKSoundManager.hpp"
#include "tests/audio/AudioRig.hpp"
#include "tests/managers/LogCapture.hpp"

namespace {

// The start-up's part: the sound manager made on the platform's audio output and installed
// in the facade, the assets proxy registered under its name (the asset manager's own
// installation is with its tests).
TEST(ManagersStartUp, InstallInTheFacade) {
    managertest::LogCapture log;
    audiotest::AudioRig rig;
    auto sounds = std::make_shared<TKSoundManager>(rig.engine);
    KLG::initSoundManager(sounds);
    KLG::registerProxy(AssetProxy::NAME, std::make_shared<AssetProxy>());

    EXPECT_EQ(KLG::soundMan(), sounds);
    auto proxy = KLG::getProxy<AssetProxy>("assetsentity");
    ASSERT_NE(proxy, nullptr);
    EXPECT_TRUE(proxy->data().textureCache.empty());
    EXPECT_TRUE(proxy->data().atlasCache.empty());
    EXPECT_TRUE(log.has("::[AssetProxy]- assests proxy oluştu"));

    KLG::soundMan()->addFxSound("sounds/fx/tone1s.mp3");
    rig.frame();
    KLG::soundMan()->playFx("sounds/fx/tone1s.mp3");
    EXPECT_EQ(rig.engine->playingChannels(), 1u);

    GSegment::proxsies.clear();
    GSegment::soundManager.reset();
}

}  // namespace
