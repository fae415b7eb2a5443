// The arcade played through the built game: ARCADE on the main menu brings the full-screen
// advert stand-in and then the arcade under its first game's tutorial; the test player
// leads its taps at the flies, catches them and scores, then taps past them on purpose
// (a scared fly costs a life) until the lives are gone. The game-over panel shows the score
// and the best, which the save keeps for the next start; repeat starts a new game at 0
// with nine lives.
#include <cstdlib>

#include "tests/e2e/ArcadePlayer.hpp"
#include "tests/e2e/ErrorLines.hpp"
#include "tests/e2e/Game.hpp"

namespace {

using e2e::ArcadePlayer;
using e2e::Dump;
using e2e::Game;
using e2e::RunnerSession;
using e2e::Shown;

std::string panelValue(const Dump& dump, const std::string& name) {
    const Dump panel = dump.inside(dump.find("ArcadePausePanelVC"));
    const Shown* value = panel.find("TextField", name);
    return value ? value->text : "";
}

std::string hudText(const Dump& dump, const std::string& name) {
    const Dump hud = dump.inside(dump.find("ArcadeInGameControlVC"));
    const Shown* label = hud.find("TextField", name);
    return label ? label->text : "";
}

int hudScore(const Dump& dump) { return std::atoi(hudText(dump, "score").c_str()); }

bool panelShown(const Dump& dump) {
    const Shown* panel = dump.find("ArcadePausePanelVC");
    return panel && panel->visible;
}

TEST_F(Game, TheArcadeOpensFromTheMenuAndPlaysToGameOverKeepingTheBest) {
    std::string best;
    {
        RunnerSession run(dir, {"--storage", storage.string(), "--log", "log.txt"});
        bool sawAdvert = false, sawTutorial = false, sawLoader = false;
        Dump game = e2e::openArcade(run, sawAdvert, sawTutorial, sawLoader);
        ASSERT_TRUE(game.has("ArcadeGameScreen")) << run.error() << run.lastDump();
        EXPECT_TRUE(sawAdvert) << "ARCADE shows the full-screen advert stand-in";
        EXPECT_TRUE(sawLoader) << "the arcade loads behind the loading panel";
        EXPECT_TRUE(sawTutorial) << "a new save shows the tutorial in its first arcade game";
        EXPECT_EQ(hudText(game, "lives"), "9x");
        EXPECT_EQ(hudText(game, "score"), "0");
        EXPECT_EQ(hudText(game, "highscore"), "0");
        run.send(std::to_string(run.frame()) + " screenshot arcade-play.png");

        // Led taps catch: most shots score.
        ArcadePlayer player(run);
        int catches = 0;
        while (hudScore(player.last) < 300 && player.shots < 40) {
            const int before = hudScore(player.last), shotsBefore = player.shots;
            ASSERT_TRUE(player.turn(ArcadePlayer::Shot::Catch))
                << "the game ended while catching, lives " << hudText(player.last, "lives") << run.error()
                << run.lastDump();
            if (player.shots > shotsBefore && hudScore(run.look(run.frame())) > before) ++catches;
        }
        EXPECT_GE(hudScore(player.last), 300) << catches << " catches in " << player.shots << " shots";
        EXPECT_GE(catches * 3, player.shots * 2) << catches << " catches in " << player.shots << " shots";
        run.send(std::to_string(run.frame()) + " screenshot arcade-caught.png");

        // Taps past the flies scare them, a life each, until the game is over.
        const int scareFrom = player.shots;
        while (player.turn(ArcadePlayer::Shot::Scare) && player.shots < scareFrom + 60) {
        }
        game = player.last;
        ASSERT_TRUE(panelShown(game)) << "no game over after " << player.shots - scareFrom << " scares; lives "
                                      << hudText(game, "lives") << run.error() << run.lastDump();
        run.send(std::to_string(run.frame()) + " screenshot arcade-gameover.png");
        const std::string score = panelValue(game, "score");
        best = panelValue(game, "highscore");
        EXPECT_EQ(score, hudText(game, "score")) << "the panel shows the game's score";
        EXPECT_GE(std::atoi(score.c_str()), 300);
        EXPECT_EQ(best, score) << "the first game's score is the best";
        const Dump panel = game.inside(game.find("ArcadePausePanelVC"));
        ASSERT_TRUE(panel.find("Button", "repeat") && panel.find("Button", "resume"));
        EXPECT_FALSE(panel.find("Button", "resume")->visible) << "game over offers no resume";

        // Repeat, tapped alone in its frame: a new game at 0 with nine lives, the best on show.
        ASSERT_TRUE(run.tap(run.frame(), panel.find("Button", "repeat")));
        const Dump again = run.look(run.frame() + 30);
        EXPECT_FALSE(panelShown(again)) << run.lastDump();
        EXPECT_EQ(hudText(again, "score"), "0");
        EXPECT_EQ(hudText(again, "lives"), "9x");
        EXPECT_EQ(hudText(again, "highscore"), best);
        EXPECT_FALSE(again.has("ArcadeTutorialVC"));
        EXPECT_EQ(run.finish(run.frame() + 5), 0) << run.error();
    }
    EXPECT_EQ(sql("SELECT arcadescore FROM usermapdata WHERE id = 1"), best);
    EXPECT_EQ(sql("SELECT firstArcadeTuto FROM usermapdata WHERE id = 1"), "0");
    const std::string log = e2e::slurp(dir / "log.txt");
    EXPECT_NE(log.find("full-screen advert shown"), std::string::npos);
    EXPECT_EQ(e2e::errorLines(log), std::vector<std::string>{});

    // The next start shows the stored best, and no tutorial.
    RunnerSession run(dir, {"--storage", storage.string(), "--log", "log2.txt"});
    bool sawAdvert = false, sawTutorial = false, sawLoader = false;
    const Dump game = e2e::openArcade(run, sawAdvert, sawTutorial, sawLoader);
    ASSERT_TRUE(game.has("ArcadeGameScreen")) << run.error();
    EXPECT_FALSE(sawTutorial);
    EXPECT_EQ(hudText(game, "highscore"), best);
    EXPECT_EQ(hudText(game, "score"), "0");
    EXPECT_EQ(run.finish(run.frame() + 5), 0);
}

}  // namespace
