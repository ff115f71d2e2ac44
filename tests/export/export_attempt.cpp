#include "export_attempt.h"

#include "export.h"

std::string ExportMessage(const std::string& path)
{
    try {
        ExportRebuiltSignal(path);
        return {};
    } catch (const ExportError& error) {
        return error.what();
    }
}
