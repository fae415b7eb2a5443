/*
 * Hands the arcade's tutorial texture to the story's overlay, which does the rest.
 */
#include "game/arcade/plamenuarcade/ArcadeTutorialVC.hpp"

#include "KLG.hpp"
#include "assets/AssetsENUM.hpp"
#include "tarnkit/man/assetsmanager/assetsman/TKAssetsManager.hpp"

ArcadeTutorialVC::ArcadeTutorialVC() : ClassicTutorialVC(KLG::assetMan()->getTexture(AssetsENUM::TUTORIAL_ARCADE)) {}
