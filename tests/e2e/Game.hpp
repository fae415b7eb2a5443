// The built game driven headless as a player would: started by a script, read back
// through its display-tree dump, its screenshots, its log and its save.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "tests/e2e/Dump.hpp"
#include "platform/media/image/ImageLoader.hpp"
#include "tests/e2e/SavedProgress.hpp"
#include "tests/support/Slurp.hpp"

namespace e2e {

namespace fs = std::filesystem;

using testsupport::slurp;

// A screenshot, decoded.
class Picture {
public:
    explicit Picture(const std::string& png) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(png.data());
        bitmap_ = media::ImageLoader::decode(std::span<const std::uint8_t>(bytes, png.size()));
    }
    bool valid() const { return bitmap_ != nullptr; }
    // The mean of (largest − smallest channel) over the middle half of a box: near 0 for grey.
    double colourfulness(const Shown& box) const {
        if (!bitmap_) return -1;
        const int x0 = std::max(0, int(box.x + box.w / 4)), x1 = std::min(bitmap_->width, int(box.x + box.w * 3 / 4));
        const int y0 = std::max(0, int(box.y + box.h / 4)), y1 = std::min(bitmap_->height, int(box.y + box.h * 3 / 4));
        double sum = 0;
        long count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto* p = &bitmap_->pixels[(std::size_t(y) * std::size_t(bitmap_->width) + std::size_t(x)) * 4];
                sum += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
                ++count;
            }
        return count ? sum / double(count) : -1;
    }

private:
    std::shared_ptr<display::Bitmap> bitmap_;
};

struct GameRun {
    int status = -1;
    std::string log;
    std::string dump;
    std::string screenshot;  // PNG bytes of the frame dumped by `look`
};

class Game : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("qb_e2e_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path storage = dir / "storage";
    fs::path save = storage / "tarnkit_quenbrook.db";

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(storage);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Starts the game, lets it run for two seconds, dumps the display tree and quits.
    GameRun start(const std::string& flags = "") { return play("120 dump dump.txt\n121 quit\n", flags); }

    // Runs the game on a script whose dumps go to dump.txt (the last one written stays).
    GameRun play(const std::string& script, const std::string& flags = "") {
        std::ofstream(dir / "script.txt") << script;
        fs::remove(dir / "dump.txt");
        fs::remove(dir / "shot.png");
        const std::string command = "cd '" + dir.string() + "' && '" + std::string(QB_BUILD_DIR) +
                                    "/quenbrook' --headless --seed 7 --storage '" + storage.string() +
                                    "' --script script.txt --log log.txt " + flags + " >out.txt 2>err.txt";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "log.txt"), slurp(dir / "dump.txt"),
                slurp(dir / "shot.png")};
    }

    // The player's input so far; `look` replays it from the start of a new run.
    std::string input;
    GameRun last;

    // Replays the input so far and, at `frame`, dumps the display tree and takes a screenshot.
    Dump look(int frame, const std::string& flags = "") {
        last = play(input + std::to_string(frame) + " dump dump.txt\n" + std::to_string(frame) + " screenshot shot.png\n" +
                        std::to_string(frame + 1) + " quit\n",
                    flags);
        return Dump(last.dump);
    }
    // A tap at the centre of `target` on `frame`; false (and a failure) when there is no target.
    bool tapOn(int frame, const Shown* target) {
        if (target == nullptr) {
            ADD_FAILURE() << "nothing to tap at frame " << frame << " in\n" << last.dump;
            return false;
        }
        input += std::to_string(frame) + " tap " + std::to_string(target->centreX()) + " " +
                 std::to_string(target->centreY()) + "\n";
        return true;
    }

    // Runs one statement on the save; the text of the first column of its first row.
    std::string sql(const std::string& statement) {
        sqlite3* db = nullptr;
        std::string result;
        if (sqlite3_open(save.c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, statement.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
                if (sqlite3_step(stmt) == SQLITE_ROW) {
                    const auto* text = sqlite3_column_blob(stmt, 0);
                    result.assign(static_cast<const char*>(text), std::size_t(sqlite3_column_bytes(stmt, 0)));
                }
                sqlite3_finalize(stmt);
            }
        }
        sqlite3_close(db);
        return result;
    }

    // Puts the progress tree `json` (see SavedProgress.hpp) in the save, written first by a
    // short run when there is none yet; `columns` are more assignments for the row
    // ("firstTuto = 0"). False when it could not be encoded.
    bool storeProgress(const std::string& json, const std::string& columns = "") {
        if (!fs::exists(save)) play("2 quit\n");
        const std::string hex = progress::encodedHex(dir, json);
        if (hex.empty()) return false;
        sql("UPDATE usermapdata SET mapdata = x'" + hex + "'" + (columns.empty() ? "" : ", " + columns) + " WHERE id = 1");
        return true;
    }

    // The centre of the first object of the dump with that class and name, in screen pixels.
    static bool centreOf(const std::string& dump, const std::string& cls, const std::string& name, int& x, int& y) {
        const Dump tree(dump);
        const Shown* s = tree.find(cls, name);
        if (s == nullptr) return false;
        x = s->centreX();
        y = s->centreY();
        return true;
    }

    static void expectStartedAndShowingTheMenu(const GameRun& run) {
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.log.find("::[Main]- application ready"), std::string::npos);
        EXPECT_NE(run.dump.find("ApplicationRoot"), std::string::npos);
        EXPECT_NE(run.dump.find("MainMenuScreen"), std::string::npos) << run.dump;
    }
};

}  // namespace e2e
