#pragma once

#include "dct/dct.h"
#include "export/descriptor_calls.h"
#include "export/file_failure.h"

#include <string>
#include <string_view>

// A failure as one line of data, so that it can come back from a child
// process and be compared whole: "write <path>: <reason>", the reason the
// system's description of its error number or the name of the reason code.
std::string Described(const files::FileFailure& failure);

// What a write of path failing with the system's error number is described as.
std::string WriteFailed(const std::string& path, int systemError);
std::string WriteFailed(const std::string& path, files::FileReason reason);

// What exporting to path reports: nothing on success, the failure described otherwise.
std::string ExportMessage(const DctModel& model, const std::string& path);

// The same for writing content to path, with the syncs and closes made through calls.
std::string WriteMessage(const std::string& path, std::string_view content,
                         const files::DescriptorCalls& calls = files::kSystemCalls);
