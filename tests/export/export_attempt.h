#pragma once

#include "dct/dct.h"

#include <string>

// What exporting to path reports: nothing on success, the error's message otherwise.
std::string ExportMessage(const DctModel& model, const std::string& path);
