#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/GProxy.hpp"
#include "data/account/AccountDataVO.hpp"
#include "data/account/SqlConnection.hpp"
#include "data/account/ProgressCodec.hpp"

class MapProxy;

// The save database and the account record ("accntprx"). Its registration opens or
// creates "tarnkit_quenbrook.db" in the storage directory and reads or inserts the one
// row, so the progress tree and the account values are in memory when it returns.
class AccountProxy : public GProxy {
public:
    inline static const std::string NAME = "accntprx";
    inline static const std::string DATABASE_FILE = "tarnkit_quenbrook.db";

    // Seconds since the Unix epoch; names the copy kept of a damaged save.
    using Clock = std::function<std::int64_t()>;

    // How long a statement waits for a file that another program holds locked: at start-up
    // and shut-down, and during play, where a save must not hold up the frames.
    static constexpr std::chrono::milliseconds BUSY_TIMEOUT{5000};
    static constexpr std::chrono::milliseconds PLAY_BUSY_TIMEOUT{20};

    // Fetches "mapxy" from the facade, which must be registered first.
    explicit AccountProxy(std::filesystem::path storageDirectory, Clock clock = systemClock,
                          std::chrono::milliseconds busyTimeout = BUSY_TIMEOUT,
                          std::chrono::milliseconds playBusyTimeout = PLAY_BUSY_TIMEOUT);

    void initialize() override;
    std::string_view className() const override { return "AccountProxy"; }

    AccountDataVO& data() { return data_; }
    const AccountDataVO& data() const { return data_; }

    // Writes the whole row; onComplete runs only after a save that took. A save that finds
    // the file locked by another program is put off (said once in the log) and written
    // when the file is free again: tried once a second of frames, at each screen change
    // and at shut-down.
    void saveGame(std::function<void()> onComplete = nullptr);
    // Writes the two tutorial flags alone; its outcome is reported nowhere. Put off by a
    // lock, the flags are tried again as a save is, silently.
    void saveTutorialSetting();

    // One frame has passed.
    void frame();
    // Another screen is being shown.
    void screenChanged();
    // The run ends: a save still put off waits for the file as the start-up does.
    void shutdown();
    bool savePutOff() const { return due_ != Due::Nothing; }

    // The progress tree as stored in the mapdata column.
    std::vector<std::uint8_t> encodeProgress() const;

    // The text of the statement started last.
    std::string currentCommad;

    static std::int64_t systemClock();

private:
    bool runCommand(const std::string& command, const std::vector<SqlConnection::Parameter>& parameters,
                    std::vector<SqlConnection::Row>* rows = nullptr,
                    SqlConnection::Failure failure = SqlConnection::Failure::Report);
    void firstRun(const std::string& insert);
    void restore(const SqlConnection::Row& row);
    // What was read of the row had to be repaired: logged, and the file is copied aside
    // before it is first overwritten.
    void repaired(const std::string& line);
    // False, once said in the log, while the row could not be read: a save then would
    // write over progress this run never saw.
    bool rowWasRead();
    std::vector<SqlConnection::Parameter> rowParameters() const;
    bool writeRow();
    bool writeFlags();
    // Writes what is due, unless the file is still locked.
    void writeDue();
    bool keepDamagedCopy();

    // What a save put off by a lock has still to write: the row holds the flags too.
    enum class Due { Nothing, Flags, Row };

    std::filesystem::path storageDirectory_;
    Clock clock_;
    std::chrono::milliseconds busyTimeout_;
    std::chrono::milliseconds playBusyTimeout_;
    AccountDataVO data_;
    std::shared_ptr<MapProxy> mapProxy_;
    ProgressCodec codec_;
    SqlConnection connection_;
    std::function<void()> callBack_;
    // The stored progress had to be repaired: the file is copied aside before it is overwritten.
    bool damagedRow_ = false;
    bool rowRead_ = false;
    bool unreadSaid_ = false;
    Due due_ = Due::Nothing;
    bool putOffSaid_ = false;  // the log said that the row's save was put off
    int framesWaited_ = 0;
};
