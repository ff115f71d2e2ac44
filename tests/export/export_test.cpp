/*
 * Checks the text made from a model's rebuilt signal and how it reaches a file. Load sets the
 * fixture's model, Written gives its text, and Parse splits that into lines and fields. The tests
 * of a given path export through ExportFailure in an unprivileged child and compare its message
 * with one from WriteFailed, while the parent inspects the file left behind.
 */
#include "child_process.h"
#include "comma_decimals.h"
#include "dct/dct.h"
#include "device_node.h"
#include "export/export.h"
#include "export_attempt.h"
#include "model_state.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

class Export : public ::testing::Test {
protected:
    DctModel model_;

    void Load(const dct::SampleBlock& samples, int count) { model_ = ModelOf(samples, count); }

    std::string Written() const { return files::RebuiltSignalText(model_); }

    // The file cut at CR LF into lines, and each line at TAB into fields.
    static std::vector<Fields> Parse(const std::string& text)
    {
        std::vector<Fields> lines;
        std::size_t start = 0;
        // After each line start moves past its CR LF, so it equals the text's size at the end only
        // if the last line was closed too. A line feed alone does not end a line.
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
            Fields fields;
            std::istringstream line(text.substr(start, end - start));
            for (std::string field; std::getline(line, field, '\t');)
                fields.push_back(field);
            lines.push_back(fields);
        }
        EXPECT_EQ(start, text.size()) << "text after the last line end";
        return lines;
    }
};

const std::array<double, dct::kBlockLength> kRising{100, 120, 140, 160, 180, 200, 220, 240};

TEST_F(Export, RisingSamplesGiveTheKnownFile)
{
    Load(kRising, 8);
    const std::string text = Written();
    EXPECT_EQ(text.size(), 1595u);
    EXPECT_EQ(text.substr(0, 34), "100.000000\t0.000000\t100.000000\t0\r\n");
    // Rules out exponents, "nan" and "inf" as well as any other separator.
    EXPECT_EQ(text.find_first_not_of("0123456789.-\t\r\n"), std::string::npos);

    const auto lines = Parse(text);
    ASSERT_EQ(lines.size(), 71u);
    const std::vector<std::pair<int, Fields>> expected = {
        {1, {"100.000000", "0.000000", "100.000000", "0"}},
        {2, {"101.506757", "0.100000", "120.000000", "1"}},
        {3, {"103.207656", "0.200000", "140.000000", "2"}},
        {4, {"105.069420", "0.300000", "160.000000", "3"}},
        {5, {"107.058156", "0.400000", "180.000000", "4"}},
        {6, {"109.140747", "0.500000", "200.000000", "5"}},
        {7, {"111.286120", "0.600000", "220.000000", "6"}},
        {8, {"113.466345", "0.700000", "240.000000", "7"}},
        {9, {"115.657488", "0.800000"}},
        {10, {"117.840197", "0.900000"}},
        {11, {"120.000000", "1.000000"}},
        {21, {"140.000000", "2.000000"}},
        {69, {"236.792344", "6.800000"}},
        {70, {"238.493243", "6.900000"}},
        {71, {"240.000000", "7.000000"}},
    };
    for (const auto& [line, fields] : expected)
        EXPECT_EQ(lines[static_cast<std::size_t>(line - 1)], fields) << "line " << line;
    EXPECT_EQ(Fields(lines[8]).size(), 2u);
}

TEST_F(Export, PositionsReadAsTenthsWhateverTheSamples)
{
    for (const auto& [samples, count] : {std::pair{std::array<double, 8>{}, 8}, std::pair{kRising, 3}}) {
        Load(samples, count);
        const auto lines = Parse(Written());
        ASSERT_EQ(lines.size(), 71u);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            std::ostringstream tenth;
            // Built from integers, so no rounding enters the expectation: k = 37 gives 3, a point,
            // 7 and five zeros.
            tenth << k / 10 << '.' << k % 10 << "00000";
            EXPECT_EQ(lines[k].at(1), tenth.str()) << "line " << k + 1;
            EXPECT_EQ(lines[k].size(), k < 8 ? 4u : 2u);
        }
    }
}

TEST_F(Export, InitialStateWritesZerosWithTheirResidueSign)
{
    Load({}, 8);
    const auto lines = Parse(Written());
    ASSERT_EQ(lines.size(), 71u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& value = lines[k][0];
        // A negative zero or a tiny negative rest prints as -0.000000 with six decimals, so both
        // spellings count as zero. The samples are written as given and have no such sign.
        EXPECT_TRUE(value == "0.000000" || value == "-0.000000") << value;
        if (k < 8) {
            EXPECT_EQ(lines[k][2], "0.000000");
        }
    }
}

TEST_F(Export, FewerCoefficientsGiveTheSmootherSignal)
{
    // One coefficient leaves the mean alone: 1360 / 8 = 170 at every position.
    Load(kRising, 1);
    for (const auto& fields : Parse(Written()))
        EXPECT_EQ(fields[0], "170.000000");

    // Two coefficients give the mean, 25, and one cosine wave of height 50 * cos(5 pi / 16), about
    // 27.78. At position 0 it is scaled by cos(pi / 16), which adds 27.24 and makes 52.24; at
    // position 7 the same amount is taken away, leaving -2.24. The signal may thus fall below zero
    // although no sample does.
    Load({0, 0, 200, 0, 0, 0, 0, 0}, 2);
    const auto lines = Parse(Written());
    EXPECT_EQ(lines[0], (Fields{"52.244755", "0.000000", "0.000000", "0"}));
    EXPECT_EQ(lines[2], (Fields{"51.735574", "0.200000", "200.000000", "2"}));
    EXPECT_EQ(lines[69], (Fields{"-2.010989", "6.900000"}));
    EXPECT_EQ(lines[70], (Fields{"-2.244755", "7.000000"}));
}

TEST_F(Export, NegativeAndExtremeSamplesKeepTheirForm)
{
    // The ends of the int range must appear with all their digits. Single precision would already
    // turn 2147483647 into 2147483648.
    Load({-3, 2147483647, -2147483648.0, 0, 0, 0, 0, 0}, 8);
    const auto lines = Parse(Written());
    EXPECT_EQ(lines[0][2], "-3.000000");
    EXPECT_EQ(lines[1][2], "2147483647.000000");
    EXPECT_EQ(lines[2][2], "-2147483648.000000");
}

TEST_F(Export, TextDoesNotFollowTheGlobalLocale)
{
    Load(kRising, 8);
    const std::string plain = Written();
    const std::locale previous = std::locale::global(CommaDecimalsLocale());
    const std::string underCommas = Written();
    // Restored before comparing, so that later tests do not run under the comma locale.
    std::locale::global(previous);
    EXPECT_EQ(underCommas, plain);
}

TEST_F(Export, FileInTheCurrentDirectoryIsReplacedOnEachClick)
{
    ScratchDir dir;
    // Without a path the export writes text.txt in the current directory. Declared after dir, this
    // object is destroyed before it.
    const ScopedCurrentDir inside(dir.path());
    // Longer than the 1595 bytes of the new text, so a leftover tail of the old content would
    // show.
    WriteWholeFile("text.txt", std::string(5000, 'x'));
    Load(kRising, 8);
    files::ExportRebuiltSignal(model_);
    const std::string first = ReadWholeFile("text.txt");
    files::ExportRebuiltSignal(model_);
    const std::string second = ReadWholeFile("text.txt");
    struct stat info {};
    stat("text.txt", &info);

    EXPECT_EQ(first, Written());
    EXPECT_EQ(second, first);
    EXPECT_TRUE(S_ISREG(info.st_mode));
}

// What exporting the start model to path reports, acting as an ordinary user.
std::string ExportFailure(const std::string& path, const DctModel& model = {})
{
    // Root passes permission checks, so the refusals expected by the tests need a child without
    // its privileges.
    return RunUnprivileged([&] { return ExportMessage(model, path); });
}

TEST_F(Export, ReadOnlyFileIsReportedAndKeepsItsContent)
{
    ScratchDir dir;
    const std::string path = dir.File("text.txt");
    WriteWholeFile(path, "old content");
    // Renaming a new file over this one would need permission on the folder alone, so the refusal
    // has to respect the file's own mode.
    chmod(path.c_str(), 0444);
    EXPECT_EQ(ExportFailure(path), WriteFailed(path, EACCES));
    EXPECT_EQ(ReadWholeFile(path), "old content");
}

TEST_F(Export, UnwritablePlacesAreReported)
{
    ScratchDir dir;
    std::filesystem::create_directory(dir.File("text.txt"));
    EXPECT_EQ(ExportFailure(dir.File("text.txt")), WriteFailed(dir.File("text.txt"), EISDIR));

    const std::string locked = dir.File("locked");
    std::filesystem::create_directory(locked);
    // The folder can still be entered and listed, but no file can be made in it.
    chmod(locked.c_str(), 0555);
    EXPECT_EQ(ExportFailure(locked + "/text.txt"), WriteFailed(locked + "/text.txt", EACCES));

    // The checks above have run by now, and their failures count even if the test is skipped here.
    if (!MakeCharacterDevice(dir.File("full"), kMemoryDevices, kFullDevice))
        GTEST_SKIP() << "no device node of our own here (not root, or a nodev mount)";
    // The relative target is resolved from the link's own folder. The failure must name the link
    // that was asked for, not the device behind it.
    std::filesystem::create_symlink("full", dir.File("full.txt"));
    EXPECT_EQ(ExportFailure(dir.File("full.txt")), WriteFailed(dir.File("full.txt"), ENOSPC));
}

TEST_F(Export, SuccessReportsNothing)
{
    ScratchDir dir;
    Load(kRising, 8);
    // The loaded model is passed explicitly, as the default argument is a fresh one. The file
    // outlives the child that wrote it, so the parent can read it.
    EXPECT_EQ(ExportFailure(dir.File("text.txt"), model_), "");
    EXPECT_EQ(ReadWholeFile(dir.File("text.txt")).size(), 1595u);
}

} // namespace
