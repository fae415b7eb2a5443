// The game on a headless platform, its save file held by another program while a save is
// made: the save is put off, and goes through once the file is free.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "KLG.hpp"
#include "Main.hpp"
#include "application/ApplicationRoot.hpp"
#include "data/account/AccountProxy.hpp"
#include "runtime/eng/states/ApplicationStates.hpp"
#include "sendState.hpp"
#include "tests/managers/LogCapture.hpp"
#include "tests/spine/PlatformRig.hpp"
#include "tests/spine/SpineRig.hpp"

namespace spinetest {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(QB_BUILD_DIR) / "assets";

// Another program's connection to the save file.
class OtherProgram {
public:
    explicit OtherProgram(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~OtherProgram() { sqlite3_close(db_); }
    bool exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    int arcadeScore() {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "SELECT arcadescore FROM usermapdata WHERE id = 1", -1, &s, nullptr);
        const int score = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
        sqlite3_finalize(s);
        return score;
    }

private:
    sqlite3* db_ = nullptr;
};

// However the file comes free (while frames pass, before the next screen is shown, or
// while the run shuts down), the save put off goes to the file then.
TEST(PutOffSave, GoesThroughOnALaterFrameAtAScreenChangeOrAtShutDown) {
    const std::string putOff = "::[AccountProxy]- the save file is locked by another program: the save is put off and tried again";
    const std::string through = "::[AccountProxy]- the save put off has gone through";
    enum class Way { Frames, ScreenChange, ShutDown };
    struct Case {
        const char* what;
        Way way;
    } cases[] = {{"frames", Way::Frames}, {"screen change", Way::ScreenChange}, {"shut-down", Way::ShutDown}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetFacade();
        managertest::LogCapture log;
        Storage storage;
        PlatformRig rig(storage.path, kAssets);
        auto game = std::make_shared<Main>(*rig.platform, testClasses());
        rig.overlay->addChild(game);
        ASSERT_TRUE(SpineRig::waitFor(rig, [] { return ApplicationRoot::instance()->currentScreen() != nullptr; }));

        OtherProgram other(storage.path / AccountProxy::DATABASE_FILE);
        ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
        KLG::getProxy<AccountProxy>(AccountProxy::NAME)->data().arcadeScore = 4100;
        sendState(ApplicationStates::SAVE_GAME);
        EXPECT_TRUE(log.has(putOff));
        rig.frames(90);
        EXPECT_FALSE(log.has("::[AccountProxy]- game saved"));

        switch (c.way) {
            case Way::Frames:
                ASSERT_TRUE(other.exec("COMMIT"));
                rig.frames(60);
                break;
            case Way::ScreenChange:
                ASSERT_TRUE(other.exec("COMMIT"));
                sendState(ApplicationStates::OPEN_MAP);
                break;
            case Way::ShutDown: {
                std::thread release([&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    other.exec("COMMIT");
                });
                game->shutdown();
                release.join();
                break;
            }
        }
        EXPECT_TRUE(log.has(through));
        EXPECT_EQ(log.count("::[AccountProxy]- game saved"), 1);
        EXPECT_EQ(log.count(putOff), 1);
        EXPECT_EQ(other.arcadeScore(), 4100);
        game->shutdown();
        game.reset();
        resetFacade();
    }
}

}  // namespace
}  // namespace spinetest
