// amf3tool: the save inspector. Prints an AMF 3 value (a raw file, or the progress BLOB
// of row 1 of a save database) as JSON, and writes the AMF 3 bytes of a JSON value.
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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
    "       amf3tool decode --db FILE     print the progress of row 1 of a save database as JSON\n"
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

// The mapdata BLOB of row 1, read from the database opened read-only.
std::vector<std::uint8_t> readMapData(const std::string& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    struct Closer {
        sqlite3* db;
        ~Closer() { sqlite3_close(db); }
    } closer{db};
    if (rc != SQLITE_OK) throw ToolError("cannot open database " + path + ": " + sqlite3_errmsg(db));

    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT mapdata FROM usermapdata WHERE id = 1", -1, &statement, nullptr) != SQLITE_OK) {
        throw ToolError("cannot read database " + path + ": " + sqlite3_errmsg(db));
    }
    struct Finalizer {
        sqlite3_stmt* statement;
        ~Finalizer() { sqlite3_finalize(statement); }
    } finalizer{statement};
    rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) throw ToolError("database " + path + " has no row 1 in usermapdata");
    if (rc != SQLITE_ROW) throw ToolError("cannot read database " + path + ": " + sqlite3_errmsg(db));
    if (sqlite3_column_type(statement, 0) == SQLITE_NULL) throw ToolError("row 1 of " + path + " has no mapdata");
    const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, 0));
    int size = sqlite3_column_bytes(statement, 0);
    return std::vector<std::uint8_t>(blob, blob + size);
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
