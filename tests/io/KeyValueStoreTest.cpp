/*
 * Checks that stored values outlive a killed process and a refused write, that a damaged file is
 * reported, and that user_defaults carries values from one open to the next. The fixture gives
 * each test a folder of its own, so the stores work on a real file. Where the content of that file
 * matters, it is opened again through a second store, since the first could answer from memory.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/UserDefaults.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct KeyValueStoreTest : testing::Test {
    TempDir folder;
    std::filesystem::path file = folder / "values.db";
};

TEST_F(KeyValueStoreTest, KillNineKeepsWhatWasStoredAndNothingOfAnOpenBatch) {
    const auto storeAndDie = [&] {
        KeyValueStore store(file);
        store.set("money", "100");
        store.beginBatch();
        // The explicit length keeps the zero byte; without it the string would end after "a".
        store.set("name", std::string("a\0'b", 4));
        store.set("empty", "");
        store.endBatch();

        // The inner endBatch must not commit while the outer batch is open, so neither money 900
        // nor paid may reach the file.
        store.beginBatch();
        store.set("money", "900");
        store.beginBatch();
        store.set("paid", "1");
        store.endBatch();
        raise(SIGKILL);
    };
    // The lambda runs in a child process, so the file alone carries its work over to the checks
    // below.
    ASSERT_EXIT(storeAndDie(), testing::KilledBySignal(SIGKILL), "");

    const KeyValueStore store(file);
    EXPECT_EQ(store.get("money", ""), "100");
    EXPECT_EQ(store.get("name", ""), std::string("a\0'b", 4));
    EXPECT_EQ(store.get("empty", "never stored"), "");
    EXPECT_EQ(store.get("paid", "never stored"), "never stored");
}

TEST_F(KeyValueStoreTest, ADamagedFileIsReportedAndKept) {
    KeyValueStore(file).set("money", "100");
    const std::string sound = folder.read("values.db");
    const std::string withRuinedTable =
        sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, 'x');

    for (const std::string& damaged : {std::string(5000, 'x'), withRuinedTable, sound.substr(0, 200)}) {
        folder.write("values.db", damaged);
        EXPECT_THAT([&] { KeyValueStore{file}; },
                    testing::ThrowsMessage<DatabaseError>(HasSubstr("damaged")));
        EXPECT_TRUE(folder.read("values.db") == damaged);
    }
}

TEST_F(KeyValueStoreTest, AFailedWriteIsLoggedAndMadeUpForByTheNext) {
    KeyValueStore store(file);
    std::string errors;
    logging::setSink([&](logging::Level level, std::string_view line) {
        if (level == logging::Level::Error) errors += line;
    });

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit diskFull{0, usual.rlim_max};
    // The default action of this signal ends the process; when it is ignored, the write fails with
    // an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &diskFull);
    store.set("money", "100");
    setrlimit(RLIMIT_FSIZE, &usual);
    // The sink refers to the local errors, so it is taken out before that string goes away.
    logging::setSink({});

    EXPECT_THAT(errors, HasSubstr("values.db"));
    EXPECT_EQ(store.get("money", ""), "100");
    store.set("exp", "5");
    EXPECT_EQ(KeyValueStore(file).get("money", ""), "100");
}

TEST_F(KeyValueStoreTest, UserDefaultsLastFromRunToRun) {
    user_defaults::open(file);
    user_defaults::setBool("sound", false);
    user_defaults::setDouble("time", 1700000000.125);
    user_defaults::setInt("gone", 1);
    user_defaults::remove("gone");
    user_defaults::close();
    // After close the lookup falls back on the default: true, although false was stored.
    EXPECT_TRUE(user_defaults::getBool("sound", true));

    user_defaults::open(file);
    EXPECT_FALSE(user_defaults::getBool("sound", true));
    EXPECT_EQ(user_defaults::getDouble("time", 0), 1700000000.125);
    EXPECT_EQ(user_defaults::getInt("gone", -7), -7);
    user_defaults::close();
}

}  // namespace
}  // namespace engine
