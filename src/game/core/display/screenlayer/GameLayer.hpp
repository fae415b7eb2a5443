#pragma once
#include <memory>

#include "core/display/FittedArea.hpp"
#include "game/core/data/CGamePartData.hpp"
#include "game/core/display/screenlayer/UpdateList.hpp"
#include "platform/display/Sprite.hpp"

// Base of both play layers (story parts and the arcade): the part record and the
// per-frame list. The state engine pauses and resumes play through it and reads which
// part it is from gameData. Fitted to the screen with Config::setToScreen(*this), it
// keeps what it shows in displayArea and scaleFactor.
class GameLayer : public display::Sprite, public FittedArea {
public:
    std::string_view className() const override { return "GameLayer"; }

    // Removes the touch and per-frame handling and pauses the characters.
    virtual void pause() = 0;
    // Restores them; may be called twice in a row.
    virtual void resume() = 0;

    std::shared_ptr<CGamePartData> gameData;
    // Run as the last step of each pass of the layer's loop.
    UpdateList updates;
};
