/*
 * Stamps each line with the game time and keeps only the latest 200, which `latest` joins with the
 * oldest first.
 */
#include "tests/soak/runner/Journal.h"

namespace soak {
namespace {

constexpr std::size_t kLinesKept = 200;

}  // namespace

void Journal::add(const std::string& line) {
    lines.push_back(fmt::format("{:9.2f}  {}\n", now(), line));
    if (printsAtOnce) fmt::print(stderr, "{}", lines.back());
    if (lines.size() > kLinesKept) lines.pop_front();
}

std::string Journal::latest() const {
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

}  // namespace soak
