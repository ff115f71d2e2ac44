#pragma once

#include <string>

// What exporting to path reports: nothing on success, the error's message otherwise.
std::string ExportMessage(const std::string& path);
