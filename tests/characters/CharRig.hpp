#pragma once
// A minimal story part for the characters: the chapter A record (spawn boxes, landing
// places, head), a prey holder, the layer on a stage with its animation clock, a test
// atlas with the fly and frog pictures, and the debug lines of the run.
#include <memory>
#include <string>
#include <vector>

#include "game/core/display/screenlayer/CGameScreenLevelLayer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "tests/managers/LogCapture.hpp"

namespace chartest {

class RigLayer : public CGameScreenLevelLayer {
public:
    RigLayer();
    void started() override { ++startedCalls; }
    void makeFrogStupor(int duration) override { stupors.push_back(duration); }

    int startedCalls = 0;
    std::vector<int> stupors;
};

class CharRig {
public:
    CharRig();
    ~CharRig();

    // One pass: the per-frame list, then a 60th of a second of the animation clock.
    void pass();
    void passes(int n) {
        for (int i = 0; i < n; ++i) pass();
    }
    // Adds a member to the prey holder and its step to the per-frame list, as the part does.
    template <class T>
    std::shared_ptr<T> join(std::shared_ptr<T> member) {
        layer->flysHolder->addChild(member);
        member->joinUpdates();
        return member;
    }
    // Debug lines that contain `text`.
    int logged(const std::string& text) const;

    managertest::LogCapture log;
    std::shared_ptr<display::Stage> stage;
    std::shared_ptr<RigLayer> layer;
    std::shared_ptr<display::TextureAtlas> flyAtlas;
    std::shared_ptr<display::TextureAtlas> frogAtlas;

private:
    bool ownsSoundManager_ = false;
};

// The fly atlas: flight and landed clips of 72 x 60 frames, the captured picture.
std::shared_ptr<display::TextureAtlas> flyAtlas();
// The frog atlas: 31 turn frames, 10 eating frames, the body.
std::shared_ptr<display::TextureAtlas> frogAtlas(int turnFrames = 31);

}  // namespace chartest
