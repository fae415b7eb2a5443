/*
 * Holds the paths of the sound files as shared string constants, under the folders interface,
 * ambiance, music and fx. Since a path is also the lookup id, changing one changes both the file
 * and the id, and code that spells the old path out by hand would no longer match. Being inline,
 * the constants can be included from many sources and stay one object each.
 */
#pragma once
#include <string>

// Every sound of the game by its path, which is also its id in the sound manager.
class SoundList {
public:
    inline static const std::string TAB_01 = "sounds/interface/tab01.mp3";
    inline static const std::string BONUS = "sounds/interface/catchbonus.mp3";
    // The number at the end of the constant and the one in its file name agree for these six.
    inline static const std::string AMBIANCE_A1 = "sounds/ambiance/ambiance_classic_level_1.mp3";
    inline static const std::string AMBIANCE_A2 = "sounds/ambiance/ambiance_classic_level_2.mp3";
    inline static const std::string AMBIANCE_A3 = "sounds/ambiance/ambiance_classic_level_3.mp3";
    inline static const std::string AMBIANCE_A4 = "sounds/ambiance/ambiance_classic_level_4.mp3";
    inline static const std::string AMBIANCE_A5 = "sounds/ambiance/ambiance_classic_level_5.mp3";
    inline static const std::string AMBIANCE_A6 = "sounds/ambiance/ambiance_classic_level_6.mp3";
    inline static const std::string MUSIC_MAIN = "sounds/music/gameMusic.mp3";
    inline static const std::string FX_FLY_01_VIZZ = "sounds/fx/fly01.mp3";
    inline static const std::string FX_FLY_01_ESCAPE = "sounds/fx/fly01_escaping.mp3";
    inline static const std::string FX_FLY_02_FLYING = "sounds/fx/fly02_flying.mp3";
    // The file name shares no word with the constant, so a search for one does not lead to uses of
    // the other.
    inline static const std::string FX_FLY_02_INSECTING = "sounds/fx/dringblood.mp3";
    inline static const std::string FX_BEE_FLYING = "sounds/fx/bee_moving_flying.mp3";
    inline static const std::string FX_BEE_INSECT = "sounds/fx/bee_instecting.mp3";
    inline static const std::string FX_GOLDFLY_FLYNG = "sounds/fx/gold_fly_flying.mp3";
    inline static const std::string FX_GOLDFLY_ESCAPE = "sounds/fx/goldfly_escape.mp3";
    inline static const std::string FX_FROG_GREAK = "sounds/fx/froggreak.mp3";
    // Has no FX_ prefix although the file sits in the fx folder; the path has to repeat the file's
    // own spelling exactly.
    inline static const std::string TANGUE_SMACK = "sounds/fx/mount_smacking_frog_slplash.mp3";
    inline static const std::string FX_FLY_03_FLYING = "sounds/fx/avfly03_flying.mp3";
    inline static const std::string FX_FLY_03_PART_FLYING = "sounds/fx/av03_part_flying.mp3";
    inline static const std::string FX_FLY_03_ESCAPE = "sounds/fx/avfly03_escape.mp3";
    // This fly and 02B have one sound each here, with no escape constant to go with it.
    inline static const std::string FX_FLY_04_PLAYING = "sounds/fx/avfly04_flying.mp3";
    inline static const std::string FX_FLY02B_PLAYING = "sounds/fx/avfly2B_flying.mp3";
    // The flying and escape files of 06 and 05 have an underscore before the digits, unlike those
    // of 03 and 04, so a path cannot be built from the fly's number.
    inline static const std::string FX_FLY06_PLAYING = "sounds/fx/avfly_06_flying.mp3";
    inline static const std::string FX_FLY06_ESCAPE = "sounds/fx/avfly_06_escape.mp3";
    inline static const std::string FX_FLY05_PLAYING = "sounds/fx/avfly_05_flying.mp3";
    inline static const std::string FX_FLY05_ESCAPE = "sounds/fx/avfly_05_escape.mp3";
    inline static const std::string FX_FLY05_SHIT = "sounds/fx/shitsfx.mp3";
    inline static const std::string FX_DRAGONFLY = "sounds/fx/dragonfly_flying.mp3";
    inline static const std::string FX_DRAGONFLY_ATTACK = "sounds/fx/dragonfly_attack.mp3";
    inline static const std::string FX_DRAGONFLY_ESCAPE = "sounds/fx/dragonfly_escape.mp3";
    inline static const std::string POTION_PROTECT = "sounds/interface/potionprotect.mp3";
    inline static const std::string ALERT_COUNTDOWN = "sounds/interface/countdownalert.mp3";
    inline static const std::string LEVEL_COMPLETED = "sounds/interface/levelcomplete.mp3";
    inline static const std::string LEVEL_FAIL = "sounds/interface/levelfail.mp3";
    inline static const std::string LOST_LIFE = "sounds/interface/lostlife.mp3";
    inline static const std::string COMBO = "sounds/interface/combofx.mp3";
    inline static const std::string ARACADE_HIY = "sounds/interface/arcadehit.mp3";
};
