// amf3tool: the save inspector. Prints an AMF 3 value (a raw file, or the progress BLOB
// of row 1 of a save database) as JSON, and writes the AMF 3 bytes of a JSON value.
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/amf/DecodeError.hpp"
#include "platform/amf/Decoder.hpp"
#include "platform/amf/EncodeError.hpp"
#include "platform/amf/Encoder.hpp"
#include "tools/amf3tool/JsonMapping.hpp"
#include "tools/amf3tool/JsonReader.hpp"
#include "tools/amf3tool/JsonWriter.hpp"

namespace {

constexpr int kFailure = 2;

const char* const kUsage =
    "usage: amf3tool decode FILE          print the AMF 3 value in FILE as JSON\n"
    "       amf3tool decode --db FILE     print the progress of row 1 of a save database as JSON (a save\n"
    "                                     holding an unfinished write is read as the game will read it\n"
    "                                     once it has rolled that write back; the file is never written)\n"
    "       amf3tool encode JSONFILE OUTFILE  write the AMF 3 bytes of the JSON value in JSONFILE\n"
    "       amf3tool --help\n"
    "A bad file, a bad JSON document (or one that would give a value the decoder refuses), a database\n"
    "without row 1 or an output that cannot be written exits with status 2.\n";

// What went wrong, for the message and status 2.
class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ToolError("cannot open " + path);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw ToolError("cannot read " + path);
    return bytes;
}

// A save whose last write was cut short: its journal must be rolled back before it reads.
class UnfinishedWrite : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The mapdata BLOB of row 1 of the database, opened with the flags given.
std::vector<std::uint8_t> readRowOne(const std::string& path, const std::string& shownAs, int flags) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    struct Closer {
        sqlite3* db;
        ~Closer() { sqlite3_close(db); }
    } closer{db};
    if (rc != SQLITE_OK) throw ToolError("cannot open database " + shownAs + ": " + sqlite3_errmsg(db));
    sqlite3_extended_result_codes(db, 1);
    const auto failed = [&] {
        if (sqlite3_extended_errcode(db) == SQLITE_READONLY_ROLLBACK) throw UnfinishedWrite(sqlite3_errmsg(db));
        return ToolError("cannot read database " + shownAs + ": " + sqlite3_errmsg(db));
    };

    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT mapdata FROM usermapdata WHERE id = 1", -1, &statement, nullptr) != SQLITE_OK) {
        throw failed();
    }
    struct Finalizer {
        sqlite3_stmt* statement;
        ~Finalizer() { sqlite3_finalize(statement); }
    } finalizer{statement};
    rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) throw ToolError("database " + shownAs + " has no row 1 in usermapdata");
    if (rc != SQLITE_ROW) throw failed();
    if (sqlite3_column_type(statement, 0) == SQLITE_NULL) throw ToolError("row 1 of " + shownAs + " has no mapdata");
    const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, 0));
    int size = sqlite3_column_bytes(statement, 0);
    return std::vector<std::uint8_t>(blob, blob + size);
}

// A folder of this process's own, gone with everything in it when the object goes.
class PrivateFolder {
public:
    PrivateFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "amf3tool-XXXXXX").string();
        if (!::mkdtemp(name.data())) throw ToolError(std::string("cannot make a private folder: ") + std::strerror(errno));
        path_ = name;
    }
    ~PrivateFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The mapdata BLOB of row 1 as the game will read it at its next start. The database is
// read in place, opened read-only. A save whose last write was cut short (a run killed
// mid-save leaves its journal beside it) cannot be read so: the game rolls that write back
// when it next opens the file. The file and its journal are then copied into a private
// folder and the copy rolled back there; the original pair is never written.
std::vector<std::uint8_t> readMapData(const std::string& path) {
    try {
        return readRowOne(path, path, SQLITE_OPEN_READONLY);
    } catch (const UnfinishedWrite&) {
    }
    PrivateFolder folder;
    const std::filesystem::path copy = folder.path() / "save.db";
    std::error_code error;
    std::filesystem::copy_file(path, copy, error);
    if (!error) std::filesystem::copy_file(path + "-journal", copy.string() + "-journal", error);
    if (error) throw ToolError("cannot copy " + path + " and its journal: " + error.message());
    std::cerr << "amf3tool: " << path << " holds an unfinished write (a save cut short), which the game will roll back "
                 "at its next start; this is what it will read then\n";
    return readRowOne(copy.string(), path, SQLITE_OPEN_READWRITE);
}

int decode(const std::vector<std::uint8_t>& bytes) {
    amf::Value value = amf::Decoder::decode(bytes);
    const std::string text = amf3tool::JsonWriter::write(amf3tool::JsonMapping::toJson(value)) + '\n';
    // A full or failing output is told, not left as a short document and status 0.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        throw ToolError(std::string("cannot write the standard output: ") +
                        (errno ? std::strerror(errno) : "write error"));
    }
    return 0;
}

int encode(const std::string& jsonPath, const std::string& outPath) {
    auto text = readFile(jsonPath);
    amf3tool::Json json = amf3tool::JsonReader::parse(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    auto bytes = amf::Encoder::encode(amf3tool::JsonMapping::fromJson(json));
    // Written aside and renamed: a failed write leaves OUTFILE as it was.
    const std::string aside = outPath + ".part-" + std::to_string(::getpid());
    errno = 0;
    std::FILE* out = std::fopen(aside.c_str(), "wb");
    if (!out) throw ToolError("cannot write " + outPath + ": " + std::strerror(errno));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const int error = errno;
    if (std::fclose(out) != 0 || !written || std::rename(aside.c_str(), outPath.c_str()) != 0) {
        const int reason = error ? error : errno;
        std::remove(aside.c_str());
        throw ToolError("cannot write " + outPath + ": " + (reason ? std::strerror(reason) : "write error"));
    }
    return 0;
}

int run(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (args.size() == 2 && args[0] == "decode") return decode(readFile(args[1]));
    if (args.size() == 3 && args[0] == "decode" && args[1] == "--db") return decode(readMapData(args[2]));
    if (args.size() == 3 && args[0] == "encode") return encode(args[1], args[2]);
    std::cerr << kUsage;
    return kFailure;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {  // DecodeError, EncodeError, JsonError, ToolError
        std::cerr << "amf3tool: " << e.what() << '\n';
        return kFailure;
    }
}
