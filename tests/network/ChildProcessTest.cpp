#include "ScriptedServer.h"

#include <os/ChildProcess.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

namespace {

TEST(ChildProcess, EndsAndReapsEvenAProgramThatWillNotListen) {
    const std::string note = testing::TempDir() + "child of " + std::to_string(::getpid()) + "; $HOME";
    std::optional<os::ChildProcess> child;
    child.emplace(std::vector<std::string>{"/bin/sh", "-c", "trap '' TERM; echo $$ >\"$0\"; exec sleep 600", note});
    std::string id;
    testsupport::runUntil([&] { std::ifstream(note) >> id; }, [&] { return !id.empty(); });
    std::filesystem::remove(note);

    EXPECT_TRUE(std::filesystem::exists("/proc/" + id));
    child.reset();
    EXPECT_FALSE(std::filesystem::exists("/proc/" + id));
}

} // namespace
