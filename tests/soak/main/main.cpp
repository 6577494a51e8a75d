// zelvane-soak: whole devices play each other over bad lines, and a referee checks that they agree.

#include <atomic>
#include <mutex>
#include <thread>

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include "tests/soak/runner/Sitting.h"

namespace {

constexpr int kGamesPerSitting = 25;
constexpr int kGamesToWarmUp = 20;
// A share of the early size: a device at 100 MB after the warm-up may reach 105 MB.
constexpr double kAllowedGrowth = 0.05;

void print(const soak::Tally& tally) {
    for (const auto& [what, count] : tally) fmt::print("{:>9}  {}\n", count, what);
}

// Each sitting has the next seed, and one that fails does not stop the others.
bool playSittings(const soak::SittingOptions& first, int games, int jobs,
                  const std::vector<std::string>& expected) {
    // Shared by all workers. Each takes the next number from it in one atomic step, so no sitting
    // is played twice.
    std::atomic<int> next = 0;
    std::mutex reporting;
    soak::Tally total;
    int failures = 0;
    const auto work = [&] {
        for (int number = next++; number * kGamesPerSitting < games; number = next++) {
            // Every sitting works on its own copy, so the seed depends on its number alone and not
            // on which worker plays it or when.
            soak::SittingOptions options = first;
            options.seed += number;
            try {
                soak::Sitting sitting(options);
                // The last sitting takes what is left. Of 60 games, sittings 0 and 1 play 25 each
                // and sitting 2 plays 10; number 3 would start at 75 and ends the loop.
                sitting.playUntil(std::min(kGamesPerSitting, games - number * kGamesPerSitting));
                for (const std::string& name : expected) {
                    soak::require(sitting.tally().contains("results: differ by design, " + name),
                                  "seed {}: no game differs by \"{}\"\n", options.seed, name);
                }
                // Reached only by a sitting that went through, so the total leaves out the tallies
                // of those that failed.
                const std::scoped_lock lock(reporting);
                for (const auto& [what, count] : sitting.tally()) total[what] += count;
            } catch (const std::exception& error) {
                const std::scoped_lock lock(reporting);
                // Printed under the lock, so that reports of sittings side by side do not mix. No
                // sitting plays more than kGamesPerSitting, so that many games cover the failure
                // whichever sitting it was.
                fmt::print(
                    "{}FAILED; to see it again: --seed {} --games {} --faults {} --kills {} --verbose\n\n",
                    error.what(), options.seed, kGamesPerSitting, options.faultRate, options.killRate);
                // Shows the report at once, even into a file or pipe, while the other sittings go
                // on for long.
                std::fflush(stdout);
                ++failures;
            }
        }
    };
    std::vector<std::jthread> workers;
    while (std::ssize(workers) < jobs) workers.emplace_back(work);
    // Destroying a jthread joins it. After this line no worker is left, and `total` and `failures`
    // can be read without the lock.
    workers.clear();

    print(total);
    fmt::print("{:>9}  sittings failed\n", failures);
    return failures == 0;
}

bool measureMemory(soak::SittingOptions options, int games) {
    constexpr double kMegabyte = 1 << 20;
    // A killed game starts again with fresh memory, which would make the two measurements
    // incomparable.
    options.killRate = 0;
    soak::Sitting sitting(options);
    // What is loaded once and then kept should be in memory by now, so that it does not count as
    // growth. The same sitting then plays on.
    sitting.playUntil(kGamesToWarmUp);
    const std::vector<std::int64_t> early = sitting.residentBytes();
    sitting.playUntil(games);
    const std::vector<std::int64_t> late = sitting.residentBytes();

    bool isSteady = true;
    for (std::size_t device = 0; device < early.size(); ++device) {
        // From 100 MB to 104 MB gives 0.04, which passes; 106 MB gives 0.06, which does not.
        const double growth = static_cast<double>(late[device]) / static_cast<double>(early[device]) - 1;
        fmt::print("device {}: {:.1f} MB after {} games, {:.1f} MB after {} ({:+.1f} %)\n", device + 1,
                   static_cast<double>(early[device]) / kMegabyte, kGamesToWarmUp,
                   static_cast<double>(late[device]) / kMegabyte, games, 100 * growth);
        // Goes on after a failure, so that the figures of all devices are printed.
        isSteady &= growth <= kAllowedGrowth;
    }
    return isSteady;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Whole devices play over bad lines, and must agree on every board, result and coin.",
                 "zelvane-soak");
    // Kills are rare but not off by default; the other options keep the defaults of their type.
    soak::SittingOptions options{.killRate = 0.0002};
    int games = 3 * kGamesPerSitting;
    int jobs = 1;
    bool measuresMemory = false;
    std::vector<std::string> expected;
    // Has to come before the options are added, since each takes these settings over when it is
    // made. The help then shows the values set above as defaults.
    app.option_defaults()->always_capture_default();
    app.add_option("--seed", options.seed, "Of the first 25 games; each further 25 take the next");
    app.add_option("--games", games, "How many to play")->check(CLI::PositiveNumber);
    app.add_option("--jobs", jobs, "How many rooms play side by side")->check(CLI::PositiveNumber);
    app.add_option("--faults", options.faultRate, "A factor on how often lines fail")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--kills", options.killRate, "The share of deeds that kill the game")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--expect", expected,
                   "A case of results that differ by design which each sitting must meet, so that a seed "
                   "kept for it still covers it");
    app.add_flag("--memory", measuresMemory,
                 "Play all games in one run, and compare memory with that after 20");
    app.add_flag("--verbose", options.verbose, "Print every deed and frame, and the devices' logs");
    try {
        app.parse(argc, argv);
        // A memory run is a single sitting, so --jobs and --expect have no effect on it.
        const bool passed =
            measuresMemory ? measureMemory(options, games) : playSittings(options, games, jobs, expected);
        // A device that does not end cleanly, as after a leak under the sanitizers, reports it this way.
        return passed && testing::UnitTest::GetInstance()->Passed() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& help) {
        // Asking for help arrives as an exception too. It is caught ahead of the general case,
        // which would report it as an error.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zelvane-soak: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
