#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// A file the run writes (a screenshot, a dump, the log), put under its name only once it
// is whole: the bytes go to "NAME.part" beside it, and a rename makes them NAME, so a full
// or failing device never leaves a cut file (and an older file of that name stays as it
// was). A name that is a device or a pipe rather than a plain file (/dev/stdout, a
// fifo) is written in place. Every failure keeps its reason.
class OutputFile {
public:
    // Opens the file aside; a failure shows in ok() and reason().
    explicit OutputFile(std::filesystem::path path);
    ~OutputFile();  // a file never committed is removed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False once any write failed; later writes do nothing.
    bool write(std::string_view bytes);
    // Closes the file and puts it under its name. False (and nothing under the name) when
    // anything on the way failed.
    bool commit();

    bool ok() const { return reason_.empty(); }
    // Why it failed ("No space left on device").
    const std::string& reason() const { return reason_; }
    const std::filesystem::path& path() const { return path_; }

    // The whole file at once; the reason of a failure in `reason`.
    static bool writeWhole(const std::filesystem::path& path, std::string_view bytes, std::string& reason);

private:
    void fail();  // keeps the reason errno gives, unless one is kept already
    void discard();

    std::filesystem::path path_;
    std::filesystem::path aside_;  // equal to path_ when written in place
    int fd_ = -1;
    bool created_ = false;  // the aside file is ours to remove
    bool committed_ = false;
    std::string reason_;
};

}  // namespace host
