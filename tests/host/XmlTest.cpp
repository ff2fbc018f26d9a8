#include "TestHost.h"

#include <korvex/ReaderWriter.h>
#include <os/Files.h>

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

using namespace korvex;
using namespace korvex::ReaderWriter;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(XmlValues, AreWrittenInTheShortestFormThatReadsBackExactly) {
    const XmlDocument written("Root");
    appendElementAndVec3Value(written.root(), "Position", {1, 2.5F, -3});
    appendElementAndBoolValue(written.root(), "Closed", true);
    appendElementAndStringValue(written.root(), "Name", "<a> & \"\xC5\xBE\"");
    EXPECT_THAT(written.toString(), HasSubstr("<Position>1 2.5 -3</Position><Closed>true</Closed>"));
    EXPECT_EQ(getStringValue(XmlDocument::parseText(written.toString()).root(), "Name"), "<a> & \"\xC5\xBE\"");

    std::mt19937_64 random(1);
    for (int round = 0; round < 20000; ++round) {
        const auto wide = std::bit_cast<double>(random());
        const auto narrow = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        ASSERT_EQ(fromText<double>(toText(wide)), std::isfinite(wide) ? std::optional(wide) : std::nullopt);
        ASSERT_EQ(fromText<float>(toText(narrow)), std::isfinite(narrow) ? std::optional(narrow) : std::nullopt);
    }
}

TEST(XmlValues, WhatIsAbsentUnreadableOrNotFiniteGivesTheDefault) {
    const osg::Vec3f otherwise(7, 7, 7);
    const auto read = [&](const std::string& text) {
        return getVec3Value(XmlDocument::parseText("<R><V>" + text + "</V></R>").root(), "V", otherwise);
    };
    for (const char* bad : {"", "1 2", "1 2 3 4", "1,5 2 3", "1 2 x", "nan 0 0", "0 inf 0", "0 0 1e39", "<V>1 2 3</V>"})
        EXPECT_EQ(read(bad), otherwise) << bad;
    EXPECT_EQ(read("\n +1\t 2e0 <!-- z: -->1e-60 "), osg::Vec3f(1, 2, 0));

    const auto document = XmlDocument::parseText("<Count><Huge>99999999999</Huge>12</Count>");
    EXPECT_EQ(getIntValue(document.root(), "Count", -1), 12) << "the element itself";
    EXPECT_EQ(getIntValue(document.root(), "Huge", -1), INT_MAX);
    EXPECT_EQ(getIntValue(document.root(), "Hug", -1), -1);
    EXPECT_EQ(getIntValue(nullptr, "Count", -1), -1);
}

TEST(XmlFiles, ErrorsNameFileAndLine) {
    const test::Sandbox sandbox;
    test::writeFile("broken.xml", "<A>\n<B>\n</A>");
    test::writeFile("empty.xml", "");
    for (const auto& [path, said] : std::map<std::string, std::string>{{"broken.xml", "broken.xml:3: "},
                                                                       {"empty.xml", "empty.xml:1: "},
                                                                       {"absent.xml", "absent.xml: No such file"},
                                                                       {"data", "data: Is a directory"}})
        EXPECT_THAT([&] { XmlDocument::parseFile(path); }, ThrowsMessage<XmlError>(HasSubstr(said)));
    EXPECT_THROW(appendElement(XmlDocument("A").root(), "Max iteration"), XmlError);
}

TEST(XmlFiles, EntitiesAreNeitherFetchedNorExpanded) {
    const test::Sandbox sandbox;
    test::writeFile("secret.txt", "secret");
    for (const char* entity : {"SYSTEM 'secret.txt'", "'secret'"})
        EXPECT_THROW(XmlDocument::parseText(std::string("<!DOCTYPE A [<!ENTITY e ") + entity + ">]><A>&e;</A>"),
                     XmlError);
    const auto document = XmlDocument::parseText("<!DOCTYPE A SYSTEM 'absent.dtd'><A>1 &lt; 2</A>");
    EXPECT_EQ(getStringValue(document.root(), "A"), "1 < 2");
}

TEST(XmlFiles, AFullDiskLeavesTheOldFileAndNoLitter) {
    const test::Sandbox sandbox;
    test::writeFile("out/work.xml", "old");
    const XmlDocument document("A");
    appendElementAndStringValue(document.root(), "B", std::string(100000, 'x'));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{1000, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    std::string said;
    try {
        document.writeFile("out/work.xml");
    } catch (const XmlError& error) {
        said = error.what();
    }
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(said, "out/work.xml: File too large");
    EXPECT_EQ(test::readFile("out/work.xml"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("out"), {}), 1);
}

TEST(XmlFiles, AWriterKilledAtAnyMomentLeavesOneWholeFile) {
    const test::Sandbox sandbox;
    const std::array versions{std::string(1 << 20, 'a'), std::string(2 << 20, 'b')};
    test::writeFile("work.xml", versions[0]);
    for (int round = 0; round < 25; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (std::size_t turn = 0; writer == 0; ++turn)
            static_cast<void>(os::replaceFile("work.xml", versions[turn % 2]));
        std::this_thread::sleep_for(std::chrono::microseconds(round * 700));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(std::ranges::count(versions, test::readFile("work.xml")), 1);
    }
}
