#include "export_attempt.h"

#include "export/export.h"

std::string ExportMessage(const DctModel& model, const std::string& path)
{
    try {
        ExportRebuiltSignal(model, path);
        return {};
    } catch (const ExportError& error) {
        return error.what();
    }
}
