/*
 * Loads the progress tree and account values from the save database at start-up and writes them
 * back during play. Loading either restores row 1 or inserts a first-run row, and records whether
 * the row was read and whether it needed repair; those two flags later decide if a save may touch
 * the file. Saves only set what is due and call writeDue, which tries at once and leaves the work
 * due when the file is locked. Frames, screen changes and shut-down call the same method again, so
 * initialize has to run before a save can go through.
 */
#include "data/account/AccountProxy.hpp"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

#include "KLG.hpp"
#include "console.hpp"
#include "data/account/AccountColumns.hpp"
#include "data/account/DBCommands.hpp"
#include "data/map/MapProxy.hpp"
#include "data/map/VisitedMapRepair.hpp"
#include "utils/Trace.hpp"


AccountProxy::AccountProxy(std::filesystem::path storageDirectory, Clock clock, std::chrono::milliseconds busyTimeout,
                           std::chrono::milliseconds playBusyTimeout)
    : storageDirectory_(std::move(storageDirectory)),
      clock_(std::move(clock)),
      busyTimeout_(busyTimeout),
      playBusyTimeout_(playBusyTimeout),
      mapProxy_(KLG::getProxy<MapProxy>("mapxy")) {}

std::int64_t AccountProxy::systemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool AccountProxy::runCommand(const std::string& command, const std::vector<SqlConnection::Parameter>& parameters,
                              std::vector<SqlConnection::Row>* rows, SqlConnection::Failure failure) {
    currentCommad = command;
    return connection_.run(command, parameters, rows, failure);
}

void AccountProxy::initialize() {
    if (connection_.open(storageDirectory_ / DATABASE_FILE, busyTimeout_)) {
        std::vector<SqlConnection::Row> rows;
        // The steps are chained, so after a failure the later ones are skipped and rowRead_ stays
        // false, which blocks saving for the whole run.
        const bool ready = connection_.run(DBCommands::JOURNAL_MODE, {}, &rows) &&
                           connection_.run(DBCommands::SYNCHRONOUS) &&
                           runCommand(DBCommands::CREATE_MAP_DATABASE, {});
        rows.clear();
        if (ready && runCommand(DBCommands::LOAD_MAPDATA, {}, &rows)) {
            rowRead_ = true;
            // Every save writes row 1, so row 1 is what is read; other rows are left alone.
            auto one = std::find_if(rows.begin(), rows.end(),
                                    [](const SqlConnection::Row& row) { return AccountColumns::id(row) == 1; });
            if (one != rows.end()) {
                restore(*one);
            } else {
                // An empty table lets SQLite number the row. If other rows exist, say with ids 2
                // and 3, the next automatic id would not be 1, so the statement that names id 1 is
                // used.
                firstRun(rows.empty() ? DBCommands::SAVE_FIRST_GAME : DBCommands::RESTORE_SAVE_ROW);
            }
        }
        console("SQL conneted");
        // Only the start-up statements may wait the long timeout; from here on a locked file costs
        // a frame far less.
        connection_.setBusyTimeout(playBusyTimeout_);
    }
    // Called for its log line alone: the player is told at start-up, not at the first save, that
    // nothing will be stored.
    rowWasRead();
    // Whatever failed above, play starts from a usable tree.
    auto& tree = mapProxy_->data().visitedMapData;
    if (tree.userMapLevelData.empty()) tree = VisitedMapRepair::firstRunTree(mapProxy_->data().gameMapLevelData);
}

bool AccountProxy::rowWasRead() {
    if (rowRead_) return true;
    if (!unreadSaid_) {
        unreadSaid_ = true;
        console("the saved progress cannot be read: nothing is saved in this run, so that it is not overwritten",
                *this);
    }
    return false;
}

// Binds the same values as the defaults of AccountDataVO, which data_ still holds because restore
// did not run. The tree must be set first, since encodeProgress reads it from the map proxy.
void AccountProxy::firstRun(const std::string& insert) {
    mapProxy_->data().visitedMapData = VisitedMapRepair::firstRunTree(mapProxy_->data().gameMapLevelData);
    console("first game user data has been created", *this);
    std::vector<SqlConnection::Parameter> parameters{
        {"@username", std::string("new user")},
        {"@mapdata", encodeProgress()},
        {"@potionbee", std::int64_t{0}},
        {"@potionfly", std::int64_t{0}},
        {"@wall", std::int64_t{0}},
        {"@arcadescore", std::int64_t{0}},
        {"@firstTuto", std::int64_t{1}},
        {"@firstArcadeTuto", std::int64_t{1}},
    };
    if (runCommand(insert, parameters)) console("first game user data has been SAVED", *this);
}

void AccountProxy::restore(const SqlConnection::Row& row) {
    const AccountColumns::Repaired repaired = [this](const std::string& line) { this->repaired(line); };
    VisitedMapDataVO tree;
    bool readable = false;
    if (const auto bytes = AccountColumns::progressBytes(row, repaired)) {
        std::string error;
        if (auto decoded = codec_.decode(*bytes, &error)) tree = std::move(*decoded);
        // The error text decides, not the optional: a tree cut short is returned together with an
        // error, and its surviving records are kept. With no bytes at all, readable stays false
        // and the repair starts from an empty tree.
        readable = error.empty();
        if (!readable) console("stored progress cannot be read whole: " + error, *this);
    }
    // repair stands on the left of the || so that it runs even when the bytes were unreadable.
    if (VisitedMapRepair::repair(tree, mapProxy_->data().gameMapLevelData) || !readable) {
        repaired("stored progress was damaged and has been repaired");
    }
    mapProxy_->data().visitedMapData = std::move(tree);
    data_ = AccountColumns::read(row, repaired);
    console("Game loaded", *this);
}

void AccountProxy::repaired(const std::string& line) {
    damagedRow_ = true;
    console(line, *this);
}

std::vector<std::uint8_t> AccountProxy::encodeProgress() const {
    return codec_.encode(mapProxy_->data().visitedMapData);
}

std::vector<SqlConnection::Parameter> AccountProxy::rowParameters() const {
    return {
        {"@mapdata", encodeProgress()},
        {"@potionbee", std::int64_t{data_.beePotionAmount}},
        {"@potionfly", std::int64_t{data_.flyPotionAmount}},
        {"@wall", std::int64_t{data_.storyFinished ? 1 : 0}},
        {"@arcadescore", std::int64_t{data_.arcadeScore}},
        {"@firstTuto", std::int64_t{data_.firstTuto}},
        {"@firstArcadeTuto", std::int64_t{data_.firstArcadeTuto}},
    };
}

// Runs before the first write over a repaired row. If the copy fails the flag stays set, so the
// write is refused and the copy is tried again at the next save.
bool AccountProxy::keepDamagedCopy() {
    if (!damagedRow_) return true;
    const auto file = storageDirectory_ / DATABASE_FILE;
    // With the clock at 1700000000 the copy's name ends in ".bad-1700000000"; a second copy within
    // the same second replaces the first.
    const auto copy = storageDirectory_ / (DATABASE_FILE + ".bad-" + std::to_string(clock_()));
    std::error_code error;
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        Trace::line("Error message: " + error.message());
        Trace::line("Details: the damaged save cannot be kept as " + copy.string() + "; it is not overwritten");
        return false;
    }
    console("the damaged save is kept as " + copy.filename().string(), *this);
    damagedRow_ = false;
    return true;
}

bool AccountProxy::writeRow() {
    const auto parameters = rowParameters();
    const auto failure = SqlConnection::Failure::ReportUnlessLocked;
    if (!runCommand(DBCommands::SAVE_GAME, parameters, nullptr, failure)) return false;
    // An UPDATE that matches no row still succeeds in SQLite, so the count of changed rows is what
    // shows that row 1 exists.
    if (connection_.changes() == 1) return true;

    // Row 1 has gone (a failed first insert, or a row removed): put it back and save again.
    console("the save row is missing and is written again", *this);
    // @username goes into a separate list because SAVE_GAME has no such parameter, and run() fails
    // on a name the statement does not know.
    auto restoreParameters = parameters;
    restoreParameters.emplace_back("@username", std::string("new user"));
    if (!runCommand(DBCommands::RESTORE_SAVE_ROW, restoreParameters, nullptr, failure)) return false;
    return runCommand(DBCommands::SAVE_GAME, parameters, nullptr, failure) && connection_.changes() == 1;
}

// Nothing hears how it went: a flag it could not write stays changed in memory and goes
// to the file with the next saveGame (or, put off by a lock, when it is tried again).
bool AccountProxy::writeFlags() {
    return runCommand(DBCommands::SAVE_TUTOSETTING,
                      {
                          {"@firstTuto", std::int64_t{data_.firstTuto}},
                          {"@firstArcadeTuto", std::int64_t{data_.firstArcadeTuto}},
                      },
                      nullptr, SqlConnection::Failure::Silent);
}

// Each call replaces the callback of a save still put off, so only the latest one runs. The values
// are gathered when the write is tried, so a retry stores the current state, not that of the first
// attempt.
void AccountProxy::saveGame(std::function<void()> onComplete) {
    callBack_ = std::move(onComplete);
    due_ = Due::Row;
    writeDue();
}

void AccountProxy::saveTutorialSetting() {
    // A row already due is left as it is, because it carries the flags; lowering it to Flags would
    // lose the rest of the save.
    if (due_ == Due::Nothing) due_ = Due::Flags;
    writeDue();
}

// Only a lock keeps the work due. A refused write, or one that failed for another reason, is
// dropped until the next save call, and its callback does not run.
void AccountProxy::writeDue() {
    const Due due = due_;
    if (due == Due::Nothing) return;
    framesWaited_ = 0;
    const bool allowed = rowWasRead() && keepDamagedCopy();
    const bool written = allowed && (due == Due::Row ? writeRow() : writeFlags());
    // allowed is tested first because locked() tells of the last statement run, which may belong
    // to an earlier attempt when nothing was sent this time.
    if (allowed && !written && connection_.locked()) {
        if (due == Due::Row && !putOffSaid_) {
            putOffSaid_ = true;
            console("the save file is locked by another program: the save is put off and tried again", *this);
        }
        return;
    }
    due_ = Due::Nothing;
    // Clearing the mark lets the next save that meets a lock be logged once again.
    const bool said = std::exchange(putOffSaid_, false);
    if (!written || due != Due::Row) return;
    if (said) console("the save put off has gone through", *this);
    console("game saved", *this);
    if (callBack_) callBack_();
}

void AccountProxy::frame() {
    // Frames count only while something is due, and writeDue resets the count: at 30 frames a
    // second, the 30th call after an attempt tries again.
    if (due_ != Due::Nothing && ++framesWaited_ >= KLG::fps()) writeDue();
}

void AccountProxy::screenChanged() { writeDue(); }

void AccountProxy::shutdown() {
    if (due_ == Due::Nothing) return;
    connection_.setBusyTimeout(busyTimeout_);
    // Noted beforehand so that the loss is logged for a row only; flags that stay unwritten are
    // dropped silently.
    const bool row = due_ == Due::Row;
    writeDue();
    connection_.setBusyTimeout(playBusyTimeout_);
    if (row && due_ != Due::Nothing) {
        console("the save file is still locked by another program: the save put off is lost", *this);
    }
}
