/*
 * Checks that destroying a ChildProcess ends a program that ignores TERM and also reaps it, since
 * an unreaped process would keep its /proc entry.
 */
#include "Process.h"
#include "Sandbox.h"

#include <os/ChildProcess.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ChildProcess, EndsAndReapsEvenAProgramThatWillNotListen) {
    const test::Sandbox sandbox;
    const std::string note = "no shell; $HOME";
    std::optional<os::ChildProcess> child;
    // An ignored signal stays ignored across exec, which also keeps the process number.
    child.emplace(std::vector<std::string>{"/bin/sh", "-c", "trap '' TERM; printf $$ >\"$0\"; exec sleep 600", note});
    ASSERT_TRUE(test::eventually([&] { return !test::readFile(note).empty(); }));
    const std::string process = "/proc/" + test::readFile(note);

    EXPECT_TRUE(std::filesystem::exists(process));
    child.reset();
    EXPECT_FALSE(std::filesystem::exists(process));
}

} // namespace
