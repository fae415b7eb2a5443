#pragma once
// Reads the game's C++ sources for the asset files and atlas pictures they ask for: file
// paths written out or put together with `+` (a stem with ".atfsoli" and ".xml", a folder
// with a computed name), names held in constants, tables and range-for lists, and the
// arguments of the look-up functions. Comments and #include lines are left out.
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace assetnames {

enum class Kind {
    Path,           // a file of the asset tree
    PathPattern,    // a file whose name has a part computed at run time ('*')
    Stem,           // a path without extension: an atlas picture and its descriptor, or a folder
    Picture,        // an atlas picture by exact name ('*' for a computed part)
    PicturePrefix,  // the frames of a clip: pictures whose names begin with this
};

struct Request {
    Kind kind;
    std::string name;
    std::string file;
    int line = 0;
};

// A function that looks a picture up, and which of its arguments names the picture.
struct LookUp {
    std::string function;
    std::size_t argument = 0;
    bool prefix = false;
};

// Where the code asks for something the scanner cannot read.
struct Site {
    std::string file;
    int line = 0;
    std::string argument;
};

class SourceScanner {
public:
    explicit SourceScanner(std::vector<LookUp> lookUps) : lookUps_(std::move(lookUps)) {}

    void add(std::string file, std::string_view source);

    // Everything asked for, once per place that asks.
    std::vector<Request> requests() const;
    // Look-ups whose argument is neither readable nor the forwarded parameter of a look-up helper.
    std::vector<Site> unread() const;
    // Look-ups of the table that no source calls: the table has gone stale.
    std::vector<std::string> unusedLookUps() const;

private:
    struct Token {
        enum Type { Str, Ident, Number, Punct } type;
        std::string text;
        int line;
    };
    struct File {
        std::string name;
        std::vector<Token> tokens;
    };
    // A name given a value: `NAME = expr`, `name{...}` or the variable of a range-for.
    struct Constant {
        std::string name;   // last part of the name
        std::string owner;  // the class it is declared in, if any
        std::size_t file;
        std::size_t begin;  // first token of its value
    };
    struct Analysis;

    static std::vector<Token> tokenize(std::string_view source);
    // The bracket closing the group opened at `open`, or the last token.
    static std::size_t closing(const std::vector<Token>& tokens, std::size_t open);
    void collectConstants(std::size_t file);
    Analysis analyse() const;

    std::vector<LookUp> lookUps_;
    std::vector<File> files_;
    std::vector<Constant> constants_;
};

// True when `text` matches `pattern`, where '*' stands for any run of characters but '/'.
bool matches(std::string_view pattern, std::string_view text);

}  // namespace assetnames
