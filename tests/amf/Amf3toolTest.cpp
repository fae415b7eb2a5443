// The save inspector end to end: decode, encode, --db, and status 2 for bad input.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/amf/AmfTestSupport.hpp"
#include "tests/support/Slurp.hpp"

using namespace amftest;
namespace fs = std::filesystem;

namespace {

// Base of the tests below. A test gets its own work directory, writes its input files there,
// starts the built tool through the shell and then compares exit status, output and files on disk.
// out_ and err_ hold the texts of the latest run() only, so check them before calling it again.
class Amf3tool : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory carries just the test's name, without the suite's, so two tests of one
        // name would share it. The redirected "stdout" and "stderr" files land here too.
        dir_ = fs::path(QB_BUILD_DIR) / "tests" / "amf3tool-work" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Leftovers of an earlier run must go: an old out.amf would break the checks that a
        // refused encode writes no file. Removing a directory that isn't there is no error.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    void writeFile(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the tool can open the file.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    void writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        writeFile(name, std::string(bytes.begin(), bytes.end()));
    }
    std::string readFile(const std::string& name) const {
        return testsupport::slurp(path(name));
    }
    std::vector<std::uint8_t> readBytes(const std::string& name) const {
        auto text = readFile(name);
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }

    // Runs the tool with the arguments; its output lands in out_ and err_.
    int run(const std::string& args) {
        // The line goes to a shell, which splits args at blanks and sets up the redirections. Both
        // target files are emptied anew with each call.
        std::string command = std::string(QB_BUILD_DIR) + "/amf3tool " + args + " >" + path("stdout") + " 2>" + path("stderr");
        int status = std::system(command.c_str());
        out_ = readFile("stdout");
        err_ = readFile("stderr");
        // std::system gives a wait status, not the exit code, so the code has to be unpacked. -1
        // stands for an end other than a normal exit and matches neither 0 nor 2, the statuses the
        // tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // A save database with the one table; rows are (id, mapdata) pairs.
    void makeDatabase(const std::string& name, int id, const std::vector<std::uint8_t>& mapdata) {
        // A failed ASSERT here leaves this helper only; the calling test goes on, and its own
        // checks then run against an incomplete database.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path(name).c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE usermapdata (id INTEGER PRIMARY KEY, username TEXT, mapdata BLOB, "
                               "potionbee INTEGER, potionfly INTEGER, wall INTEGER, arcadescore INTEGER, "
                               "firstTuto INTEGER, firstArcadeTuto INTEGER)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* insert = nullptr;
        // Just id and mapdata are filled in; the other columns stay NULL.
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO usermapdata (id, mapdata) VALUES (?1, ?2)", -1, &insert, nullptr),
                  SQLITE_OK);
        sqlite3_bind_int(insert, 1, id);
        // SQLITE_TRANSIENT has SQLite take its own copy of the bytes, so the binding doesn't
        // depend on how long the vector lives.
        sqlite3_bind_blob(insert, 2, mapdata.data(), static_cast<int>(mapdata.size()), SQLITE_TRANSIENT);
        // EXPECT rather than ASSERT, so that the clean-up below still runs after a failed insert.
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        // The statement has to go first: sqlite3_close refuses with SQLITE_BUSY while a prepared
        // statement is open.
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }

    fs::path dir_;
    std::string out_, err_;
};

// The text form of kFirstRunHex, compared character for character: two-space indent, the order of
// members and the newline at the end all count. The empty status strings of the records show as
// null.
const char* kFirstRunJson = R"({
  "$class": "VisitedMapDataVO",
  "userMapLevelData": {
    "$vector": "UserLevelDataVO",
    "fixed": false,
    "items": [
      {
        "$class": "UserLevelDataVO",
        "name": "levelA",
        "status": null,
        "parts": {
          "$vector": "UserLevelPartDataVO",
          "fixed": false,
          "items": [
            {
              "$class": "UserLevelPartDataVO",
              "name": "partA1",
              "status": null,
              "score": 0
            }
          ]
        }
      }
    ]
  }
}
)";

// Every form of the mapping, as the tool writes it.
const char* kEveryForm = R"([
  null,
  {
    "$undefined": true
  },
  true,
  false,
  -7,
  268435456,
  5.0,
  -0.25,
  1e+300,
  {
    "$double": "NaN"
  },
  "quote \" backslash \\ tab \t newline \n bell \u0007 \u00e9 \u2603 \ud83d\ude00",
  {
    "$date": 1700000000000
  },
  {
    "$array": [
      1
    ],
    "$assoc": {
      "a": "b"
    }
  },
  [],
  {
    "$class": "Point",
    "x": 1,
    "y": 2
  },
  {
    "$class": "",
    "tag": "t"
  },
  {
    "$xml": "<a/>"
  },
  {
    "$xmldoc": "<b/>"
  },
  {
    "$bytes": "00ff10"
  },
  {
    "$vector": "int",
    "fixed": true,
    "items": [
      -1,
      2
    ]
  },
  {
    "$vector": "uint",
    "fixed": false,
    "items": [
      4294967295
    ]
  },
  {
    "$vector": "double",
    "fixed": false,
    "items": [
      0.5
    ]
  },
  {
    "$vector": "*",
    "fixed": false,
    "items": [
      "x"
    ]
  },
  {
    "$dictionary": [
      [
        1,
        "one"
      ]
    ],
    "weak": true
  }
]
)";

}  // namespace

// The same bytes must print the same JSON whether they come from a plain file or from the mapdata
// column of row 1.
TEST_F(Amf3tool, DecodesRawBytesAndTheSaveDatabase) {
    writeBytes("first.amf", hex(kFirstRunHex));
    ASSERT_EQ(run("decode " + path("first.amf")), 0) << err_;
    EXPECT_EQ(out_, kFirstRunJson);

    makeDatabase("save.db", 1, hex(kFirstRunHex));
    ASSERT_EQ(run("decode --db " + path("save.db")), 0) << err_;
    EXPECT_EQ(out_, kFirstRunJson);
}

TEST_F(Amf3tool, EncodesJsonToTheKnownBytes) {
    writeFile("first.json", kFirstRunJson);
    ASSERT_EQ(run("encode " + path("first.json") + " " + path("first.amf")), 0) << err_;
    // Both sides pass through toHex, so the spacing and line breaks of the literal don't matter
    // and a failure prints readable bytes.
    EXPECT_EQ(toHex(readBytes("first.amf")), toHex(hex(kFirstRunHex)));

    // An integer that fits 29 bits is an integer, beyond it a double; 5.0 stays a double.
    writeFile("numbers.json", "[1, 268435456, 5.0, 2e0]");
    // Expected bytes: 09 09 01 is an array of 4 items (4 << 1 | 1 = 9) with no named members, 04
    // 01 the integer 1, and each 05 starts an eight-byte double. The largest 29-bit signed integer
    // is 268435455, so 268435456 is the first to become a double; 2e0 is one because of its
    // exponent.
    ASSERT_EQ(run("encode " + path("numbers.json") + " " + path("numbers.amf")), 0) << err_;
    EXPECT_EQ(toHex(readBytes("numbers.amf")),
              toHex(hex("09 09 01 04 01 05 41 b0 00 00 00 00 00 00 05 40 14 00 00 00 00 00 00 "
                        "05 40 00 00 00 00 00 00 00")));
}

TEST_F(Amf3tool, EveryFormGoesThroughAndBack) {
    writeFile("every.json", kEveryForm);
    // The test compares text with text after both steps, so a form that either direction loses or
    // changes shows up in the final comparison.
    ASSERT_EQ(run("encode " + path("every.json") + " " + path("every.amf")), 0) << err_;
    ASSERT_EQ(run("decode " + path("every.amf")), 0) << err_;
    std::string expected = kEveryForm;
    // The writer keeps UTF-8 as it is and escapes only what it must.
    for (auto [escaped, plain] : {std::pair{"\\u00e9", "\xc3\xa9"}, {"\\u2603", "\xe2\x98\x83"},
                                  {"\\ud83d\\ude00", "\xf0\x9f\x98\x80"}}) {
        expected.replace(expected.find(escaped), std::string(escaped).size(), plain);
    }
    // An integer beyond 29 bits was written as a double and reads back as one.
    expected.replace(expected.find("268435456,"), 10, "268435456.0,");
    EXPECT_EQ(out_, expected);
}

TEST_F(Amf3tool, BadInputExitsWithStatusTwo) {
    // An object header whose class name claims 16 bytes (0x21 >> 1) with a single byte following.
    writeBytes("truncated.amf", hex("0a 13 21 56"));
    writeBytes("first.amf", hex(kFirstRunHex));
    // The text is five characters long, so the missing bracket is reported at column 6, just past
    // the end.
    writeFile("syntax.json", "[1, 2");
    writeFile("badform.json", R"({"$vector": "int", "fixed": false, "items": ["x"]})");
    writeFile("plain.json", R"({"a": 1})");
    // A sound save whose single row has id 2; the tool looks for row 1.
    makeDatabase("other-row.db", 2, hex(kFirstRunHex));
    // args is the whole command line after the program's name; message is a fragment that must
    // appear on the error stream. A file that is no database and a file that doesn't exist have
    // different messages.
    struct Case {
        std::string args;
        const char* message;
    } cases[] = {
        {"decode " + path("missing.amf"), "cannot open"},
        {"decode " + path("truncated.amf"), "claimed, but only"},
        {"encode " + path("syntax.json") + " " + path("out.amf"), "line 1, column 6"},
        {"encode " + path("badform.json") + " " + path("out.amf"), "int vector item must be an integer"},
        {"encode " + path("plain.json") + " " + path("out.amf"), "needs \"$class\""},
        {"decode --db " + path("other-row.db"), "no row 1"},
        {"decode --db " + path("first.amf"), "cannot read database"},
        {"decode --db " + path("missing.db"), "cannot open database"},
        {"", "usage"},
        {"frobnicate x", "usage"},
    };
    for (const auto& c : cases) {
        // This call also refills out_ and err_, so it has to come before the two checks below.
        EXPECT_EQ(run(c.args), 2) << c.args;
        EXPECT_NE(err_.find(c.message), std::string::npos) << c.args << ": " << err_;
        // A refused input leaves the standard output empty, so a reader of the output never gets
        // half a document.
        EXPECT_TRUE(out_.empty()) << c.args;
    }
    // SQLite's plain open creates a file that isn't there; asking to decode a missing save must
    // not leave an empty one behind.
    EXPECT_FALSE(fs::exists(path("missing.db")));
    // Help that was asked for is a success and goes to the standard output, whereas the usage text
    // after a wrong command goes to the error stream with status 2.
    EXPECT_EQ(run("--help"), 0);
    EXPECT_NE(out_.find("decode --db FILE"), std::string::npos);
}

// What the decoder refuses to read, the encoder refuses to write, and so does JSON that
// no faithful value comes of: each with status 2, where it stands in the JSON, and no file.
TEST_F(Amf3tool, EncodeRefusesWhatCannotComeBack) {
    // An array of n zeros holds n + 1 values.
    auto zeros = [](int n) {
        // zeros(3) gives "[0,0,0]". The k-th zero stands at column 2k, which gives the column
        // expected below: zero number 1048576 is at 2097152, and with the array itself counted it
        // is value number 1048577.
        std::string json = "[0";
        for (int i = 1; i < n; ++i) json += ",0";
        return json + "]";
    };
    // Bracket number 65 opens the first level beyond the limit of 64, hence column 65.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    // Lines and columns count from 1 and point at the start of the offending item. In the "second
    // class" case the first member takes columns 2 to 14, a comma and a blank follow, and the
    // repeated "$class" starts at 17.
    struct Case {
        const char* what;
        std::string json;
        const char* message;
    } cases[] = {
        {"more values than a decoder reads", zeros(1 << 20), "more than 1048576 values, more than a decoder reads at line 1, column 2097152"},
        {"nested deeper than a decoder reads", deep, "nested deeper than 64, deeper than a decoder reads at line 1, column 65"},
        {"invalid UTF-8", "[\"ok\", \"a\xff\"]", "not UTF-8 at line 1, column 10"},
        {"cut UTF-8", "[\"\xc3\"]", "not UTF-8 at line 1, column 3"},
        {"duplicate member", "{\"$class\": \"\",\n  \"x\": 1,\n  \"x\": 2}", "member \"x\" given twice at line 3, column 3"},
        {"second class", R"({"$class": "A", "$class": "B"})", "member \"$class\" given twice at line 1, column 17"},
        {"number too large", "[1, 1e400]", "number 1e400 is beyond the range of a double at line 1, column 5"},
        {"number too small", "[-2e308]", "beyond the range of a double at line 1, column 2"},
        {"int vector item out of range", "{\"$vector\": \"int\", \"items\": [1, 2147483648]}",
         "an int vector item must be an integer from -2147483648 to 2147483647 at line 1, column 33"},
        {"uint vector item out of range", "{\"$vector\": \"uint\", \"items\": [-1]}",
         "an uint vector item must be an integer from 0 to 4294967295 at line 1, column 31"},
        {"bad item of a vector", "{\"$vector\": \"int\",\n \"items\": [1, {}]}", "empty object is no value; write {\"$class\": \"\"} for an anonymous object at line 2, column 15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // in.json is overwritten for each case, but out.amf must never appear, so a file left by
        // one case would also fail those after it.
        writeFile("in.json", c.json);
        EXPECT_EQ(run("encode " + path("in.json") + " " + path("out.amf")), 2);
        EXPECT_NE(err_.find(c.message), std::string::npos) << err_;
        EXPECT_FALSE(fs::exists(path("out.amf")));
    }
    // At the limits themselves the value goes through and back.
    const std::string deepest = std::string(64, '[') + std::string(64, ']');
    // One zero fewer than above makes exactly 1048576 values with the array, and 64 brackets make
    // exactly 64 levels. Decoding the result shows that both directions draw the limit at the same
    // place.
    for (const auto& json : {zeros((1 << 20) - 1), deepest}) {
        writeFile("in.json", json);
        ASSERT_EQ(run("encode " + path("in.json") + " " + path("out.amf")), 0) << err_;
        EXPECT_EQ(run("decode " + path("out.amf")), 0) << err_;
    }
}

TEST_F(Amf3tool, MinusZeroStaysADouble) {
    writeFile("zeros.json", "[-0, 0, -0.0]");
    ASSERT_EQ(run("encode " + path("zeros.json") + " " + path("zeros.amf")), 0) << err_;
    // The AMF integer has no negative zero, so -0 is written as a double with just the sign bit
    // set (05 80 00 ...), even without a fraction, while plain 0 stays the integer 04 00.
    EXPECT_EQ(toHex(readBytes("zeros.amf")), toHex(hex("09 07 01 05 80 00 00 00 00 00 00 00 04 00 05 80 00 00 00 00 00 00 00")));
    ASSERT_EQ(run("decode " + path("zeros.amf")), 0) << err_;
    // The output spells it -0.0, so encoding this text again gives a double once more.
    EXPECT_EQ(out_, "[\n  -0.0,\n  0,\n  -0.0\n]\n");
}

TEST_F(Amf3tool, DecodeIntoAFullOutputFails) {
    writeBytes("first.amf", hex(kFirstRunHex));
    // Writes to /dev/full fail with "No space left on device". The command is built by hand
    // because run() sends the output to a regular file. Output this short can sit in a buffer
    // until the end, so the error may show only when it is flushed.
    const std::string command =
        std::string(QB_BUILD_DIR) + "/amf3tool decode " + path("first.amf") + " >/dev/full 2>" + path("stderr");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(readFile("stderr").find("cannot write the standard output: No space left on device"), std::string::npos)
        << readFile("stderr");
}

// An output file that cannot be written whole is reported and left as it was.
TEST_F(Amf3tool, EncodeThatCannotBeWrittenLeavesTheOutputAsItWas) {
    std::string json = "[\"";
    // 4000 letters make the encoded file larger than the limit set below, whether the shell counts
    // blocks of 512 bytes (1024 in all) or of 1024 (2048).
    json += std::string(4000, 'x');
    json += "\"]";
    writeFile("big.json", json);
    writeFile("out.amf", "older bytes");
    // A write beyond the file size limit normally kills the process with SIGXFSZ. The ignored
    // signal is inherited by the tool, whose write then fails with "File too large", an error it
    // can report. The limit holds for this shell and its children, not for the test program.
    const std::string command = "cd '" + dir_.string() + "' && trap '' XFSZ; ulimit -f 2; " + std::string(QB_BUILD_DIR) +
                                "/amf3tool encode big.json out.amf 2>stderr";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(readFile("stderr").find("cannot write " ), std::string::npos) << readFile("stderr");
    EXPECT_NE(readFile("stderr").find("File too large"), std::string::npos) << readFile("stderr");
    EXPECT_EQ(readFile("out.amf"), "older bytes");
    std::vector<std::string> left;
    // The listing shows that no partly written helper file stays behind. There is no "stdout" in
    // it because run() isn't used here. It is sorted since a directory is read in no fixed order.
    for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"big.json", "out.amf", "stderr"}));
}

// A save whose last write was cut short (a kill mid-save leaves the journal beside the
// file) reads as the game's next start will, once it has rolled the write back, and the
// tool says so; a journal that holds nothing to roll back changes nothing. The file and
// its journal are left byte for byte as they were.
TEST_F(Amf3tool, SaveWithAnUnfinishedWriteReadsAsTheNextStartWill) {
    makeDatabase("save.db", 1, hex(kFirstRunHex));
    // A write cut short: a transaction large enough to spill into the file before its
    // commit, the pair copied as a kill would leave it, then the transaction given up.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path("save.db").c_str(), &db), SQLITE_OK);
        // With a cache of two pages the large blobs don't fit in memory, so SQLite writes changed
        // pages to the file before any commit. Journal mode DELETE keeps the old pages in
        // save.db-journal meanwhile.
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA journal_mode=DELETE; PRAGMA cache_size=2; BEGIN; "
                               "UPDATE usermapdata SET mapdata = zeroblob(1000000) WHERE id = 1; "
                               "CREATE TABLE filler (b BLOB); INSERT INTO filler VALUES (zeroblob(500000));",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Both copies must be taken while the transaction is open: the rollback below restores
        // save.db and removes the journal.
        fs::copy_file(path("save.db"), path("killed.db"));
        fs::copy_file(path("save.db-journal"), path("killed.db-journal"));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    fs::copy_file(path("save.db"), path("empty-journal.db"));
    writeFile("empty-journal.db-journal", "");
    // unfinished tells whether the tool must mention a write to be rolled back. save.db, after its
    // own rollback, is the plain case with no journal at all.
    struct Case {
        const char* file;
        bool unfinished;
    } cases[] = {{"killed.db", true}, {"empty-journal.db", false}, {"save.db", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string file = readFile(c.file);
        // "-" stands for no journal file, which keeps it apart from an empty one; a journal
        // created or deleted by the tool therefore fails the comparison below.
        const std::string journal = fs::exists(path(c.file) + "-journal") ? readFile(std::string(c.file) + "-journal") : "-";
        ASSERT_EQ(run("decode --db " + path(c.file)), 0) << err_;
        EXPECT_EQ(out_, kFirstRunJson);
        // The notice goes to the error stream and the status stays 0, so the standard output
        // remains pure JSON.
        EXPECT_EQ(err_.find("holds an unfinished write (a save cut short), which the game will roll back at its next start") !=
                      std::string::npos,
                  c.unfinished)
            << err_;
        // The tool must not do the rollback in the save itself, though what it prints is the state
        // after it.
        EXPECT_EQ(readFile(c.file), file);
        EXPECT_EQ(fs::exists(path(c.file) + "-journal") ? readFile(std::string(c.file) + "-journal") : "-", journal);
    }
}
