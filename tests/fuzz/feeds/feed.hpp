#pragma once

#include <memory>
#include <string_view>
#include <vector>

/// Every kind of input that comes from outside, each handed to the code that reads it, as the game does.
namespace Tovrane::Fuzz {

/// A game in a throwaway data folder, made once and then fed any number of inputs. Bad input is refused the
/// way its reader documents. Whatever else comes out, an exception, an abort or a sanitizer's report, is a
/// fault.
class Feed {
public:
    virtual ~Feed() = default;
    virtual void feed(std::string_view input) = 0;
};

/// As the folders below tests/fuzz/corpus are named.
const std::vector<std::string_view>& feedNames();
/// Throws for a name that is not among them.
std::unique_ptr<Feed> makeFeed(std::string_view name);

}  // namespace Tovrane::Fuzz
