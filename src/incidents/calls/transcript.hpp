#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Tovrane {

/// What has been said in a call. Only the last line can be partly typed.
class Transcript {
public:
    enum class Speaker { Operator, Caller, Nobody };

    struct Line {
        Speaker speaker;
        std::string text;
        /// Characters of `text` that are on the screen.
        std::size_t shown;
    };

    /// Begins a line with nothing shown. One that was still being typed ends in an ellipsis.
    void begin(Speaker speaker, std::string text);
    /// Shows that many characters of the last line, or all of it. True when that changed anything.
    bool reveal(std::size_t characters);
    /// A whole line that nobody says.
    void addNotice(std::string text);

    const std::vector<Line>& lines() const { return lines_; }
    /// In characters.
    std::size_t lastLength() const { return lastLength_; }
    /// What is on the screen, with the caller's lines in colour tags.
    std::string richText() const;

private:
    std::vector<Line> lines_;
    std::size_t lastLength_ = 0;
};

}  // namespace Tovrane
