// What the writer's fault tests share: the model with known samples, a
// scratch folder where text.txt is to be written, and looks at what is there.
#pragma once

#include "export/export.h"
#include "export_attempt.h"
#include "model_state.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

inline const std::string kEarlier = "earlier\r\n";

// The samples every fault test writes, and what writing them gives.
inline DctModel RisingModel()
{
    return ModelOf({100, 120, 140, 160, 180, 200, 220, 240});
}

inline std::string RisingText()
{
    return files::RebuiltSignalText(RisingModel());
}

// What exporting the rising samples to path reports: nothing on success.
inline std::string ExportRising(const std::string& path)
{
    return ExportMessage(RisingModel(), path);
}

class Replace : public ::testing::Test {
protected:
    ScratchDir dir_;
    const std::string file_ = dir_.File("text.txt");
};

inline std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The status of the name itself, a link not followed.
inline struct stat Status(const std::string& path)
{
    struct stat info {};
    lstat(path.c_str(), &info);
    return info;
}
